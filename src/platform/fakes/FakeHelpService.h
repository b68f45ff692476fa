// FakeHelpService: records each help file asked for instead of opening it.
#pragma once

#include "automation/BStr.h"
#include "platform/HelpService.h"

#include <vector>

namespace zeltapj::platform::fakes {

struct FakeHelpService : HelpService {
  std::vector<automation::BStr> shown;

  void showHelp(automation::BStrView helpFile) override { shown.emplace_back(helpFile); }
};

}  // namespace zeltapj::platform::fakes
