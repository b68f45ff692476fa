// ControlWords: the table of the RTF control words and symbols the reader acts on.
#include "richtext/rtf/ControlWords.h"

#include <algorithm>
#include <array>

namespace zeltapj::richtext::rtf {

namespace {

using K = WordKind;
using W = Word;

// Sorted by name (checked below at compile time), which keeps it easy to read and to check.
constexpr auto table = std::to_array<ControlWordInfo>({
    {"af", W::AssociatedFont, K::Value, 0},
    {"annotation", W::SkippedDestination, K::Destination},
    {"ansi", W::Ansi, K::Flag},
    {"ansicpg", W::AnsiCodePage, K::Value, 1252},
    {"atnauthor", W::SkippedDestination, K::Destination},
    {"atnid", W::SkippedDestination, K::Destination},
    {"author", W::SkippedDestination, K::Destination},
    {"b", W::Bold, K::Toggle},
    {"bkmkend", W::SkippedDestination, K::Destination},
    {"bkmkstart", W::SkippedDestination, K::Destination},
    {"blue", W::Blue, K::Value, 0},
    {"bullet", W::Character, K::Symbol, 0, u'\u2022'},
    {"buptim", W::SkippedDestination, K::Destination},
    {"cell", W::Tab, K::Flag},
    {"cf", W::Colour, K::Value, 0},
    {"colortbl", W::ColourTable, K::Destination},
    {"comment", W::SkippedDestination, K::Destination},
    {"company", W::SkippedDestination, K::Destination},
    {"cpg", W::FontCodePage, K::Value, 0},
    {"creatim", W::SkippedDestination, K::Destination},
    {"dbch", W::DoubleByte, K::Flag},
    {"deff", W::DefaultFont, K::Value, 0},
    {"dn", W::Down, K::Value, 6},
    {"doccomm", W::SkippedDestination, K::Destination},
    {"embo", W::Emboss, K::Toggle},
    {"emdash", W::Character, K::Symbol, 0, u'\u2014'},
    {"emspace", W::Character, K::Symbol, 0, u'\u2003'},
    {"endash", W::Character, K::Symbol, 0, u'\u2013'},
    {"enspace", W::Character, K::Symbol, 0, u'\u2002'},
    {"f", W::Font, K::Value, 0},
    {"fcharset", W::FontCharset, K::Value, 0},
    {"fldinst", W::SkippedDestination, K::Destination},
    {"fonttbl", W::FontTable, K::Destination},
    {"footer", W::SkippedDestination, K::Destination},
    {"footerf", W::SkippedDestination, K::Destination},
    {"footerl", W::SkippedDestination, K::Destination},
    {"footerr", W::SkippedDestination, K::Destination},
    {"footnote", W::SkippedDestination, K::Destination},
    {"fs", W::FontSize, K::Value, 24},
    {"ftncn", W::SkippedDestination, K::Destination},
    {"ftnsep", W::SkippedDestination, K::Destination},
    {"ftnsepc", W::SkippedDestination, K::Destination},
    {"green", W::Green, K::Value, 0},
    {"header", W::SkippedDestination, K::Destination},
    {"headerf", W::SkippedDestination, K::Destination},
    {"headerl", W::SkippedDestination, K::Destination},
    {"headerr", W::SkippedDestination, K::Destination},
    {"hich", W::HighAnsi, K::Flag},
    {"i", W::Italic, K::Toggle},
    {"info", W::SkippedDestination, K::Destination},
    {"keywords", W::SkippedDestination, K::Destination},
    {"ldblquote", W::Character, K::Symbol, 0, u'\u201C'},
    {"line", W::Line, K::Flag},
    {"listtext", W::SkippedDestination, K::Destination},
    {"loch", W::LowAnsi, K::Flag},
    {"lquote", W::Character, K::Symbol, 0, u'\u2018'},
    {"ltrmark", W::Character, K::Symbol, 0, u'\u200E'},
    {"mac", W::Mac, K::Flag},
    {"nestcell", W::Tab, K::Flag},
    {"nosupersub", W::NoSuperSub, K::Flag},
    {"object", W::SkippedDestination, K::Destination},
    {"operator", W::SkippedDestination, K::Destination},
    {"page", W::Paragraph, K::Flag},
    {"par", W::Paragraph, K::Flag},
    {"pc", W::Pc, K::Flag},
    {"pca", W::Pca, K::Flag},
    {"pict", W::SkippedDestination, K::Destination},
    {"plain", W::Plain, K::Flag},
    {"pntext", W::SkippedDestination, K::Destination},
    {"pntxta", W::SkippedDestination, K::Destination},
    {"pntxtb", W::SkippedDestination, K::Destination},
    {"printim", W::SkippedDestination, K::Destination},
    {"private", W::SkippedDestination, K::Destination},
    {"qmspace", W::Character, K::Symbol, 0, u'\u2005'},
    {"rdblquote", W::Character, K::Symbol, 0, u'\u201D'},
    {"red", W::Red, K::Value, 0},
    {"revtim", W::SkippedDestination, K::Destination},
    {"row", W::Paragraph, K::Flag},
    {"rquote", W::Character, K::Symbol, 0, u'\u2019'},
    {"rtf", W::Rtf, K::Destination},
    {"rtlmark", W::Character, K::Symbol, 0, u'\u200F'},
    {"rxe", W::SkippedDestination, K::Destination},
    {"sect", W::Paragraph, K::Flag},
    {"shad", W::Shadow, K::Toggle},
    {"strike", W::Strike, K::Toggle},
    {"striked", W::Strike, K::Toggle},  // double: the box draws one line
    {"stylesheet", W::SkippedDestination, K::Destination},
    {"sub", W::Sub, K::Flag},
    {"subject", W::SkippedDestination, K::Destination},
    {"super", W::Super, K::Flag},
    {"tab", W::Tab, K::Flag},
    {"tc", W::SkippedDestination, K::Destination},
    {"title", W::SkippedDestination, K::Destination},
    {"txe", W::SkippedDestination, K::Destination},
    {"u", W::Unicode, K::Value, 0},
    {"uc", W::UnicodeSkip, K::Value, 1},
    {"ud", W::UnicodeAlternative, K::Destination},
    {"ul", W::Underline, K::Toggle},
    {"uld", W::Underline, K::Toggle},
    {"uldash", W::Underline, K::Toggle},
    {"uldashd", W::Underline, K::Toggle},
    {"uldashdd", W::Underline, K::Toggle},
    {"uldb", W::Underline, K::Toggle},
    {"ulhwave", W::Underline, K::Toggle},
    {"ulldash", W::Underline, K::Toggle},
    {"ulnone", W::UnderlineNone, K::Flag},
    {"ulth", W::Underline, K::Toggle},
    {"ulthd", W::Underline, K::Toggle},
    {"ulthdash", W::Underline, K::Toggle},
    {"ulthdashd", W::Underline, K::Toggle},
    {"ulthdashdd", W::Underline, K::Toggle},
    {"ulthldash", W::Underline, K::Toggle},
    {"ululdbwave", W::Underline, K::Toggle},
    {"ulw", W::Underline, K::Toggle},
    {"ulwave", W::Underline, K::Toggle},
    {"up", W::Up, K::Value, 6},
    {"upr", W::UnicodePair, K::Destination},
    {"xe", W::SkippedDestination, K::Destination},
    {"zpjasian", W::ExtAsian, K::Flag},
    {"zpjattribfour", W::ExtAttribute4, K::Value, 0},
    {"zpjattribthree", W::ExtAttribute3, K::Value, 0},
    {"zpjcolour", W::ExtColour, K::Value, 0},
    {"zpjfmt", W::Extension, K::Destination},
    {"zpjoffset", W::ExtOffset, K::Value, 0},
    {"zpjsize", W::ExtSize, K::Value, 0},
    {"zpjwestern", W::ExtWestern, K::Flag},
    {"zwj", W::Character, K::Symbol, 0, u'\u200D'},
    {"zwnj", W::Character, K::Symbol, 0, u'\u200C'},
});

// The check compares whole names, so a name comes before its own extensions ("ul", "uld",
// "uldash"). Lookup goes through the hash slots below and does not rely on this order. Equal
// neighbours also count as sorted, so a name entered twice still compiles, and the earlier entry
// is the one found.
static_assert(std::ranges::is_sorted(table, {}, &ControlWordInfo::name), "the control word table stays sorted");

// RTF names are ASCII letters and at most 32 long; anything else is no word of ours.
constexpr std::size_t longestName = 32;

}  // namespace

namespace {

// A hash table over the sorted table: the reader looks up every word it meets.
constexpr std::size_t slotCount = 1024;  // a power of two, over four times the words

// From the length and the first two and last letters only: cheap for the reader, and the
// words of the table spread well enough over the slots (a probe settles the rest).
template <typename Name>
constexpr std::size_t nameHash(const Name& name) {
  // The name must hold at least one character, since the first and the last are read below.
  // findControlWord turns away empty names before it gets here.
  const std::size_t n = name.size();
  // Table names are char and the reader's names are char16_t. Widening both to size_t gives an
  // ASCII name the same hash at compile time and at run time, which the lookup depends on.
  const auto at = [&name](std::size_t i) { return static_cast<std::size_t>(name[i]); };
  // Multiplication binds tighter than ^, so four or five products are mixed bit by bit. A
  // one-letter name uses its letter for all three positions: "b" (98) gives 0x9E3 ^ 0x16FE2 ^
  // 0x26AA ^ 0xBDE, whose low ten bits are 0x375, so its probe starts at slot 885.
  return n * 0x9E3 ^ at(0) * 0x3C1 ^ at(n > 1 ? 1 : 0) * 0x65 ^ at(n - 1) * 0x1F;
}

// Built at compile time: index into table + 1; 0 is empty.
constexpr auto slots = [] {
  // The braces zero the array, so every slot starts out empty.
  std::array<std::int16_t, slotCount> built{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The mask equals a remainder only because slotCount is a power of two. A taken slot sends the
    // word on to the next one, wrapping from 1023 to 0.
    std::size_t slot = nameHash(table[i].name) & (slotCount - 1);
    while (built[slot] != 0) slot = (slot + 1) & (slotCount - 1);
    // Storing the index plus one keeps 0 free as the empty mark: "af", at index 0, is stored as 1.
    built[slot] = static_cast<std::int16_t>(i + 1);
  }
  return built;
}();
// This allows at most 255 words. Empty slots therefore remain, which is what ends the probe for an
// unknown name, and each index plus one fits in 16 bits.
static_assert(table.size() * 4 < slotCount);

}  // namespace

// Hashes the name and walks the slots from there until an entry matches or an empty slot turns up.
// The result points into the constant table, so it stays valid and is not the caller's to free.
// The reader still needs to hear of nullptr, because an unknown word after \* makes the group
// skipped.
const ControlWordInfo* findControlWord(automation::BStrView name) {
  const std::size_t size = name.size();
  // Without the test for 0 the hash would read characters that an empty name does not have.
  if (size == 0 || size > longestName) return nullptr;
  // The start and the step must match those used to fill the slots. An empty slot then proves the
  // name absent, since filling would have put it there.
  for (std::size_t slot = nameHash(name) & (slotCount - 1); slots[slot] != 0; slot = (slot + 1) & (slotCount - 1)) {
    const ControlWordInfo& info = table[static_cast<std::size_t>(slots[slot] - 1)];
    // Equal lengths keep a prefix from matching ("ul" against "uld") and keep the loop below
    // within both names.
    if (info.name.size() != size) continue;
    // Counts the leading characters that agree. The two names differ in character type, so they
    // are compared one unit at a time.
    std::size_t same = 0;
    while (same < size && name[same] == static_cast<unsigned char>(info.name[same])) ++same;
    if (same == size) return &info;
  }
  return nullptr;
}

// A plain mapping without state; Reader::controlSymbol has the same name and acts on the result.
ControlSymbolInfo controlSymbol(char16_t symbol) {
  using Kind = ControlSymbolInfo::Kind;
  switch (symbol) {
    // These three characters are RTF syntax when bare. While a double-byte character awaits its
    // second byte, the reader takes them as that byte and does not ask here.
    case u'\\': return {Kind::Character, u'\\'};
    case u'{': return {Kind::Character, u'{'};
    case u'}': return {Kind::Character, u'}'};
    // The no-break space; the next two are the non-breaking hyphen and the soft hyphen.
    case u'~': return {Kind::Character, u'\u00A0'};
    case u'_': return {Kind::Character, u'\u2011'};
    case u'-': return {Kind::Character, u'\u00AD'};
    case u'\t': return {Kind::Character, u'\t'};
    // An escaped line feed acts as \par, and the reader honours it in the body only.
    case u'\n': return {Kind::Paragraph, 0};
    // Adds no text: the reader remembers it for the token that follows.
    case u'*': return {Kind::Ignorable, 0};
    default: return {Kind::Ignored, 0};
  }
}

}  // namespace zeltapj::richtext::rtf
