// Writer: turns a document into RTF that the reader takes back item for item.
#pragma once

#include "automation/BStr.h"
#include "platform/CodePages.h"
#include "richtext/Document.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zeltapj::richtext::rtf {

// The output is 7-bit text. It never holds a control word that begins with "par" other than
// \par itself, and every \par is followed by a line break: a copy with every "\par" removed
// (as the link to the translation memory makes) is still RTF with the same characters apart
// from the paragraph breaks. For the same reason a backslash in the text is written as \u92.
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
  // What the body needs of one format.
  struct FormatUse {
    bool known = false;
    FontUse western, asian;
    std::int32_t colourIndex = 0;
  };

  void collect();
  FontUse addFont(const FontSpec& font);
  void writeHeader();
  void writeFontName(const automation::BStr& name, std::uint32_t codePage);
  void writeFormat(std::int32_t formatIndex, bool asianText);
  void writeText(automation::BStrView text, std::uint32_t codePage);
  void writeUnit(char16_t c, std::uint32_t codePage);
  void word(std::string_view name);
  void word(std::string_view name, std::int64_t parameter);
  void literal(char16_t c);
  void ascii(std::string_view text);
  [[nodiscard]] const std::string* bytesOf(char16_t c, std::uint32_t codePage);

  const Document& doc_;
  const platform::CodePages& codePages_;
  std::vector<FormatUse> uses_;
  std::map<std::pair<automation::BStr, std::int16_t>, FontUse> fontNumbers_;
  std::vector<const FontSpec*> fonts_;
  std::map<std::int32_t, std::int32_t> colourIndices_;
  std::vector<std::int32_t> colours_;
  // bytes of a character in a code page; empty when it has none that reads back as itself
  std::unordered_map<std::uint64_t, std::string> encodings_;

  automation::BStr header_;
  automation::BStr out_;
  bool delimit_ = false;  // the last thing written is a control word that text would extend
};

}  // namespace zeltapj::richtext::rtf
