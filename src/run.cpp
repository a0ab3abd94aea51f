#include "run.h"

#include "platform/line_printer.h"

using platform::Text;

// Each operation value is a function pointer, bound to no part. Its type picks
// the form of the operation: by value or through a pointer.
void Run(Part& part) {
  Text (*const stringOfValue)(Part) = String;
  const Text sv = stringOfValue(part);

  bool (*const hasPrefix)(Part, Text) = HasPrefix;

  Text (*const stringOfPointer)(const Part*) = String;
  const Text sp = stringOfPointer(&part);

  void (*const lowerCase)(Part*) = LowerCase;
  lowerCase(&part);

  const bool beginsWithW = hasPrefix(part, "w");
  platform::PrintLine(sv, sp, beginsWithW, Part(part));
}
