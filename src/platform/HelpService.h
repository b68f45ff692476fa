// HelpService: opens the component's help file, as the F1 key does in the active window.
#pragma once

#include "automation/BStr.h"

namespace zeltapj::platform {

class HelpService {
 public:
  virtual ~HelpService() = default;
  // Shows the contents of the help file (a full path).
  virtual void showHelp(automation::BStrView helpFile) = 0;
};

}  // namespace zeltapj::platform
