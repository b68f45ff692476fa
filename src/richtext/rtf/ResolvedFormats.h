// ResolvedFormats: what the reader's character properties resolve to, looked up by value.
#pragma once

#include "richtext/rtf/ReaderState.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zeltapj::richtext::rtf {

// Open addressing over the property sets themselves: a reader looks one up at every format
// change, so the lookup hashes a few integers and compares one set in the common case.
class ResolvedFormats {
 public:
  struct Entry {
    CharacterProperties properties;
    std::int32_t index = -1;  // in the document's table, entered when text first uses it; -1: none yet
    bool asianText = false;
    std::uint32_t codePage = 0;
    bool used = false;
  };

  [[nodiscard]] static std::size_t hashOf(const CharacterProperties& p) noexcept;
  // The entry of these properties, or nullptr.
  [[nodiscard]] Entry* find(const CharacterProperties& p, std::size_t hash);
  // Adds an entry for properties that find() did not find; earlier entries may move.
  Entry& add(const CharacterProperties& p, std::size_t hash);
  [[nodiscard]] std::size_t size() const { return size_; }
  // Forgets every entry and gives the memory back.
  void clear();

 private:
  void grow();

  std::vector<Entry> slots_;  // a power of two long, at most half full
  std::size_t size_ = 0;
};

}  // namespace zeltapj::richtext::rtf
