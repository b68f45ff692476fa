// SettingsDocument: one application's settings file as lines, read and changed in place.
#pragma once

#include "automation/BStr.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeltapj::platform {

// The file is "[section]" header lines, each followed by "key=value" lines, written with the
// escapes of SettingsEscaping.h; blank lines and lines starting with ';' or '#' are comments.
// A change rewrites only the line it concerns, so comments, order and any line this reader
// cannot make sense of (a bad escape, bytes that are not UTF-8, a key line outside any
// section or under a damaged header) stay in the file exactly as they were: a damaged line
// costs the values on it, never the user's other settings. Such lines are ignored when
// reading. Section and key names compare as SettingNames.h says, without regard to case; a
// name keeps the spelling it was first written with. A key given twice in a section (in any
// spelling): the first one counts and is the one changed.
class SettingsDocument {
 public:
  [[nodiscard]] static SettingsDocument parse(std::string_view text);

  [[nodiscard]] std::optional<automation::BStr> get(automation::BStrView section,
                                                    automation::BStrView key) const;
  void set(automation::BStrView section, automation::BStrView key, automation::BStrView value);

  // The file's text; lines end in LF. A byte order mark the file began with is kept.
  [[nodiscard]] std::string text() const;
  // How many lines the reader could not use (kept, but ignored).
  [[nodiscard]] std::size_t damagedLineCount() const;

 private:
  enum class Kind { Comment, Section, Entry, Damaged };
  struct Line {
    Kind kind;
    std::string raw;
    automation::BStr section;  // the header's name, or the section an entry belongs to
    automation::BStr key;
    automation::BStr value;
  };

  std::vector<Line> lines_;
  // Written back so that what follows the mark reads as it did: without it, a second mark
  // (or text that starts like one) would become the file's mark and change the first line.
  bool byteOrderMark_ = false;
};

}  // namespace zeltapj::platform
