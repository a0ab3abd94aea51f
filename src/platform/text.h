// The immutable text type. Running out of memory while a text is made is a
// fatal error (fatal.h); nothing here throws.

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// A sequence of bytes that never changes. It is UTF-8 by convention, but may
// hold any bytes, zero included. Making a text copies the bytes once; copies of
// the text then share them, and may be handed to other threads.
class Text {
 public:
  Text() = default;
  explicit Text(std::string_view bytes);
  Text(const std::string& bytes) : Text(std::string_view(bytes)) {}
  // Takes the bytes before the first zero. `bytes` must not be null, which is
  // neither checked nor reported.
  Text(const char* bytes) : Text(std::string_view(bytes)) {}

  // There is no move: it would leave behind a size without its bytes.
  Text(const Text&) = default;
  Text& operator=(const Text&) = default;

  // The view is valid for as long as any copy of this text lives.
  operator std::string_view() const { return {bytes_.get(), size_}; }

  // Compares byte for byte.
  friend bool operator==(const Text& a, const Text& b) {
    return std::string_view(a) == std::string_view(b);
  }

 private:
  friend class TextBuilder;

  Text(std::shared_ptr<const char[]> bytes, std::size_t size)
      : bytes_(std::move(bytes)), size_(size) {}

  // Returns `capacity` new bytes that begin with `contents`. The memory of
  // every text comes from here.
  static std::shared_ptr<char[]> Allocate(std::size_t capacity,
                                          std::string_view contents);

  std::shared_ptr<const char[]> bytes_;
  std::size_t size_ = 0;
};

}  // namespace platform
