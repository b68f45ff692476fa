// FileSystem: the few questions the component asks about files and its own folder.
#pragma once

#include "automation/BStr.h"

namespace zeltapj::platform {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Whether path names a normal file: a regular file that is not hidden (as VB's Dir$ with
  // vbNormal finds it). Folders, devices and hidden files are not normal files.
  [[nodiscard]] virtual bool isNormalFile(automation::BStrView path) const = 0;

  // The folder that holds the component's own file, without a trailing separator.
  [[nodiscard]] virtual automation::BStr componentFolder() const = 0;

  // The separator of the platform's paths.
  [[nodiscard]] virtual char16_t separator() const = 0;

  // folder, a separator and relative, whose '\' separators (the component's texts are written
  // with Windows paths, "Templates\ZeltaJ.ppa") become the platform's. A folder that already
  // ends in a separator (a root) gets no second one.
  [[nodiscard]] automation::BStr joinPath(automation::BStrView folder, automation::BStrView relative) const;
};

}  // namespace zeltapj::platform
