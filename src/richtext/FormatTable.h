// FormatTable: the box's table of distinct formats that character items refer to by index.
#pragma once

#include "richtext/Format.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zeltapj::richtext {

// Entries are never removed or changed once added: an index handed out stays valid and keeps
// meaning the same format for as long as the table lives (undo records rely on that).
// Index 0 always exists and holds the default format.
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
  struct Hash {
    std::size_t operator()(const Format& format) const noexcept;
  };
  std::vector<Format> formats_;
  std::unordered_map<Format, std::int32_t, Hash> index_;
};

}  // namespace zeltapj::richtext
