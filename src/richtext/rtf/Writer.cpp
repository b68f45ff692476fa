// Writer: turns a document into RTF that the reader takes back item for item.
#include "richtext/rtf/Writer.h"

#include "richtext/rtf/FontDirectory.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace zeltapj::richtext::rtf {

namespace {

// What \super and \sub read back as; any other offset is carried exactly as well.
constexpr float superscriptOffset = 30;
constexpr float subscriptOffset = -25;
constexpr double largestParameter = 32767;

// An offset at full size in the half points of \up and \dn (0 where it rounds to none).
std::int64_t baselineHalfPoints(float offset, float size) {
  const double halfPoints = static_cast<double>(offset) / 100.0 * static_cast<double>(size) * 2.0;
  if (!std::isfinite(halfPoints)) return 0;
  return static_cast<std::int64_t>(std::clamp(std::round(halfPoints), -largestParameter, largestParameter));
}

// Whether the reader takes the half points back as exactly this offset.
bool readsBackAs(std::int64_t halfPoints, float offset, float size) {
  return halfPoints != 0 && static_cast<float>(halfPoints) / 2.0f / size * 100.0f == offset;
}

bool isSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Written as it stands: printable ASCII but the characters RTF gives a meaning. A backslash is
// written as \u92 and not as "\\": removing "\par" from "\\par" would leave a control word.
bool isLiteral(char16_t c) { return c >= 0x20 && c < 0x7F && c != u'\\' && c != u'{' && c != u'}'; }

}  // namespace

Writer::Writer(const Document& document, const platform::CodePages& codePages)
    : doc_(document), codePages_(codePages) {
  collect();
  writeHeader();
}

void Writer::collect() {
  uses_.resize(doc_.formats().size());
  const Runs<ItemFormat>& runs = doc_.formatRuns();
  for (std::size_t run = 0; run < runs.runs(); ++run) {
    if (runs.runStart(run) < runs.runEnd(run)) use(runs.runValue(run).formatIndex);
  }
  use(doc_.itemFormat(doc_.length()).formatIndex);
}

void Writer::use(std::int32_t formatIndex) {
  FormatUse& use = uses_[static_cast<std::size_t>(formatIndex)];
  if (use.known) return;
  const Format& format = doc_.formats().at(formatIndex);
  use.western = addFont(format.westernFont);
  use.asian = addFont(format.asianFont);
  const std::int32_t rgb = format.fontColour & 0xFFFFFF;
  auto [it, added] = colourIndices_.try_emplace(rgb, static_cast<std::int32_t>(colours_.size()) + 1);
  if (added) colours_.push_back(rgb);
  use.colourIndex = it->second;
  use.state = stateOf(format, use);
  use.known = true;
}

Writer::FontUse Writer::addFont(const FontSpec& font) {
  auto [it, added] = fontNumbers_.try_emplace(font);
  if (added) {
    FontEntry entry;
    entry.charset = font.charset;
    entry.hasCharset = true;
    it->second.number = static_cast<std::int32_t>(fonts_.size());
    it->second.codePage = codePageOfFont(&entry, 1252);
    it->second.asianCharset = marksAsianText(font.charset);
    fonts_.push_back(font);
  }
  return it->second;
}

