#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/text.h"
#include "platform/utf8.h"

namespace platform {

// Puts a new text together in the very memory that the text will keep. It is
// all inline so that a loop of appends can hold the builder in registers.
//
//   TextBuilder builder;
//   builder.Append("caf");
//   builder.AppendCharacter(U'é');
//   Text text = std::move(builder).Finish();
class TextBuilder {
 public:
  // A result of up to `expectedSize` bytes is built without being moved.
  explicit TextBuilder(std::size_t expectedSize = 0) {
    Grow(expectedSize + utf8::kMaxSequenceSize);
  }

  TextBuilder(const TextBuilder&) = delete;
  TextBuilder& operator=(const TextBuilder&) = delete;

  void Append(std::string_view bytes) {
    MakeRoom(bytes.size());
    end_ = std::copy(bytes.begin(), bytes.end(), end_);
  }

  // Appends the UTF-8 form of the Unicode scalar value `c`.
  void AppendCharacter(char32_t c) {
    MakeRoom(utf8::kMaxSequenceSize);
    end_ = utf8::Encode(c, end_);
  }

  Text Finish() && {
    const std::size_t size = Built().size();
    return {std::move(bytes_), size};
  }

 private:
  std::string_view Built() const { return {bytes_.get(), end_}; }

  void MakeRoom(std::size_t count) {
    if (static_cast<std::size_t>(limit_ - end_) < count) [[unlikely]] {
      Grow(count);
    }
  }

  void Grow(std::size_t count) {
    const std::size_t size = Built().size();
    const std::size_t capacity = size + std::max(size, count);
    bytes_ = Text::Allocate(capacity, Built());
    end_ = bytes_.get() + size;
    limit_ = bytes_.get() + capacity;
  }

  std::shared_ptr<char[]> bytes_;
  char* end_ = nullptr;
  char* limit_ = nullptr;
};

}  // namespace platform
