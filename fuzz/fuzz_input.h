#pragma once
// Reads a fuzzer's bytes piece by piece; past the end every read gives zeros or empty text.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace brevlin::fuzz {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  // Up to n bytes into out, zeros for the bytes past the end.
  void Bytes(void* out, std::size_t n) {
    const std::size_t have = pos_ < size_ ? (size_ - pos_ < n ? size_ - pos_ : n) : 0;
    std::memset(out, 0, n);
    if (have > 0)
      std::memcpy(out, data_ + pos_, have);
    pos_ += have;
  }

  // The text up to the next line feed (which is consumed), or to the end.
  std::string_view Line() {
    const std::size_t start = pos_;
    while (pos_ < size_ && data_[pos_] != '\n')
      ++pos_;
    const std::string_view line(reinterpret_cast<const char*>(data_) + start, pos_ - start);
    if (pos_ < size_)
      ++pos_;
    return line;
  }

  // Everything not yet read, as a view into the fuzzer's own buffer (so overreads are caught).
  std::string_view Rest() {
    const std::size_t start = pos_ < size_ ? pos_ : size_;
    pos_ = size_;
    return {reinterpret_cast<const char*>(data_) + start, size_ - start};
  }

  bool AtEnd() const { return pos_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace brevlin::fuzz