void Writer::writeHeader() {
  ascii("{");
  word("fonttbl");
  for (std::size_t n = 0; n < fonts_.size(); ++n) {
    const FontSpec& font = fonts_[n];
    ascii("{");
    word("f", static_cast<std::int64_t>(n));
    word("fnil");
    word("fcharset", font.charset);
    out_ += u' ';  // the name may begin with a digit or a space of its own
    delimit_ = false;
    writeFontName(font.name, fontNumbers_.at(font).codePage);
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

void Writer::writeFontName(automation::BStrView name, std::uint32_t codePage) {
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
  stateWritten_ = false;
  const Runs<ItemFormat>& runs = doc_.formatRuns();
  bool first = true;
  ItemFormat last;
  for (std::size_t run = 0; run < runs.runs(); ++run) {
    const std::size_t start = runs.runStart(run);
    const std::size_t end = runs.runEnd(run);
    if (start == end) continue;
    const ItemFormat format = runs.runValue(run);
    // A run between two of one format (a word in another font), or one that differs from the
    // next only in its mode (a Japanese word before Western text), is written as a group,
    // whose end takes the reader to the next run's format without a word.
    bool grouped = false;
    if (run + 1 < runs.runs()) {
      const ItemFormat next = runs.runValue(run + 1);
      if (!first && next == last) {
        grouped = true;
      } else if (!first && next.formatIndex == format.formatIndex) {
        writeFormat(next);
        last = next;
        grouped = true;
      }
    }
    const State outer = state_;
    if (grouped) ascii("{");
    writeFormat(format);
    const FormatUse& use = uses_[static_cast<std::size_t>(format.formatIndex)];
    const std::uint32_t codePage = format.asianText ? use.asian.codePage : use.western.codePage;
    doc_.forEachUnitPiece(start, end - start, [&](const char16_t* units, std::size_t count) {
      writeUnits(units, count, codePage);
    });
    if (grouped) {
      ascii("}");
      state_ = outer;
    } else {
      last = format;
    }
    first = false;
  }
  // The end mark closes the last paragraph with a \par, as other writers end their RTF; the
  // reader takes that \par for the end mark again.
  const ItemFormat endMark = doc_.itemFormat(doc_.length());
  if (first || !(endMark == last)) writeFormat(endMark);
  word("par");
  ascii("\r\n}");
  return std::move(out_);
}

Writer::State Writer::stateOf(ItemFormat item) const {
  const FormatUse& use = uses_[static_cast<std::size_t>(item.formatIndex)];
  State s = use.state;
  s.doubleByte = item.asianText;
  s.extension.westernText = !item.asianText && use.western.asianCharset;
  return s;
}

Writer::State Writer::stateOf(const Format& f, const FormatUse& use) {
  State s;
  s.bold = f.bold;
  s.italic = f.italic;
  s.underline = f.underline;
  s.emboss = f.emboss;
  s.shadow = f.shadow;
  s.strike = f.strikethrough;
  const int direction = f.offset > 0 ? 1 : f.offset < 0 ? -1 : 0;
  if (f.reducedScript) {
    s.script = direction;
  } else if (direction != 0) {
    s.baselineHalfPoints = baselineHalfPoints(f.offset, f.size);
  }
  s.colourIndex = use.colourIndex;
  const double halfPoints = static_cast<double>(f.size) * 2;
  s.halfPoints = std::isfinite(halfPoints) ? static_cast<std::int64_t>(std::clamp(std::round(halfPoints), 1.0, 32767.0)) : 24;
  // The Western font is the run's font; the Asian one its double-byte font. Text is written
  // in the mode of its flag, and so in the code page of the font that flag selects.
  s.western = use.western.number;
  s.asian = use.asian.number;
  Extension& e = s.extension;
  if (f.reducedScript) {
    e.exactOffset = !((f.offset > 0 && f.offset == superscriptOffset) || (f.offset < 0 && f.offset == subscriptOffset));
  } else {
    e.exactOffset = f.offset != 0 && !readsBackAs(s.baselineHalfPoints, f.offset, f.size);
  }
  if (e.exactOffset) e.offset = f.offset;
  e.exactSize = !(std::isfinite(halfPoints) && halfPoints == std::round(halfPoints) && halfPoints >= 1 &&
                  halfPoints <= 32767);
  if (e.exactSize) e.size = f.size;
  e.fullColour = (static_cast<std::uint32_t>(f.fontColour) & 0xFF000000u) != 0;
  if (e.fullColour) e.colour = f.fontColour;
  e.attribute3 = f.attribute3;
  e.attribute4 = f.attribute4;
  return s;
}

void Writer::writeFormat(ItemFormat item) {
  const State target = stateOf(item);
  State& s = state_;
  // Our words hold until \plain: where they must be taken back, the format starts afresh.
  if (!stateWritten_ || (s.extension.any() && !(s.extension == target.extension))) {
    word("plain");
    s = State{};
    stateWritten_ = true;
  }
  toggle("b", target.bold, s.bold);
  toggle("i", target.italic, s.italic);
  if (target.underline != s.underline) word(target.underline ? "ul" : "ulnone");
  s.underline = target.underline;
  toggle("embo", target.emboss, s.emboss);
  toggle("shad", target.shadow, s.shadow);
  toggle("strike", target.strike, s.strike);
  // \nosupersub ends both kinds of offset and our exact one; what stays is stated again.
  if ((s.script != 0 && target.script == 0) || (s.baselineHalfPoints != 0 && target.baselineHalfPoints == 0)) {
    word("nosupersub");
    s.script = 0;
    s.baselineHalfPoints = 0;
    s.extension.exactOffset = false;
    s.extension.offset = 0;
  }
  if (target.script != s.script) word(target.script > 0 ? "super" : "sub");
  s.script = target.script;
  if (target.baselineHalfPoints != s.baselineHalfPoints) {
    const std::int64_t halfPoints = target.baselineHalfPoints;
    word(halfPoints > 0 ? "up" : "dn", halfPoints > 0 ? halfPoints : -halfPoints);
  }
  s.baselineHalfPoints = target.baselineHalfPoints;
  if (target.colourIndex != s.colourIndex) word("cf", target.colourIndex);
  s.colourIndex = target.colourIndex;
  if (target.halfPoints != s.halfPoints) word("fs", target.halfPoints);
  s.halfPoints = target.halfPoints;

  // \f sets the Western font outside \dbch, and the Asian one too when its character set is
  // Asian; \af in \dbch sets the Asian font alone.
  if (target.western != s.western) {
    if (s.doubleByte) word("loch");
    s.doubleByte = false;
    word("f", target.western);
    s.western = target.western;
    if (marksAsianText(fonts_[static_cast<std::size_t>(target.western)].charset)) s.asian = target.western;
  }
  if (target.asian != s.asian) {
    if (!s.doubleByte) word("dbch");
    s.doubleByte = true;
    word("af", target.asian);
    s.asian = target.asian;
  }
  if (target.doubleByte != s.doubleByte) word(target.doubleByte ? "dbch" : "loch");
  s.doubleByte = target.doubleByte;

  const Extension& e = target.extension;
  if (!e.any() || e == s.extension) return;
  ascii("{");
  word("*");
  word("zpjfmt");
  if (e.exactOffset) word("zpjoffset", std::bit_cast<std::int32_t>(e.offset));
  if (e.exactSize) word("zpjsize", std::bit_cast<std::int32_t>(e.size));
  if (e.fullColour) word("zpjcolour", e.colour);
  if (e.attribute3 != 0) word("zpjattribthree", e.attribute3);
  if (e.attribute4 != 0) word("zpjattribfour", e.attribute4);
  if (e.westernText) word("zpjwestern");
  ascii("}");
  s.extension = e;
}

void Writer::toggle(std::string_view name, bool on, bool& current) {
  if (on == current) return;
  if (on) {
    word(name);
  } else {
    word(name, 0);
  }
  current = on;
}

void Writer::writeUnits(const char16_t* units, std::size_t count, std::uint32_t codePage) {
  for (std::size_t i = 0; i < count;) {
    const char16_t c = units[i];
    if (isLiteral(c)) {
      std::size_t end = i + 1;
      while (end < count && isLiteral(units[end])) ++end;
      if (delimit_) out_ += u' ';
      out_.append(units + i, end - i);
      delimit_ = false;
      i = end;
      continue;
    }
    if (c == kParagraphUnit) {
      word("par");
      ascii("\r\n");  // so that removing "\par" leaves nothing that reads as text
    } else if (c == u'\v') {
      word("line");
    } else if (c == u'\t') {
      word("tab");
    } else {
      writeUnit(c, codePage);
    }
    ++i;
  }
}

void Writer::writeUnit(char16_t c, std::uint32_t codePage) {
  if (c == u'{' || c == u'}') {
    out_ += u'\\';
    out_ += c;
    delimit_ = false;
    return;
  }
  if (isLiteral(c)) {
    if (delimit_) out_ += u' ';
    out_ += c;
    delimit_ = false;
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
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, parameter).ptr;
  for (const char* p = digits; p != end; ++p) out_ += static_cast<char16_t>(*p);
  delimit_ = true;
}

void Writer::ascii(std::string_view text) {
  for (const char c : text) out_ += static_cast<char16_t>(c);
  delimit_ = false;
}

}  // namespace zeltapj::richtext::rtf
