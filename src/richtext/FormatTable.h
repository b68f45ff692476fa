// FormatTable: the box's table of distinct formats that character items refer to by index.
#pragma once

#include "richtext/Format.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_set>
#include <vector>

namespace zeltapj::richtext {

// Entries are never removed or changed once added: an index handed out stays valid and keeps
// meaning the same format for as long as the table lives (undo records rely on that).
// Index 0 always exists and holds the default format.
//
// Formats are compared by value. The table keeps one copy of each font name that its formats
// use and gives every added format that copy, so that a name used by many formats is held once
// and compared by pointer; a name's hash is computed once, when it is made.
class FormatTable {
 public:
  FormatTable();

  // The index of an equal format, adding the format when the table holds none.
  std::int32_t findOrAdd(const Format& format);
  // The index of an equal format, or -1 when there is none.
  [[nodiscard]] std::int32_t find(const Format& format) const;
  // Throws automation::Error 9 (subscript out of range) for an index the table does not hold.
  [[nodiscard]] const Format& at(std::int32_t index) const;
  [[nodiscard]] std::size_t size() const { return formats_.size(); }
  // Back to the default format alone, at index 0.
  void clear(const Format& defaultFormat = Format{});

 private:
  struct NameHash {
    std::size_t operator()(const FontName& name) const noexcept { return name.hash(); }
  };
  [[nodiscard]] static std::uint32_t hashOf(const Format& format) noexcept;
  // The slot that holds the format's index, or the empty slot where it belongs.
  [[nodiscard]] std::size_t slotOf(const Format& format, std::uint32_t hash) const;
  void grow();
  [[nodiscard]] FontName intern(const FontName& name);

  // In pieces that never move, so that growing copies no format and a format's memory is
  // about its own size even while the table grows.
  std::deque<Format> formats_;
  std::vector<std::uint32_t> hashes_;  // of each format: probes compare them first, growing reuses them
  std::vector<std::uint32_t> slots_;   // open addressing: an index into formats_, or emptySlot
  std::unordered_set<FontName, NameHash> names_;
};

}  // namespace zeltapj::richtext
