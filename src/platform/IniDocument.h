// IniDocument: the sections and keys of an INI file's text, looked up as Windows' profile reader does.
#pragma once

#include "automation/BStr.h"
#include "platform/SettingNames.h"

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace zeltapj::platform {

// The rules, line by line (a line ends at LF; the CRs before it belong to the line end, so
// CR LF files read as LF files):
// - Blanks (spaces and tabs) around a line, a section name, a key and a value do not count.
// - A line whose first character is ';' is a comment. '#' starts no comment: "#key=1" is the
//   key "#key". A ';' after a value is part of the value ("a=1 ; one" reads "1 ; one"), since
//   Windows strips no comments after values either.
// - "[name]" opens the section name; text after the first ']' does not count. A line that
//   starts with '[' but has no ']' opens a section no name reaches, so its keys are not taken
//   for those of the section above it.
// - "key=value" inside a section: the key is the text before the first '=', the value the
//   text after it. A value in matching double or single quotes loses them ("\" a \"" reads
//   " a "); one pair only, and a lone or mismatched quote stays.
// - A line without '=' inside a section names a key without a value: it is listed among the
//   section's keys, and reading it gives the default. Lines before the first section and
//   blank lines do not count.
// - Names compare without regard to letter case, as setting names do (sameSettingName in
//   SettingNames.h: Latin, Greek, Cyrillic and fullwidth Latin letters). Of two sections of the same name the first is the one read, and of two keys of
//   the same name in it the first: the later ones are never seen, as with Windows.
class IniDocument {
 public:
  struct Entry {
    automation::BStr key;
    std::optional<automation::BStr> value;  // none for a line without '='
  };
  struct Section {
    std::optional<automation::BStr> name;  // none for a header without ']'
    std::vector<Entry> entries;
    // The place in entries of the first entry of each key, so that a lookup in a long list
    // (a job naming thousands of files) does not walk it.
    std::map<automation::BStr, std::size_t, SettingNameLess> firstEntryOfKey;
  };

  [[nodiscard]] static IniDocument parse(automation::BStrView text);

  // The first section of that name, or null.
  [[nodiscard]] const Section* findSection(automation::BStrView name) const;
  // The first entry of that key in the first section of that name, or null.
  [[nodiscard]] const Entry* findEntry(automation::BStrView section, automation::BStrView key) const;

  // Every section name once, as first written, in file order.
  [[nodiscard]] std::vector<automation::BStr> sectionNames() const;
  // Every key name of the section once, as first written, in file order; none for a missing
  // section.
  [[nodiscard]] std::vector<automation::BStr> keyNames(automation::BStrView section) const;

 private:
  std::vector<Section> sections_;
};

}  // namespace zeltapj::platform
