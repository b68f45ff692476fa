// Win32ProfileReader: ProfileReader through Windows' own GetPrivateProfileStringW.
#pragma once

#include "platform/ProfileReader.h"

namespace zeltapj::platform::win32 {

// Windows looks for a file name without a folder in its own folder, while the component looks
// a job file up in the current folder before reading it; such a name is read from the current
// folder here too, so that the file found is the file read.
class Win32ProfileReader final : public ProfileReader {
 public:
  std::uint32_t getPrivateProfileString(std::optional<automation::BStrView> section,
                                        std::optional<automation::BStrView> key, automation::BStrView defaultValue,
                                        std::span<char16_t> buffer, automation::BStrView fileName) const override;
};

}  // namespace zeltapj::platform::win32
