// Document: the character items of a box in text order, its end mark and its format table.
#pragma once

#include "automation/BStr.h"
#include "richtext/CharItem.h"
#include "richtext/Format.h"
#include "richtext/FormatTable.h"
#include "richtext/GapBuffer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zeltapj::richtext {

// Positions count items: a paragraph break (CR LF) is one item, a surrogate pair is one item.
// Position p lies before item p (zero-based); the last position, count() - 1, lies before the
// end mark, which cannot be selected or removed. The end mark always exists, so an empty
// document has a count of 1; its text is u"\r\n" (the closing paragraph break), so that the
// concatenated text of every item always ends in one paragraph break. Its format is the format
// of the last paragraph, which is also what text typed into an empty box starts with.
class Document {
 public:
  Document();

  // Items including the end mark.
  [[nodiscard]] std::size_t count() const { return items_.size() + 1; }
  // Items without the end mark: the number of selectable positions minus one.
  [[nodiscard]] std::size_t length() const { return items_.size(); }
  // zeroBased == length() is the end mark. Throws automation::Error 9 beyond it.
  [[nodiscard]] const CharItem& item(std::size_t zeroBased) const;
  [[nodiscard]] const FormatTable& formats() const { return formats_; }
  [[nodiscard]] FormatTable& formats() { return formats_; }

  // Appends text before the end mark, one item per character (CR LF pairs and lone CR or LF
  // become one paragraph item; code 11 a line-break item), with the given format and flag.
  void append(automation::BStrView text, const Format& format, bool asianText);
  void setEndMarkFormat(const Format& format);
  // Removes every item and resets the format table to the default format alone, which the end
  // mark takes.
  void clear(const Format& defaultFormat = Format{});

  // Editing primitives of the box, by position. Positions beyond length() throw Error 9.
  void insert(std::size_t position, const std::vector<CharItem>& items);
  void insert(std::size_t position, CharItem item);
  void erase(std::size_t position, std::size_t itemCount);
  // Copies of the items in [position, position + itemCount).
  [[nodiscard]] std::vector<CharItem> slice(std::size_t position, std::size_t itemCount) const;
  // The concatenated text of the items in [position, position + itemCount).
  [[nodiscard]] automation::BStr text(std::size_t position, std::size_t itemCount) const;
  // zeroBased == length() sets the end mark's.
  void setFormatIndex(std::size_t zeroBased, std::int32_t formatIndex);
  void setAsianText(std::size_t zeroBased, bool asianText);

 private:
  void checkRange(std::size_t position, std::size_t itemCount) const;
  CharItem& mutableItem(std::size_t zeroBased);

  GapBuffer<CharItem> items_;
  CharItem endMark_;
  FormatTable formats_;
};

// Splits text into item texts: one per character, CR LF or a lone CR or LF becoming a
// paragraph break, code 11 a line break, a surrogate pair one character.
[[nodiscard]] std::vector<automation::BStr> splitItems(automation::BStrView text);

}  // namespace zeltapj::richtext
