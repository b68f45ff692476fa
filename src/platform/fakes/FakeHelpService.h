// FakeHelpService: records each help file asked for instead of opening it.
#pragma once

#include "platform/InProcessHelpService.h"

namespace zeltapj::platform::fakes {

using FakeHelpService = InProcessHelpService;

}  // namespace zeltapj::platform::fakes
