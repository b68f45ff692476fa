// Win32MessageBox: a message box through MessageBoxW, with VB's style and result values.
#pragma once

#include <cstdint>

#include "automation/BStr.h"

namespace zeltapj::platform::win32 {

// Shows the box owned by the active window of the thread and returns the button chosen
// (vbOK 1 ... vbNo 7, which are MessageBoxW's own values, as VB's style values are its flags).
// A box that cannot be shown raises automation::Error 5 rather than answering for the user.
[[nodiscard]] std::int32_t showMessageBox(automation::BStrView prompt, automation::BStrView title,
                                          std::int32_t vbStyle);

}  // namespace zeltapj::platform::win32
