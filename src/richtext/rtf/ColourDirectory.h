// ColourDirectory: the colour table of an RTF document, by index, as the reader collects it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zeltapj::richtext::rtf {

// Each colour table numbers its entries from 0; a second table (from a spliced header)
// redefines the numbers it lists and leaves the others as they were. An entry without
// components is "auto", which reads as black, as does an index no table defined.
class ColourDirectory {
 public:
  void beginTable() { next_ = 0; }
  // Ends the current entry (at its ";").
  void endEntry(std::optional<std::int32_t> colour) {
    if (next_ >= colours_.size()) colours_.resize(next_ + 1);
    colours_[next_++] = colour;
  }
  [[nodiscard]] std::int32_t colour(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= colours_.size()) return 0;
    return colours_[static_cast<std::size_t>(index)].value_or(0);
  }

 private:
  std::vector<std::optional<std::int32_t>> colours_;
  std::size_t next_ = 0;
};

}  // namespace zeltapj::richtext::rtf
