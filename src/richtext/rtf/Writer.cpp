// Writer: turns a document into RTF that the reader takes back item for item.
#include "richtext/rtf/Writer.h"

#include "richtext/rtf/FontDirectory.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace zeltapj::richtext::rtf {

namespace {

// What \super and \sub read back as; any other offset is carried exactly as well.
constexpr float superscriptOffset = 30;
constexpr float subscriptOffset = -25;

bool isSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

Writer::Writer(const Document& document, const platform::CodePages& codePages)
    : doc_(document), codePages_(codePages) {
  collect();
  writeHeader();
}

void Writer::collect() {
  uses_.resize(doc_.formats().size());
  for (std::size_t i = 0; i < doc_.count(); ++i) {
    const auto index = static_cast<std::size_t>(doc_.item(i).formatIndex);
    if (index >= uses_.size()) uses_.resize(index + 1);
    FormatUse& use = uses_[index];
    if (use.known) continue;
    const Format& format = doc_.formats().at(static_cast<std::int32_t>(index));
    use.western = addFont(format.westernFont);
    use.asian = addFont(format.asianFont);
    const std::int32_t rgb = format.fontColour & 0xFFFFFF;
    auto [it, added] = colourIndices_.try_emplace(rgb, static_cast<std::int32_t>(colours_.size()) + 1);
    if (added) colours_.push_back(rgb);
    use.colourIndex = it->second;
    use.known = true;
  }
}

Writer::FontUse Writer::addFont(const FontSpec& font) {
  auto [it, added] = fontNumbers_.try_emplace({font.name, font.charset});
  if (added) {
    FontEntry entry;
    entry.charset = font.charset;
    entry.hasCharset = true;
    it->second.number = static_cast<std::int32_t>(fonts_.size());
    it->second.codePage = codePageOfFont(&entry, 1252);
    it->second.asianCharset = marksAsianText(font.charset);
    fonts_.push_back(&font);
  }
  return it->second;
}

void Writer::writeHeader() {
  ascii("{");
  word("fonttbl");
  for (std::size_t n = 0; n < fonts_.size(); ++n) {
    const FontSpec& font = *fonts_[n];
    ascii("{");
    word("f", static_cast<std::int64_t>(n));
    word("fnil");
    word("fcharset", font.charset);
    out_ += u' ';  // the name may begin with a digit or a space of its own
    delimit_ = false;
    writeFontName(font.name, fontNumbers_.at({font.name, font.charset}).codePage);
    ascii(";}");
  }
  ascii("}{");
  word("colortbl");
  ascii(";");
  for (const std::int32_t rgb : colours_) {
    word("red", rgb & 0xFF);
    word("green", (rgb >> 8) & 0xFF);
    word("blue", (rgb >> 16) & 0xFF);
    ascii(";");
  }
  ascii("}");
  header_ = std::move(out_);
  out_.clear();
}

void Writer::writeFontName(const automation::BStr& name, std::uint32_t codePage) {
  for (const char16_t c : name) {
    if (c == u';') {
      word("u", c);  // a literal ";" would end the name
      ascii("?");
    } else {
      writeUnit(c, codePage);
    }
  }
}

automation::BStr Writer::document() {
  out_.reserve(header_.size() + doc_.count() * 2 + 64);
  out_ = u"{\\rtf1\\ansi";
  out_ += header_;
  word("uc", 1);
  bool first = true;
  std::int32_t lastFormat = 0;
  bool lastAsian = false;
  std::uint32_t codePage = 0;
  const std::size_t length = doc_.count() - 1;
  for (std::size_t i = 0; i <= length; ++i) {
    const CharItem& item = doc_.item(i);
    if (first || item.formatIndex != lastFormat || item.asianText != lastAsian) {
      writeFormat(item.formatIndex, item.asianText);
      const FormatUse& use = uses_[static_cast<std::size_t>(item.formatIndex)];
      codePage = item.asianText ? use.asian.codePage : use.western.codePage;
      first = false;
      lastFormat = item.formatIndex;
      lastAsian = item.asianText;
    }
    if (i == length) {
      // The end mark closes the last paragraph with a \par, as other writers end their RTF;
      // the reader takes that \par for the end mark again.
      word("par");
      ascii("\r\n");
      break;
    }
    const automation::BStr& text = item.text;
    if (text == kParagraphText) {
      word("par");
      ascii("\r\n");  // so that removing "\par" leaves nothing that reads as text
    } else if (text == kLineBreakText) {
      word("line");
    } else if (text == u"\t") {
      word("tab");
    } else {
      writeText(text, codePage);
    }
  }
  ascii("}");
  return std::move(out_);
}

void Writer::writeFormat(std::int32_t formatIndex, bool asianText) {
  const Format& f = doc_.formats().at(formatIndex);
  const FormatUse& use = uses_[static_cast<std::size_t>(formatIndex)];
  word("plain");
  if (f.bold) word("b");
  if (f.italic) word("i");
  if (f.underline) word("ul");
  if (f.emboss) word("embo");
  if (f.shadow) word("shad");
  if (f.offset > 0) word("super");
  if (f.offset < 0) word("sub");
  word("cf", use.colourIndex);

  const double halfPoints = static_cast<double>(f.size) * 2;
  const bool exactSize = std::isfinite(halfPoints) && halfPoints == std::round(halfPoints) && halfPoints >= 1 &&
                         halfPoints <= 32767;
  word("fs", std::isfinite(halfPoints) ? static_cast<std::int64_t>(std::clamp(std::round(halfPoints), 1.0, 32767.0)) : 24);

  // The Western font is the run's font; the Asian one its double-byte font. Text is written
  // in the mode of its flag, and so in the code page of the font that flag selects.
  word("f", use.western.number);
  word("hich");
  word("af", use.western.number);
  word("dbch");
  word("af", use.asian.number);
  if (!asianText) word("loch");

  const bool exactOffset = !(f.offset == 0 || (f.offset > 0 && f.offset == superscriptOffset) ||
                             (f.offset < 0 && f.offset == subscriptOffset));
  const bool fullColour = (static_cast<std::uint32_t>(f.fontColour) & 0xFF000000u) != 0;
  const bool westernInAsianFont = !asianText && use.western.asianCharset;
  if (!exactOffset && exactSize && !fullColour && f.attribute3 == 0 && f.attribute4 == 0 && !westernInAsianFont) return;
  ascii("{");
  word("*");
  word("zpjfmt");
  if (exactOffset) word("zpjoffset", std::bit_cast<std::int32_t>(f.offset));
  if (!exactSize) word("zpjsize", std::bit_cast<std::int32_t>(f.size));
  if (fullColour) word("zpjcolour", f.fontColour);
  if (f.attribute3 != 0) word("zpjattribthree", f.attribute3);
  if (f.attribute4 != 0) word("zpjattribfour", f.attribute4);
  if (westernInAsianFont) word("zpjwestern");
  ascii("}");
}

void Writer::writeText(automation::BStrView text, std::uint32_t codePage) {
  for (const char16_t c : text) writeUnit(c, codePage);
}

void Writer::writeUnit(char16_t c, std::uint32_t codePage) {
  if (c == u'{' || c == u'}') {
    out_ += u'\\';
    out_ += c;
    delimit_ = false;
    return;
  }
  // A backslash is written as \u92 and not as "\\": removing "\par" from "\\par" would leave a
  // control word behind.
  if (c >= 0x20 && c < 0x7F && c != u'\\') {
    literal(c);
    return;
  }
  if (c >= 0x80 && !isSurrogate(c)) {
    if (const std::string* bytes = bytesOf(c, codePage); bytes != nullptr) {
      static constexpr char16_t hex[] = u"0123456789abcdef";
      for (const char b : *bytes) {
        const auto v = static_cast<std::uint8_t>(b);
        out_ += u"\\'";
        out_ += hex[v >> 4];
        out_ += hex[v & 0xF];
      }
      delimit_ = false;
      return;
    }
  }
  word("u", static_cast<std::int16_t>(c));
  ascii("?");
}

const std::string* Writer::bytesOf(char16_t c, std::uint32_t codePage) {
  const std::uint64_t key = (static_cast<std::uint64_t>(codePage) << 16) | c;
  auto [it, added] = encodings_.try_emplace(key);
  if (added) {
    const automation::BStr one(1, c);
    if (codePage == 0 || !codePages_.supports(codePage)) {
      // the reader takes such bytes as Latin-1
      if (c <= 0xFF) it->second.push_back(static_cast<char>(c));
    } else if (std::string bytes; codePages_.tryEncode(codePage, one, bytes) && !bytes.empty() &&
                                  codePages_.decode(codePage, bytes) == one) {
      it->second = std::move(bytes);
    }
  }
  return it->second.empty() ? nullptr : &it->second;
}

void Writer::word(std::string_view name) {
  out_ += u'\\';
  for (const char c : name) out_ += static_cast<char16_t>(c);
  delimit_ = true;
}

void Writer::word(std::string_view name, std::int64_t parameter) {
  word(name);
  for (const char c : std::to_string(parameter)) out_ += static_cast<char16_t>(c);
  delimit_ = true;
}

void Writer::literal(char16_t c) {
  if (delimit_) out_ += u' ';
  out_ += c;
  delimit_ = false;
}

void Writer::ascii(std::string_view text) {
  for (const char c : text) out_ += static_cast<char16_t>(c);
  delimit_ = false;
}

}  // namespace zeltapj::richtext::rtf
