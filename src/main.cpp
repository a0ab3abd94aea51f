#include <new>

#include "part.h"
#include "platform/fatal.h"
#include "platform/os.h"
#include "run.h"

namespace {

void init() {
  // Memory can be too short even to throw std::bad_alloc. A handler is called
  // before that is tried.
  std::set_new_handler(platform::FailOutOfMemory);
  platform::os::InitStreams();
}

}  // namespace

int main() {
  init();
  Part part{.Id = 5, .Name = "программирование"};
  Run(part);
}
