// SettingsProperty: what reading a settings file, writing one value and escaping text must keep.
#pragma once

#include "automation/BStr.h"
#include "platform/SettingNames.h"
#include "platform/SettingsDocument.h"
#include "platform/SettingsEscaping.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeltapj::platform {

namespace settings_property {

inline std::string show(automation::BStrView text) {
  std::string out;
  for (const char16_t c : text) {
    if (c >= 0x20 && c < 0x7F && c != u'\\') {
      out += static_cast<char>(c);
    } else {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
      out += buffer;
    }
  }
  return out;
}

inline std::string showValue(const std::optional<automation::BStr>& value) {
  return value ? "\"" + show(*value) + "\"" : std::string("(none)");
}

inline std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

// Names are kept one spelling per setting: two spellings of one name address one value.
inline std::size_t indexOf(const std::vector<automation::BStr>& names, automation::BStrView name) {
  return static_cast<std::size_t>(
      std::find_if(names.begin(), names.end(), [&](const automation::BStr& n) { return sameSettingName(n, name); }) -
      names.begin());
}

inline void addUnique(std::vector<automation::BStr>& names, automation::BStr name, std::size_t limit) {
  if (names.size() < limit && indexOf(names, name) == names.size()) {
    names.push_back(std::move(name));
  }
}

// Every section and key name the file could hold: whatever lies between a line's first '['
// and its last ']', and every text before an '=', unescaped. A superset is enough (asking for
// a name the file lacks costs nothing), and it keeps this oracle independent of the parser.
struct Names {
  std::vector<automation::BStr> sections{automation::BStr()};
  std::vector<automation::BStr> keys{automation::BStr()};
};

inline Names namesIn(std::string_view text) {
  constexpr std::size_t kSectionLimit = 24;
  constexpr std::size_t kKeyLimit = 64;
  Names names;
  for (const std::string& line : linesOf(text)) {
    const std::size_t open = line.find('[');
    const std::size_t close = line.rfind(']');
    if (open != std::string::npos && close != std::string::npos && close > open) {
      if (auto name = unescapeSettingText(std::string_view(line).substr(open + 1, close - open - 1))) {
        addUnique(names.sections, std::move(*name), kSectionLimit);
      }
    }
    for (std::size_t equals = line.find('='); equals != std::string::npos; equals = line.find('=', equals + 1)) {
      if (auto key = unescapeSettingText(std::string_view(line).substr(0, equals))) {
        addUnique(names.keys, std::move(*key), kKeyLimit);
      }
    }
  }
  return names;
}

using Values = std::vector<std::optional<automation::BStr>>;

inline Values valuesOf(const SettingsDocument& doc, const Names& names) {
  Values values;
  for (const auto& section : names.sections) {
    for (const auto& key : names.keys) values.push_back(doc.get(section, key));
  }
  return values;
}

// Empty when both hold the same value for every pair of names, but the one at `skip`.
inline std::string valueDifference(const Values& before, const Values& after, const Names& names,
                                   std::size_t skip = static_cast<std::size_t>(-1)) {
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (i == skip || before[i] == after[i]) continue;
    const std::size_t s = i / names.keys.size();
    const std::size_t k = i % names.keys.size();
    return "[" + show(names.sections[s]) + "] " + show(names.keys[k]) + ": " + showValue(before[i]) +
           " became " + showValue(after[i]);
  }
  return {};
}

