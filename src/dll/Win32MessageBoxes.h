// Win32MessageBoxes: the component's message boxes shown as real Windows message boxes.
#pragma once

#include "ui/MessageBoxService.h"

namespace zeltapj::dll {

class Win32MessageBoxes final : public ui::MessageBoxService {
 protected:
  ui::MsgBoxResult present(const ui::MessageBox& box) override;
};

}  // namespace zeltapj::dll
