#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sibylon {

// Many keys sorted byte by byte (as unsigned bytes), made once into one buffer rather than a
// string each. Each key carries its first eight bytes as a number (high byte first, zeros after a
// shorter key), which decides most comparisons without reading the buffer.
class ByteKeySort {
 public:
  void Reserve(std::size_t keys, std::size_t bytes) {
    keys_.reserve(keys);
    bytes_.reserve(bytes);
  }
  // The buffer: append the next key's bytes to it, then call EndKey.
  std::string& Buffer() { return bytes_; }
  // The bytes appended since the last key are key number KeyCount().
  void EndKey() { AddKeyAt(key_start_, bytes_.size() - key_start_); }
  void AddKey(std::string_view key) {
    bytes_.append(key);
    EndKey();
  }
  // The next key is the one already in the buffer at `from` (a text many entries share).
  void AddKeyAt(std::size_t from, std::size_t size) {
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < 8; ++i) {
      head = head << 8 | (i < size ? static_cast<unsigned char>(bytes_[from + i]) : 0U);
    }
    keys_.push_back(
        {head, from, static_cast<std::uint32_t>(size), static_cast<std::uint32_t>(keys_.size())});
    key_start_ = bytes_.size();
  }
  std::size_t KeyCount() const { return keys_.size(); }

  // The keys' numbers in order: by their bytes, descending where asked; equal keys ordered by
  // `before(a, b)` on their numbers, either way.
  template <typename Before>
  std::vector<std::size_t> Order(bool descending, Before before) {
    const std::string_view bytes(bytes_);
    std::sort(keys_.begin(), keys_.end(), [&](const Key& a, const Key& b) {
      int order = a.head < b.head ? -1 : a.head > b.head ? 1 : 0;
      if (order == 0) {
        order = bytes.substr(a.from, a.size).compare(bytes.substr(b.from, b.size));
      }
      if (order != 0) return descending ? order > 0 : order < 0;
      return before(a.number, b.number);
    });
    std::vector<std::size_t> order(keys_.size());
    for (std::size_t i = 0; i < keys_.size(); ++i) order[i] = keys_[i].number;
    return order;
  }

 private:
  struct Key {
    std::uint64_t head;
    std::size_t from;
    std::uint32_t size, number;
  };
  std::string bytes_;
  std::vector<Key> keys_;
  std::size_t key_start_ = 0;
};

}  // namespace sibylon
