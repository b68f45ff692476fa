// Writer: turns a document into RTF that the reader takes back item for item.
#pragma once

#include "automation/BStr.h"
#include "platform/CodePages.h"
#include "richtext/Document.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zeltapj::richtext::rtf {

// The output is 7-bit text. It never holds a control word that begins with "par" other than
// \par itself, and every \par is followed by a line break: a copy with every "\par" removed
// (as the link to the translation memory makes) is still RTF with the same characters apart
// from the paragraph breaks. For the same reason a backslash in the text is written as \u92.
// Between runs only the words for what changes are written; \plain and the whole format
// again only where our own words have to be taken back.
class Writer {
 public:
  Writer(const Document& document, const platform::CodePages& codePages);

  // The font table and colour table groups.
  [[nodiscard]] automation::BStr header() const { return header_; }
  // "{\rtf1\ansi", the header groups, the body, "}".
  [[nodiscard]] automation::BStr document();

 private:
  struct FontUse {
    std::int32_t number = 0;
    std::uint32_t codePage = 0;
    bool asianCharset = false;
  };
  // What our own words carry: what no standard word says.
  struct Extension {
    bool exactOffset = false;
    float offset = 0;
    bool exactSize = false;
    float size = 0;
    bool fullColour = false;
    std::int32_t colour = 0;
    std::int32_t attribute3 = 0;
    std::int32_t attribute4 = 0;
    bool westernText = false;  // \zpjwestern: the font alone would say Asian
    [[nodiscard]] bool any() const {
      return exactOffset || exactSize || fullColour || attribute3 != 0 || attribute4 != 0 || westernText;
    }
    friend bool operator==(const Extension&, const Extension&) = default;
  };
  // The character state that the reader holds after what has been written, or is to hold.
  struct State {
    bool bold = false, italic = false, underline = false, emboss = false, shadow = false, strike = false;
    int script = 0;                    // 1 \super, -1 \sub, 0 neither: the reduced offsets
    std::int64_t baselineHalfPoints = 0;  // \up positive, \dn negative: offsets at full size
    std::int32_t colourIndex = -1;  // -1: none given (after \plain)
    std::int64_t halfPoints = 24;
    std::int32_t western = -1, asian = -1;  // font numbers; -1 none given
    bool doubleByte = false;
    Extension extension;
  };
  // What the body needs of one format.
  struct FormatUse {
    bool known = false;
    FontUse western, asian;
    std::int32_t colourIndex = 0;
    State state;  // the state its text is written in, but for the mode of the text's flag
  };

  void collect();
  void use(std::int32_t formatIndex);
  FontUse addFont(const FontSpec& font);
  void writeHeader();
  void writeFontName(automation::BStrView name, std::uint32_t codePage);
  [[nodiscard]] static State stateOf(const Format& format, const FormatUse& use);
  [[nodiscard]] State stateOf(ItemFormat format) const;
  void writeFormat(ItemFormat format);
  void writeUnits(const char16_t* units, std::size_t count, std::uint32_t codePage);
  void writeUnit(char16_t c, std::uint32_t codePage);
  void word(std::string_view name);
  void word(std::string_view name, std::int64_t parameter);
  void toggle(std::string_view name, bool on, bool& current);
  void ascii(std::string_view text);
  [[nodiscard]] const std::string* bytesOf(char16_t c, std::uint32_t codePage);

  const Document& doc_;
  const platform::CodePages& codePages_;
  std::vector<FormatUse> uses_;
  std::unordered_map<FontSpec, FontUse, FontSpecHash> fontNumbers_;
  std::vector<FontSpec> fonts_;
  std::unordered_map<std::int32_t, std::int32_t> colourIndices_;
  std::vector<std::int32_t> colours_;
  // bytes of a character in a code page; empty when it has none that reads back as itself
  std::unordered_map<std::uint64_t, std::string> encodings_;

  automation::BStr header_;
  automation::BStr out_;
  bool delimit_ = false;  // the last thing written is a control word that text would extend
  bool stateWritten_ = false;
  State state_;
};

}  // namespace zeltapj::richtext::rtf
