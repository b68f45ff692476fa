// Win32FileSystem: file attributes and the folder of the module the component is built into.
#pragma once

#include "platform/FileSystem.h"

namespace zeltapj::platform::win32 {

class Win32FileSystem final : public FileSystem {
 public:
  [[nodiscard]] bool isNormalFile(automation::BStrView path) const override;
  // The folder of the DLL (or program) holding this code, not the host's executable.
  [[nodiscard]] automation::BStr componentFolder() const override;
  [[nodiscard]] char16_t separator() const override { return u'\\'; }
};

// The full path of the module holding this code.
[[nodiscard]] automation::BStr componentModulePath();

}  // namespace zeltapj::platform::win32
