// IniProfileProperty: what reading any bytes as an INI profile file must keep.
#pragma once

#include "automation/BStr.h"
#include "platform/IniProfileReader.h"
#include "platform/fakes/FakeCodePages.h"
#include "platform/fakes/FakeFileReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeltapj::platform {

namespace ini_property {

constexpr automation::BStrView kFile = u"job.ini";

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

// The other case of every letter this table knows, kept apart from the reader's own folding
// so that a fault there shows: ASCII, Latin-1, Greek and Cyrillic letters.
inline automation::BStr otherCase(automation::BStrView name) {
  automation::BStr out(name);
  for (char16_t& c : out) {
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) ||
        (c >= 0x430 && c <= 0x44F)) {
      c = static_cast<char16_t>(c - 0x20);
    } else if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
               (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F)) {
      c = static_cast<char16_t>(c + 0x20);
    }
  }
  return out;
}

struct Read {
  automation::BStr text;
  std::uint32_t count;
  bool terminated;
};

inline Read read(const IniProfileReader& reader, std::optional<automation::BStrView> section,
                 std::optional<automation::BStrView> key, std::size_t size) {
  std::vector<char16_t> buffer(size, u'#');
  const std::uint32_t n = reader.getPrivateProfileString(section, key, u"\uE000default", buffer, kFile);
  const bool terminated = size == 0 || (n < size && buffer[n] == u'\0');
  return Read{automation::BStr(buffer.data(), std::min<std::size_t>(n, size)), n, terminated};
}

inline std::vector<automation::BStr> namesOf(automation::BStrView list) {
  std::vector<automation::BStr> names;
  for (std::size_t start = 0; start < list.size();) {
    const std::size_t end = list.find(u'\0', start);
    names.emplace_back(list.substr(start, end - start));
    if (end == automation::BStrView::npos) break;
    start = end + 1;
  }
  return names;
}

}  // namespace ini_property

// Empty when reading the file keeps every promise of the profile reader; else the first one
// broken. Nothing read may raise; every value read under a name reads the same under that
// name in another letter case, and cut at a smaller buffer, as its first characters.
[[nodiscard]] inline std::string iniProfileFault(std::string_view file) {
  using namespace ini_property;
  // No name or value has more characters than the file has bytes, and a list adds one zero a
  // name at most, so this buffer holds everything uncut.
  const std::size_t large = 2 * file.size() + 4;
  try {
    auto files = std::make_shared<fakes::FakeFileReader>();
    files->setFile(kFile, std::string(file));
    const IniProfileReader reader(files, std::make_shared<fakes::FakeCodePages>(), 1252);

    const Read sections = read(reader, std::nullopt, std::nullopt, large);
    if (!sections.terminated) return "the section list has no final zero";
    if (sections.count == large - 2) return "the section list was cut in a buffer large enough";
    const std::vector<automation::BStr> sectionNames = namesOf(sections.text);
    for (std::size_t s = 0; s < std::min<std::size_t>(sectionNames.size(), 16); ++s) {
      const automation::BStr& section = sectionNames[s];
      const Read keys = read(reader, section, std::nullopt, large);
      if (keys.text != read(reader, otherCase(section), std::nullopt, large).text) {
        return "the keys of [" + show(section) + "] differ under [" + show(otherCase(section)) + "]";
      }
      const std::vector<automation::BStr> keyNames = namesOf(keys.text);
      for (std::size_t k = 0; k < std::min<std::size_t>(keyNames.size(), 32); ++k) {
        const automation::BStr& key = keyNames[k];
        const Read value = read(reader, section, key, large);
        if (!value.terminated) return "the value of " + show(key) + " has no terminating zero";
        const Read again = read(reader, otherCase(section), otherCase(key), large);
        if (again.text != value.text) {
          return "[" + show(section) + "] " + show(key) + " reads \"" + show(value.text) + "\" but [" +
                 show(otherCase(section)) + "] " + show(otherCase(key)) + " reads \"" + show(again.text) + "\"";
        }
        const std::size_t small = value.text.size() / 2 + 1;
        const Read cut = read(reader, section, key, small);
        if (!cut.terminated || cut.text != value.text.substr(0, small - 1)) {
          return "[" + show(section) + "] " + show(key) + " cut at " + std::to_string(small) + " reads \"" +
                 show(cut.text) + "\"";
        }
      }
    }
  } catch (const std::exception& e) {
    return std::string("reading raised: ") + e.what();
  } catch (...) {
    return "reading raised";
  }
  return {};
}

}  // namespace zeltapj::platform
