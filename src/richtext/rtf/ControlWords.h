// ControlWords: the table of the RTF control words and symbols the reader acts on.
#pragma once

#include "automation/BStr.h"

#include <cstdint>
#include <string_view>

namespace zeltapj::richtext::rtf {

// What a word does, independent of where it stands.
enum class Word : std::uint8_t {
  // destinations
  Rtf, FontTable, ColourTable, SkippedDestination, UnicodePair, UnicodeAlternative, Extension,
  // document
  Ansi, Mac, Pc, Pca, AnsiCodePage, DefaultFont, UnicodeSkip, Unicode,
  // font table entries
  FontCharset, FontCodePage,
  // colour table entries
  Red, Green, Blue,
  // character formatting
  Plain, Bold, Italic, Underline, UnderlineNone, Emboss, Shadow, Strike, Super, Sub, NoSuperSub, Up, Down,
  Colour, Font, AssociatedFont, FontSize, LowAnsi, HighAnsi, DoubleByte,
  // text
  Paragraph, Line, Tab, Character,
  // our own words, valid inside the Extension destination
  ExtOffset, ExtSize, ExtColour, ExtAttribute3, ExtAttribute4, ExtAsian, ExtWestern,
};

enum class WordKind : std::uint8_t {
  Destination,  // opens a destination when it starts a group
  Toggle,       // on without a parameter or with a non-zero one, off with 0
  Value,        // takes its parameter (or the default when there is none)
  Flag,         // no parameter
  Symbol,       // stands for one character
};

struct ControlWordInfo {
  std::string_view name;
  Word word;
  WordKind kind;
  std::int32_t defaultParameter = 0;
  char16_t character = 0;  // for Symbol
};

// The word of that name, or nullptr for a word the reader ignores. Names are case-sensitive.
[[nodiscard]] const ControlWordInfo* findControlWord(automation::BStrView name);

// What a control symbol (\ plus one non-letter) stands for. Character symbols give their
// character; \* is reported as ignorable; others (\: \| ...) are ignored.
struct ControlSymbolInfo {
  enum class Kind : std::uint8_t { Ignored, Character, Paragraph, Ignorable } kind = Kind::Ignored;
  char16_t character = 0;
};
[[nodiscard]] ControlSymbolInfo controlSymbol(char16_t symbol);

}  // namespace zeltapj::richtext::rtf
