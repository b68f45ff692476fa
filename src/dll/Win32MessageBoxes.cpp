// VB's MsgBox styles are MessageBoxW's flags, and its results the same numbers.
#include "dll/Win32MessageBoxes.h"

#include "platform/win32/Win32MessageBox.h"

namespace zeltapj::dll {

ui::MsgBoxResult Win32MessageBoxes::present(const ui::MessageBox& box) {
  return static_cast<ui::MsgBoxResult>(
      platform::win32::showMessageBox(box.prompt, box.shownTitle(), box.style.toVb()));
}

}  // namespace zeltapj::dll
