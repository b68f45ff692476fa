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

// Turns runs into one line of text and back, with a field's meaning given by its position alone.
// encodeRuns escapes each field before joining; decodeRuns splits first and unescapes afterwards,
// so separators inside a text cannot break the structure. Both must keep the same field order and
// count, or lines already kept in tags become unreadable. Whatever does not fit the form ends in
// malformed, which raises error 13.
constexpr std::size_t kFieldCount = 17;

[[noreturn]] void malformed() {
  throw automation::Error(13, u"The kept source segment of this paragraph cannot be read.");
}

// "%" is escaped too, so that a literal "%7C" in a text becomes "%257C" and does not come back as
// "|".
void escapeInto(BStr& out, BStrView field) {
  for (const char16_t c : field) {
    if (c == u'%') out += u"%25";
    else if (c == u'|') out += u"%7C";
    else if (c == u';') out += u"%3B";
    else out += c;
  }
}

// One pass from left to right, so "%257C" gives "%7C" and is not unescaped again.
BStr unescape(BStrView field) {
  BStr out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != u'%') {
      out += field[i];
      continue;
    }
    // A "%" at the very end leaves an empty code and is refused, as are lower-case forms such as
    // "%7c".
    const BStrView code = field.substr(i + 1, 2);
    if (code == u"25") out += u'%';
    else if (code == u"7C") out += u'|';
    else if (code == u"3B") out += u';';
    else malformed();
    i += 2;
  }
  return out;
}

BStr ascii(const std::string& text) { return BStr(text.begin(), text.end()); }

template <typename Number>
BStr number(const std::optional<Number>& value) {
  if (!value) return {};
  char buffer[32];
  // to_chars ignores the locale and writes a float in the shortest form that reads back to the
  // same value.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, *value);
  return ascii(std::string(buffer, result.ptr));
}

// Three states: "1" for on, "0" for explicitly off, empty for not set.
BStr flag(const std::optional<bool>& value) { return value ? BStr(*value ? u"1" : u"0") : BStr(); }

template <typename Number>
std::optional<Number> readNumber(BStrView field) {
  if (field.empty()) return std::nullopt;
  std::string text;
  for (const char16_t c : field) {
    // Checked before the cast, which could otherwise turn a character such as U+0131 into the
    // digit 1.
    if (c > 0x7F) malformed();
    text += static_cast<char>(c);
  }
  Number value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole field must be used up, so "12x" is refused rather than read as 12.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) malformed();
  return value;
}

std::optional<bool> readFlag(BStrView field) {
  if (field.empty()) return std::nullopt;
  if (field == u"1") return true;
  if (field == u"0") return false;
  malformed();
}

// Keeps empty parts, which unset attributes need to hold their position: "a||b" gives three parts,
// and an empty text gives one.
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

// The character set decides whether a font is set; without one the name is dropped, while an empty
// name with one still gives a font.
std::optional<Typeface> readTypeface(BStrView name, BStrView charset) {
  const std::optional<std::int16_t> set = readNumber<std::int16_t>(charset);
  if (!set) return std::nullopt;
  return Typeface{unescape(name), *set};
}

}  // namespace

// A bold run "a;b" with nothing else set becomes "T|a%3Bb|1" followed by fourteen bars for the
// unset fields.
BStr encodeRuns(const std::vector<TextRun>& runs) {
  BStr out;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const TextRun& run = runs[r];
    const RunFormat& f = run.format;
    if (r > 0) out += u';';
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
  // Stands for an empty list of runs; split would return one empty record, which fails the field
  // count.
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
