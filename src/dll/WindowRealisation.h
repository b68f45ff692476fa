// WindowRealisation: the realisation the DLL's desktops stand on — Win32 windows where someone
// can see them, with the rich-text boxes in their own windows, else forms as state only.
#pragma once

#include "ui/Realisation.h"

#include <memory>

namespace zeltapj::dll {

[[nodiscard]] std::shared_ptr<ui::Realisation> makeRealisation();

}  // namespace zeltapj::dll
