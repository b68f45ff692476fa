// FormatTable: the box's table of distinct formats that character items refer to by index.
#pragma once

#include "richtext/Format.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zeltapj::richtext {

// Entries are never removed or changed once added: an index handed out stays valid and keeps
// meaning the same format for as long as the table lives (undo records rely on that).
// Index 0 always exists and holds the default format.
//
// Formats are compared by value. A document whose every character has a format of its own has
// as many formats as characters, so a format is kept in eight bytes when its attributes allow
// (as those read from RTF do): the five toggles, the size in half points, a colour of the
// 0x00BBGGRR kind, no offset or the usual superscript or subscript one, no carried attributes,
// and fonts among the first 256 of the table's list of fonts. Any other format is kept in full
// (32 bytes) besides, and its eight bytes give its number there. Each format has exactly one
// of the two forms, so that comparing forms compares formats.
//
// Fonts (face name and character set) stand in a list of their own; the list keeps one copy
// of each font name, which every format read from the table shares; a name's hash is computed
// once, when it is made.
class FormatTable {
 public:
  FormatTable();

  // The index of an equal format, adding the format when the table holds none.
  std::int32_t findOrAdd(const Format& format);
  // The index of an equal format, or -1 when there is none.
  [[nodiscard]] std::int32_t find(const Format& format) const;
  // A copy of the format. Throws automation::Error 9 (subscript out of range) for an index the
  // table does not hold.
  [[nodiscard]] Format at(std::int32_t index) const;
  // Whether the table holds the index.
  [[nodiscard]] bool holds(std::int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < records_.size();
  }
  [[nodiscard]] std::size_t size() const { return records_.size(); }
  // Back to the default format alone, at index 0.
  void clear(const Format& defaultFormat = Format{});

 private:
  // A format with its fonts given by their number in fonts_.
  struct Record {
    std::uint8_t flags = 0;  // bold, italic, underline, emboss, shadow, strikethrough, reduced script
    std::int32_t attribute4 = 0;
    std::int32_t attribute3 = 0;
    float offset = 0;
    std::int32_t fontColour = 0;
    std::uint32_t asianFont = 0;
    std::uint32_t westernFont = 0;
    float size = 0;
    // Floats compare as floats, as Format's do: -0 equals 0.
    friend bool operator==(const Record&, const Record&) = default;
  };
  // The eight-byte form of a record: the record packed, or kept in full with its number in
  // full_ (see FormatTable.cpp).
  using Packed = std::uint64_t;
  static constexpr std::uint32_t noFont = 0xFFFFFFFF;

  // The packed form of the record, or nothing when it is kept in full.
  [[nodiscard]] static std::optional<Packed> packed(const Record& record) noexcept;
  [[nodiscard]] Record unpacked(Packed packed) const;
  [[nodiscard]] static std::uint32_t hashOf(const Record& record) noexcept;
  [[nodiscard]] static std::uint32_t hashOf(Packed packed) noexcept;
  // The record of a format whose fonts have these numbers in fonts_.
  [[nodiscard]] static Record recordOf(const Format& format, std::uint32_t asianFont, std::uint32_t westernFont);
  // The number of the font in fonts_, or noFont when the list holds none.
  [[nodiscard]] std::uint32_t findFont(const FontSpec& font) const;
  // The number of the font in fonts_, adding it when the list holds none.
  [[nodiscard]] std::uint32_t fontNumber(const FontSpec& font);
  // The slot that holds the record's index, or the empty slot where it belongs.
  [[nodiscard]] std::size_t slotOf(const Record& record, const std::optional<Packed>& packed) const;
  void grow();

  // In pieces that never move, so that growing copies no record. A record hashes from a few
  // integers, so its hash is not kept.
  std::deque<Packed> records_;
  std::deque<Record> full_;           // the records that do not pack
  std::vector<std::uint32_t> slots_;  // open addressing: an index into records_, or emptySlot
  std::vector<FontSpec> fonts_;
  std::unordered_map<FontSpec, std::uint32_t, FontSpecHash> fontNumbers_;
  // The fonts looked up last with their numbers: formats added one after the other mostly name
  // the same fonts, and a copy of the list's name is known by its pointer.
  struct RecentFont {
    FontSpec font;
    std::uint32_t number = noFont;
  };
  RecentFont recentFonts_[2];
};

}  // namespace zeltapj::richtext
