#include <new>

#include "part.h"
#include "platform/fatal.h"
#include "platform/os.h"
#include "run.h"

namespace {

void init() {
  // Texts report exhausted memory by themselves. This covers all the rest.
  std::set_new_handler(platform::FailOutOfMemory);
  platform::os::InitStreams();
}

}  // namespace

int main() {
  init();
  Part part{.Id = 5, .Name = "программирование"};
  Run(part);
}
