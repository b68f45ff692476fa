// JobFile: the lists of presentations and the settings a batch job file names, read key by key
// through the platform's INI profile reader.
#pragma once

#include "automation/BStr.h"
#include "platform/ProfileReader.h"

#include <cstdint>
#include <vector>

namespace zeltapj::host {

// The value of `key` in `section` of the INI file, empty when the file, section or key is
// missing. Starts with room for 500 characters and asks again with 10 more while the reader
// filled all but the last two places, so a value of any length is read whole.
[[nodiscard]] automation::BStr ReadINIString(const platform::ProfileReader& profiles, automation::BStrView fileName,
                                             automation::BStrView section, automation::BStrView key);

// One job file. Section and key names are matched without regard to case, values are taken
// without their surrounding blanks, as the profile reader reads them.
class JobFile {
 public:
  static constexpr automation::BStrView kFileCount = u"FileCount";
  static constexpr automation::BStrView kFilePrefix = u"File";

  // Both must outlive the object.
  JobFile(const platform::ProfileReader& profiles, automation::BStrView fileName)
      : profiles_(profiles), fileName_(fileName) {}

  [[nodiscard]] automation::BStr value(automation::BStrView section, automation::BStrView key) const;

  // "FileCount" of the section: the decimal number at the start of its value, to the nearest
  // integer, halves to even (missing or not a number: 0; "&H2" and "1e3" read 0 and 1; a number
  // beyond 32 bits raises 6).
  [[nodiscard]] std::int32_t fileCount(automation::BStrView section) const;

  // The values of "File1" to "File<count>" of the section in that order, empty ones left out
  // and repeated ones kept; none for a count below 1.
  [[nodiscard]] std::vector<automation::BStr> files(automation::BStrView section, std::int32_t count) const;

 private:
  const platform::ProfileReader& profiles_;
  automation::BStrView fileName_;
};

}  // namespace zeltapj::host