// A text from fuzz bytes: each byte one character, or after a leading 0xFF byte, UTF-16LE
// units (so lone surrogates and characters above U+00FF come in too).
inline automation::BStr textOf(std::string_view bytes) {
  automation::BStr text;
  if (!bytes.empty() && bytes.front() == '\xFF') {
    for (std::size_t i = 1; i + 1 < bytes.size(); i += 2) {
      text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                           (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    return text;
  }
  for (const char c : bytes) text.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
  return text;
}

// A name for the write: a leading 0xFE byte picks one of the names the file holds (so that
// writes also change existing values), anything else is a text of its own.
inline automation::BStr nameOf(std::string_view bytes, const std::vector<automation::BStr>& known) {
  if (bytes.size() >= 2 && bytes.front() == '\xFE') {
    return known[static_cast<unsigned char>(bytes[1]) % known.size()];
  }
  return textOf(bytes);
}

inline std::string escapeFault(automation::BStrView text) {
  const std::string escaped = escapeSettingText(text);
  if (escaped.find_first_of("\r\n") != std::string::npos) return "escaped text breaks the line: " + show(text);
  if (!escaped.empty() && (escaped.front() == ' ' || escaped.front() == '\t' || escaped.back() == ' ' ||
                           escaped.back() == '\t')) {
    return "escaped text has an outer blank a reader trims: " + show(text);
  }
  const auto back = unescapeSettingText(escaped);
  if (!back || *back != text) return "unescaping the escaped " + show(text) + " gives " + showValue(back);
  return {};
}

}  // namespace settings_property

// Empty when the input keeps every promise of the settings file; else the first one broken.
// The input is three length bytes, then that many bytes of section, key and value for one
// write, then the file itself.
[[nodiscard]] inline std::string settingsFault(std::string_view input) {
  using namespace settings_property;
  std::string_view rest = input;
  std::size_t lengths[3] = {0, 0, 0};
  for (std::size_t& length : lengths) {
    if (rest.empty()) break;
    length = static_cast<unsigned char>(rest.front());
    rest.remove_prefix(1);
  }
  std::string_view pieces[3];
  for (std::size_t i = 0; i < 3; ++i) {
    pieces[i] = rest.substr(0, std::min(lengths[i], rest.size()));
    rest.remove_prefix(pieces[i].size());
  }
  const std::string_view file = rest;

  SettingsDocument doc = SettingsDocument::parse(file);
  Names names = namesIn(file);
  const automation::BStr section = nameOf(pieces[0], names.sections);
  const automation::BStr key = nameOf(pieces[1], names.keys);
  const automation::BStr value = textOf(pieces[2]);
  const automation::BStr fileText = textOf(file);
  for (const automation::BStrView text : {automation::BStrView(section), automation::BStrView(key),
                                          automation::BStrView(value), automation::BStrView(fileText)}) {
    if (std::string fault = escapeFault(text); !fault.empty()) return fault;
  }
  addUnique(names.sections, section, static_cast<std::size_t>(-1));
  addUnique(names.keys, key, static_cast<std::size_t>(-1));

  // What was read, written and read again, holds the same values and the same lines.
  const Values before = valuesOf(doc, names);
  const std::string written = doc.text();
  const SettingsDocument reread = SettingsDocument::parse(written);
  if (std::string d = valueDifference(before, valuesOf(reread, names), names); !d.empty()) {
    return "read back: " + d;
  }
  if (reread.text() != written) return "read back: the text differs";
  if (reread.damagedLineCount() != doc.damagedLineCount()) return "read back: another count of damaged lines";

  // One write reads back exactly and leaves every other value, comment and damaged line alone.
  const bool existed = doc.get(section, key).has_value();
  doc.set(section, key, value);
  const std::string changed = doc.text();
  const SettingsDocument afterWrite = SettingsDocument::parse(changed);
  if (afterWrite.get(section, key) != value) {
    return "written [" + show(section) + "] " + show(key) + " = \"" + show(value) + "\" reads back as " +
           showValue(afterWrite.get(section, key));
  }
  const std::size_t target = indexOf(names.sections, section) * names.keys.size() + indexOf(names.keys, key);
  if (std::string d = valueDifference(before, valuesOf(afterWrite, names), names, target); !d.empty()) {
    return "after writing [" + show(section) + "] " + show(key) + ": " + d;
  }
  if (afterWrite.damagedLineCount() != reread.damagedLineCount()) return "after the write: another count of damaged lines";
  // The byte order mark belongs to the file, not to its first line.
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  const bool marked = written.starts_with(kMark);
  if (changed.starts_with(kMark) != marked) return "the write changed the byte order mark";
  const std::vector<std::string> oldLines = linesOf(std::string_view(written).substr(marked ? kMark.size() : 0));
  const std::vector<std::string> newLines = linesOf(std::string_view(changed).substr(marked ? kMark.size() : 0));
  if (existed) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < std::min(oldLines.size(), newLines.size()); ++i) differing += oldLines[i] != newLines[i];
    if (newLines.size() != oldLines.size() || differing > 1) return "changing a value changed other lines";
  } else {
    std::size_t matched = 0;
    for (std::size_t i = 0; i < newLines.size() && matched < oldLines.size(); ++i) matched += newLines[i] == oldLines[matched];
    if (matched != oldLines.size() || newLines.size() > oldLines.size() + 3) return "adding a value lost or moved lines";
  }
  return {};
}

}  // namespace zeltapj::platform
