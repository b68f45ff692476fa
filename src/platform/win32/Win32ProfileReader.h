// Win32ProfileReader: INI values through Windows' own GetPrivateProfileStringW.
#pragma once

#include "platform/ProfileReader.h"

namespace zeltapj::platform::win32 {

// The call is handed to Windows as it stands, so the file is read by the system's rules: a
// name without a folder is looked for in the Windows folder, the encoding is Windows' guess.
class Win32ProfileReader final : public ProfileReader {
 public:
  std::uint32_t getPrivateProfileString(std::optional<automation::BStrView> section,
                                        std::optional<automation::BStrView> key, automation::BStrView defaultValue,
                                        std::span<char16_t> buffer, automation::BStrView fileName) const override;
};

}  // namespace zeltapj::platform::win32
