// The least that a program with our output can do: the yardstick for a run.

#include <unistd.h>

int main(void) {
  static const char line[117];
  return write(STDOUT_FILENO, line, sizeof line) < 0;
}
