#pragma once

#include "platform/text.h"

namespace platform {

// Map each character of `text` by the simple mappings of Unicode 8.0.0: one to
// one, with no regard to locale or context. The size in bytes may change.
//
// If no character changes, the result is `text` itself and nothing is
// allocated. Otherwise invalid bytes before the first changed character are
// kept, and each one after it becomes U+FFFD.
Text ToLower(const Text& text);
Text ToUpper(const Text& text);

}  // namespace platform
