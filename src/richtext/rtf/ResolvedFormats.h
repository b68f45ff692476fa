// ResolvedFormats: what the reader's character properties resolve to, looked up by value.
#pragma once

#include "richtext/rtf/ReaderState.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace zeltapj::richtext::rtf {

// Open addressing over a compact copy of the property sets: a reader looks one up at every
// format change, so the lookup hashes a few integers and compares one small key in the common
// case. Entries stand in pieces that never move and the slots hold their numbers, so that an
// entry costs its few dozen bytes and a few four-byte slots.
class ResolvedFormats {
 public:
  // The standard properties packed; sets that carry our Extension words have none (they are
  // rare and resolved each time).
  struct Key {
    std::uint32_t flags = 0;  // the toggles, the script and the double-byte mode
    std::int32_t baselineHalfPoints = 0;
    std::int32_t colourIndex = 0;
    std::int32_t halfPoints = 0;
    std::int32_t westernFont = 0;
    std::int32_t asianFont = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct Entry {
    Key key;
    std::int32_t index = -1;  // in the document's table, entered when text first uses it; -1: none yet
    std::uint32_t codePage = 0;
    bool asianText = false;
  };

  [[nodiscard]] static std::optional<Key> keyOf(const CharacterProperties& p) noexcept;
  // The entry of the key, or nullptr.
  [[nodiscard]] Entry* find(const Key& key);
  // Adds an entry for a key that find() did not find; earlier entries stay where they are.
  Entry& add(const Key& key);
  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  // Forgets every entry and gives the memory back.
  void clear();

 private:
  [[nodiscard]] static std::size_t hashOf(const Key& key) noexcept;
  // The slot that holds the key's entry number, or the empty slot where it belongs.
  [[nodiscard]] std::size_t slotOf(const Key& key) const;
  void grow();

  std::deque<Entry> entries_;
  std::vector<std::uint32_t> slots_;  // a power of two long, at most half full; emptySlot or an entry's number
};

}  // namespace zeltapj::richtext::rtf
