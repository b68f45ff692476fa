// MessageBoxW for the component's message boxes.
#include "platform/win32/Win32MessageBox.h"

#include <windows.h>

#include "automation/Error.h"
#include "platform/win32/WideText.h"

namespace zeltapj::platform::win32 {

// Passes the style bits through unchanged and blocks until the user answers; the converted strings
// are temporaries that live until MessageBoxW returns.
std::int32_t showMessageBox(automation::BStrView prompt, automation::BStrView title, std::int32_t vbStyle) {
  const int answer = MessageBoxW(GetActiveWindow(), wide(prompt).c_str(), wide(title).c_str(),
                                 static_cast<UINT>(vbStyle));
  // Button numbers start at 1, so 0 can only mean failure.
  if (answer == 0) throw automation::Error(automation::errc::InvalidProcedureCall);
  return answer;
}

}  // namespace zeltapj::platform::win32
