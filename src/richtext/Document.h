// Document: the character items of a box in text order, its end mark and its format table.
#pragma once

#include "automation/BStr.h"
#include "richtext/CharItem.h"
#include "richtext/DocumentChanges.h"
#include "richtext/Content.h"
#include "richtext/Format.h"
#include "richtext/FormatTable.h"
#include "richtext/GapBuffer.h"
#include "richtext/Partitioning.h"
#include "richtext/Runs.h"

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
//
// Storage, as text editors keep it: the items' units in a gap buffer (a paragraph break is the
// one unit kParagraphUnit), the positions of the two-unit items (surrogate pairs) as
// partition boundaries, and the format indices and Asian-text flags as runs. Items are made
// on demand; edits near one place cost amortised constant time.
class Document {
 public:
  Document();

  // Items including the end mark.
  [[nodiscard]] std::size_t count() const { return formats_.length() + 1; }
  // Items without the end mark: the number of selectable positions minus one.
  [[nodiscard]] std::size_t length() const { return formats_.length(); }
  // A copy of the item; zeroBased == length() is the end mark. Throws automation::Error 9 beyond it.
  [[nodiscard]] CharItem item(std::size_t zeroBased) const;
  [[nodiscard]] ItemFormat itemFormat(std::size_t zeroBased) const;
  [[nodiscard]] const FormatTable& formats() const { return table_; }
  [[nodiscard]] FormatTable& formats() { return table_; }

  // Appends text before the end mark, one item per character (CR LF pairs and lone CR or LF
  // become one paragraph item; code 11 a line-break item), with the given format and flag.
  void append(automation::BStrView text, const Format& format, bool asianText);
  // The same with a format the table holds (Error 9 for one it does not).
  void append(automation::BStrView text, std::int32_t formatIndex, bool asianText);
  // Appends items given as their units, for readers that split the text themselves: every
  // unit one item, kParagraphUnit a paragraph break; the units hold no surrogate.
  void appendUnits(automation::BStrView units, std::int32_t formatIndex, bool asianText);
  void setEndMarkFormat(const Format& format);
  // Removes every item and resets the format table to the default format alone, which the end
  // mark takes.
  void clear(const Format& defaultFormat = Format{});
  // Room for this many units of text in all, so that appending them grows nothing; and the
  // free room given back. For readers that can tell how much text is coming.
  void reserveUnits(std::size_t units) { units_.reserve(units); }
  void shrinkToFit() { units_.shrinkToFit(); }
  // The units of text held, and how many there is room for without growing.
  [[nodiscard]] std::size_t unitCount() const { return units_.size(); }
  [[nodiscard]] std::size_t unitCapacity() const { return units_.capacity(); }
  // The same for the runs of equal ItemFormat.
  void reserveFormatRuns(std::size_t runs) { formats_.reserve(runs); }
  [[nodiscard]] std::size_t formatRunCapacity() const { return formats_.capacity(); }

  // Editing primitives of the box, by position. Positions beyond length() throw Error 9, as
  // do format indices the table does not hold.
  void insert(std::size_t position, const Content& content);
  void insert(std::size_t position, const CharItem& item);
  void erase(std::size_t position, std::size_t itemCount);
  // The items in [position, position + itemCount).
  [[nodiscard]] Content slice(std::size_t position, std::size_t itemCount) const;
  // The concatenated text of the items in [position, position + itemCount).
  [[nodiscard]] automation::BStr text(std::size_t position, std::size_t itemCount) const;
  // zeroBased == length() sets the end mark's.
  void setFormatIndex(std::size_t zeroBased, std::int32_t formatIndex);
  void setAsianText(std::size_t zeroBased, bool asianText);

  // What was edited since forgetChanges(), for the layout that shows this document. New
  // content (clear, appending) counts as a change of everything.
  [[nodiscard]] const DocumentChanges& changes() const { return changes_; }
  // The layout has seen the changes. Const: bookkeeping of the one observer, not content.
  void forgetChanges() const { changes_.forget(); }

  // For readers of the whole text (the RTF writer): the runs of equal ItemFormat, and the
  // units of a range in at most two pieces, a paragraph break being kParagraphUnit.
  [[nodiscard]] const Runs<ItemFormat>& formatRuns() const { return formats_; }
  template <typename Visit>
  void forEachUnitPiece(std::size_t position, std::size_t itemCount, Visit visit) const {
    checkRange(position, itemCount);
    const std::size_t first = unitOf(position);
    units_.forEachPiece(first, unitOf(position + itemCount) - first, visit);
  }

 private:
  void checkRange(std::size_t position, std::size_t itemCount) const;
  void checkFormatIndex(std::int32_t formatIndex) const;
  // The unit where item `position` (<= length()) begins.
  [[nodiscard]] std::size_t unitOf(std::size_t position) const {
    return pairs_.partitions() == 1 ? position : position + pairs_.partitionOf(position);
  }
  // Inserts items whose units are ready, with the item offsets of their pairs.
  void insertUnits(std::size_t position, automation::BStrView units, const std::vector<std::size_t>& pairs,
                   std::size_t items);

  GapBuffer<char16_t> units_;
  // One boundary after every two-unit item: the partition of a position counts the pairs before it.
  Partitioning pairs_;
  Runs<ItemFormat> formats_;
  ItemFormat endMark_;
  FormatTable table_;
  mutable DocumentChanges changes_;
};

// Splits text into item texts: one per character, CR LF or a lone CR or LF becoming a
// paragraph break, code 11 a line break, a surrogate pair one character.
[[nodiscard]] std::vector<automation::BStr> splitItems(automation::BStrView text);

}  // namespace zeltapj::richtext
