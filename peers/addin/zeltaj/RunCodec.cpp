// Runs to tag text and back.
#include "addin/zeltaj/RunCodec.h"

#include "automation/Error.h"
#include "automation/BStr.h"

#include <charconv>
#include <optional>
#include <string>

namespace zeltapj::peers::addin::zeltaj {

using automation::BStr;
using automation::BStrView;
using powerpoint::presentation::RunFormat;
using powerpoint::presentation::RunKind;
using powerpoint::presentation::TextRun;
using powerpoint::presentation::Typeface;

namespace {

// Writes runs as one line of text and reads them back, field by field in a fixed order. encodeRuns
// turns each attribute into text and escapes it, so the separators left in the line are real ones;
// decodeRuns can therefore split first and unescape afterwards. Anything that does not fit the
// form ends in malformed, so no half-read runs are returned. The field order and this count bind
// both directions: a change to one must be made in the other, and lines already kept in tags
// follow the old order.
constexpr std::size_t kFieldCount = 17;

[[noreturn]] void malformed() {
  throw automation::Error(13, u"The kept source segment of this paragraph cannot be read.");
}

// Writes the highest digit first: 0x0B with two digits shifts by 4, then by 0, and gives "0B".
void appendHex(BStr& out, unsigned value, int digits) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

// Whether the tags part can hold the character as it stands in an attribute: XML 1.0 has no
// place for most controls, U+FFFE, U+FFFF or a lone surrogate, and a reader turns a raw tab or
// line end in an attribute into a space.
bool keptAsItStands(BStrView field, std::size_t i) {
  const char16_t c = field[i];
  if (c < 0x20 || c == 0xFFFE || c == 0xFFFF) return false;
  // Each half of a surrogate pair is judged by its neighbour, so a complete pair passes as two
  // kept units and a half without its partner is escaped.
  if (c >= 0xD800 && c <= 0xDBFF) return i + 1 < field.size() && field[i + 1] >= 0xDC00 && field[i + 1] <= 0xDFFF;
  if (c >= 0xDC00 && c <= 0xDFFF) return i > 0 && field[i - 1] >= 0xD800 && field[i - 1] <= 0xDBFF;
  return true;
}

// "%" and the separators as %25, %7C, %3B; characters a tag cannot hold as %HH below U+0100,
// else %uHHHH (a line break's vertical tab is %0B).
void escapeInto(BStr& out, BStrView field) {
  for (std::size_t i = 0; i < field.size(); ++i) {
    const char16_t c = field[i];
    // "%" has to be escaped as well, or a literal "%7C" in the text would come back as "|".
    if (c == u'%' || c == u'|' || c == u';' || (c < 0x100 && !keptAsItStands(field, i))) {
      out += u'%';
      appendHex(out, c, 2);
    } else if (!keptAsItStands(field, i)) {
      out += u"%u";
      appendHex(out, c, 4);
    } else {
      out += c;
    }
  }
}

int hexValue(BStrView digits) {
  int value = 0;
  for (const char16_t d : digits) {
    // Only the capital digits that appendHex writes are accepted.
    const int v = d >= u'0' && d <= u'9' ? d - u'0' : d >= u'A' && d <= u'F' ? d - u'A' + 10 : -1;
    if (v < 0) malformed();
    value = value * 16 + v;
  }
  return value;
}

BStr unescape(BStrView field) {
  BStr out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != u'%') {
      out += field[i];
      continue;
    }
    // "u" is no hex digit, so it tells the four-digit form from the two-digit one without doubt.
    const bool wide = i + 1 < field.size() && field[i + 1] == u'u';
    const std::size_t digits = wide ? 4 : 2;
    const std::size_t from = i + (wide ? 2 : 1);
    if (from + digits > field.size()) malformed();
    out += static_cast<char16_t>(hexValue(field.substr(from, digits)));
    // Stops on the last digit because the loop adds one: for "%7C" at 0, from is 1, i becomes 2,
    // and reading goes on at 3.
    i = from + digits - 1;
  }
  return out;
}

BStr ascii(const std::string& text) { return BStr(text.begin(), text.end()); }

template <typename Number>
BStr number(const std::optional<Number>& value) {
  if (!value) return {};
  char buffer[32];
  // std::to_chars ignores the locale and writes a float in the shortest form that reads back as
  // the same value, so a size or offset survives the round trip exactly.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, *value);
  return ascii(std::string(buffer, result.ptr));
}

