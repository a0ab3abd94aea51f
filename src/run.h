#pragma once

#include "part.h"

// Calls the operations on `part` through operation values, which leaves it in
// lower case, and prints one line: the part as it came, rendered from a copy
// and through a pointer; whether the lower-case name begins with "w"; and the
// part as it is now. A failed write is not reported.
//
//   Part{1, "Wheel"}  // 1 "Wheel" 1 "Wheel" true 1 "wheel"
void Run(Part& part);
