// Reading a job file's values, counts and lists.
#include "host/JobFile.h"

#include "automation/Conversions.h"
#include "automation/Variant.h"

#include <string>

namespace zeltapj::host {

using automation::BStr;
using automation::BStrView;

BStr ReadINIString(const platform::ProfileReader& profiles, BStrView fileName, BStrView section, BStrView key) {
  constexpr std::size_t kInitialSize = 500;
  constexpr std::size_t kGrowth = 10;
  std::vector<char16_t> buffer(kInitialSize, u'\0');
  for (;;) {
    const std::uint32_t copied = profiles.getPrivateProfileString(section, key, u"", buffer, fileName);
    // The reader cuts a value to the buffer's size less one; a value that fills it up to the
    // last two places may have been cut.
    if (copied < buffer.size() - 2) return BStr(buffer.data(), copied);
    buffer.assign(buffer.size() + kGrowth, u'\0');
  }
}

BStr JobFile::value(BStrView section, BStrView key) const { return ReadINIString(profiles_, fileName_, section, key); }

std::int32_t JobFile::fileCount(BStrView section) const {
  // Only the plain decimal number at the start counts: "&H1" or "1e1" are no counts of 1 or 10.
  return automation::cLng(automation::Variant(automation::leadingDecimal(value(section, kFileCount))));
}

std::vector<BStr> JobFile::files(BStrView section, std::int32_t count) const {
  std::vector<BStr> files;
  for (std::int64_t i = 1; i <= count; ++i) {
    const std::string number = std::to_string(i);
    BStr entry = value(section, BStr(kFilePrefix) + BStr(number.begin(), number.end()));
    if (!entry.empty()) files.push_back(std::move(entry));
  }
  return files;
}

}  // namespace zeltapj::host
