#pragma once

#include <string_view>

#include "platform/text_builder.h"

namespace platform {

// Appends `text` between double quotes. Printable characters (unicode.h) stand
// as they are and all else is escaped, so the result is well-formed UTF-8 on
// one line, and nothing of `text` is lost:
//
//   a double quote, a backslash            \" and \\ respectively
//   U+0007 to U+000D                       \a \b \t \n \v \f \r
//   others below U+0020, an invalid byte   \x1b, \xff
//   any other character                    \u007f, \U000e0001
void AppendQuoted(TextBuilder& out, std::string_view text);

}  // namespace platform
