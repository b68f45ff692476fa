// SettingsDocument: parsing a settings file into lines and changing one value at a time.
#include "platform/SettingsDocument.h"

#include "platform/SettingNames.h"
#include "platform/SettingsEscaping.h"

#include <algorithm>

namespace zeltapj::platform {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kNewFileComment =
    "; ZeltaPj settings. Escapes: \\\\ \\n \\r \\t, \\s for an outer space, "
    "\\= \\[ \\] \\; \\#, \\xHH, \\uHHHH.";

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The position of the first c not preceded by an escaping backslash, or npos.
std::size_t findUnescaped(std::string_view s, char c) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\') {
      ++i;
    } else if (s[i] == c) {
      return i;
    }
  }
  return std::string_view::npos;
}

std::string headerLine(automation::BStrView section) {
  std::string line(1, '[');
  line += escapeSettingText(section);
  line += ']';
  return line;
}

std::string entryLine(automation::BStrView key, automation::BStrView value) {
  return escapeSettingText(key) + "=" + escapeSettingText(value);
}

}  // namespace

SettingsDocument SettingsDocument::parse(std::string_view text) {
  SettingsDocument doc;
  if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
    text.remove_prefix(kUtf8Bom.size());
    doc.byteOrderMark_ = true;
  }
  std::optional<automation::BStr> section;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Every CR before the LF belongs to the line end: a file converted to CRLF twice ends its
    // lines in CR CR LF, and a CR kept in the line would come back as the line end next time.
    while (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);

    Line line{Kind::Damaged, std::string(raw), {}, {}, {}};
    const std::string_view body = trimmed(raw);
    if (body.empty() || body.front() == ';' || body.front() == '#') {
      line.kind = Kind::Comment;
    } else if (body.front() == '[') {
      const std::size_t close = findUnescaped(body, ']');
      std::optional<automation::BStr> name;
      if (close != std::string_view::npos && trimmed(body.substr(close + 1)).empty()) {
        name = unescapeSettingText(body.substr(1, close - 1));
      }
      section = name;  // a damaged header hides its entries rather than misfiling them
      if (name) {
        line.kind = Kind::Section;
        line.section = *name;
      }
    } else if (const std::size_t equals = findUnescaped(body, '='); section && equals != std::string_view::npos) {
      auto key = unescapeSettingText(body.substr(0, equals));
      auto value = unescapeSettingText(body.substr(equals + 1));
      if (key && value) {
        line.kind = Kind::Entry;
        line.section = *section;
        line.key = std::move(*key);
        line.value = std::move(*value);
      }
    }
    doc.lines_.push_back(std::move(line));
  }
  return doc;
}

std::optional<automation::BStr> SettingsDocument::get(automation::BStrView section,
                                                      automation::BStrView key) const {
  for (const Line& line : lines_) {
    if (line.kind == Kind::Entry && sameSettingName(line.section, section) && sameSettingName(line.key, key))
      return line.value;
  }
  return std::nullopt;
}

void SettingsDocument::set(automation::BStrView section, automation::BStrView key,
                           automation::BStrView value) {
  for (Line& line : lines_) {
    if (line.kind == Kind::Entry && sameSettingName(line.section, section) && sameSettingName(line.key, key)) {
      line.raw = entryLine(line.key, value);  // the key keeps the spelling it was first written with
      line.value = value;
      return;
    }
  }
  Line entry{Kind::Entry, entryLine(key, value), automation::BStr(section), automation::BStr(key),
             automation::BStr(value)};

  const auto header = std::find_if(lines_.begin(), lines_.end(), [&](const Line& line) {
    return line.kind == Kind::Section && sameSettingName(line.section, section);
  });
  if (header != lines_.end()) {
    // After the block's last entry, so that trailing comments stay where they were.
    auto insertAt = header + 1;
    for (auto it = header + 1; it != lines_.end() && it->kind != Kind::Section; ++it) {
      if (it->kind == Kind::Entry) insertAt = it + 1;
      if (it->kind == Kind::Damaged && trimmed(it->raw).substr(0, 1) == "[") break;
    }
    lines_.insert(insertAt, std::move(entry));
    return;
  }
  if (lines_.empty()) {
    lines_.push_back(Line{Kind::Comment, std::string(kNewFileComment), {}, {}, {}});
  } else if (!trimmed(lines_.back().raw).empty()) {
    lines_.push_back(Line{Kind::Comment, {}, {}, {}, {}});
  }
  lines_.push_back(Line{Kind::Section, headerLine(section), automation::BStr(section), {}, {}});
  lines_.push_back(std::move(entry));
}

std::string SettingsDocument::text() const {
  std::string out(byteOrderMark_ ? kUtf8Bom : std::string_view());
  for (const Line& line : lines_) {
    out += line.raw;
    out += '\n';
  }
  return out;
}

std::size_t SettingsDocument::damagedLineCount() const {
  return static_cast<std::size_t>(
      std::count_if(lines_.begin(), lines_.end(), [](const Line& line) { return line.kind == Kind::Damaged; }));
}

}  // namespace zeltapj::platform
