// InProcessHelpService: the help requests of the Linux build, kept for whoever drives it.
#pragma once

#include "automation/BStr.h"
#include "platform/HelpService.h"

#include <vector>

namespace zeltapj::platform {

// The headless platform has no help viewer; each help file asked for is kept in order so that
// a scripted user, a stand-in or a test sees what the component asked for. Tests use it as
// their fake as well (fakes::FakeHelpService).
struct InProcessHelpService final : HelpService {
  std::vector<automation::BStr> shown;

  void showHelp(automation::BStrView helpFile) override { shown.emplace_back(helpFile); }
};

}  // namespace zeltapj::platform