BStr flag(const std::optional<bool>& value) { return value ? BStr(*value ? u"1" : u"0") : BStr(); }

template <typename Number>
std::optional<Number> readNumber(BStrView field) {
  if (field.empty()) return std::nullopt;
  std::string text;
  for (const char16_t c : field) {
    // Checked before the cast, which would cut a wider character down to a byte that might pass
    // for a digit.
    if (c > 0x7F) malformed();
    text += static_cast<char>(c);
  }
  Number value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole field must be used up: "12x" stops at the "x" and is refused, not read as 12.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) malformed();
  return value;
}

std::optional<bool> readFlag(BStrView field) {
  if (field.empty()) return std::nullopt;
  if (field == u"1") return true;
  if (field == u"0") return false;
  malformed();
}

// Empty parts are kept, since an unset attribute is an empty field and the later ones must not
// move up: "T|a||1" gives four parts. An empty text gives one empty part.
std::vector<BStrView> split(BStrView text, char16_t separator) {
  std::vector<BStrView> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == BStrView::npos ? BStrView::npos : end - start));
    if (end == BStrView::npos) return parts;
    start = end + 1;
  }
}

// The character set alone decides whether the font is set, so a font with an empty name stays
// apart from no font.
std::optional<Typeface> readTypeface(BStrView name, BStrView charset) {
  const std::optional<std::int16_t> set = readNumber<std::int16_t>(charset);
  if (!set) return std::nullopt;
  return Typeface{unescape(name), *set};
}

}  // namespace

BStr encodeRuns(const std::vector<TextRun>& runs) {
  BStr out;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const TextRun& run = runs[r];
    const RunFormat& f = run.format;
    if (r > 0) out += u';';
    // decodeRuns reads these by position, from 0 for the kind to 16 for the XML.
    const BStr fields[kFieldCount] = {
        run.kind == RunKind::Text ? u"T" : run.kind == RunKind::LineBreak ? u"B" : u"F",
        run.text,
        flag(f.bold),
        flag(f.italic),
        flag(f.underline),
        flag(f.emboss),
        flag(f.shadow),
        number(f.attribute4),
        number(f.attribute3),
        number(f.offset),
        number(f.colour),
        f.asianFont ? f.asianFont->name : BStr(),
        f.asianFont ? number(std::optional<std::int16_t>(f.asianFont->charset)) : BStr(),
        f.westernFont ? f.westernFont->name : BStr(),
        f.westernFont ? number(std::optional<std::int16_t>(f.westernFont->charset)) : BStr(),
        number(f.size),
        automation::fromUtf8(run.sourceXml),
    };
    for (std::size_t i = 0; i < kFieldCount; ++i) {
      if (i > 0) out += u'|';
      escapeInto(out, fields[i]);
    }
  }
  return out;
}

std::vector<TextRun> decodeRuns(BStrView text) {
  std::vector<TextRun> runs;
  // An empty list of runs encodes to an empty text; without this line split would return one empty
  // record, and the field count would refuse it.
  if (text.empty()) return runs;
  for (const BStrView record : split(text, u';')) {
    const std::vector<BStrView> fields = split(record, u'|');
    if (fields.size() != kFieldCount) malformed();
    TextRun run;
    if (fields[0] == u"T") run.kind = RunKind::Text;
    else if (fields[0] == u"B") run.kind = RunKind::LineBreak;
    else if (fields[0] == u"F") run.kind = RunKind::Field;
    else malformed();
    run.text = unescape(fields[1]);
    RunFormat& f = run.format;
    f.bold = readFlag(fields[2]);
    f.italic = readFlag(fields[3]);
    f.underline = readFlag(fields[4]);
    f.emboss = readFlag(fields[5]);
    f.shadow = readFlag(fields[6]);
    f.attribute4 = readNumber<std::int32_t>(fields[7]);
    f.attribute3 = readNumber<std::int32_t>(fields[8]);
    f.offset = readNumber<float>(fields[9]);
    f.colour = readNumber<std::int32_t>(fields[10]);
    f.asianFont = readTypeface(fields[11], fields[12]);
    f.westernFont = readTypeface(fields[13], fields[14]);
    f.size = readNumber<float>(fields[15]);
    run.sourceXml = automation::toUtf8(unescape(fields[16]));
    runs.push_back(std::move(run));
  }
  return runs;
}

}  // namespace zeltapj::peers::addin::zeltaj
