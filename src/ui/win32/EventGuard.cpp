// Failures of window events shown to the user as VB shows a run-time error, then forgotten.
#include "ui/win32/EventGuard.h"

#include "automation/Error.h"

#include <exception>
#include <string>

namespace zeltapj::ui::win32 {

namespace {

void show(HWND owner, const std::u16string& text) noexcept {
  // A failing message box leaves nothing else to tell the user with.
  (void)MessageBoxW(owner, reinterpret_cast<const wchar_t*>(text.c_str()), L"ZeltaPj",
                    MB_OK | MB_ICONEXCLAMATION | MB_SETFOREGROUND);
}

}  // namespace

bool runGuarded(HWND owner, const std::function<void()>& event) noexcept {
  try {
    event();
    return true;
  } catch (const automation::Error& e) {
    try {
      show(owner, u"Run-time error '" + automation::fromUtf8(std::to_string(e.number())) + u"':\n\n" +
                      automation::BStr(e.description()));
    } catch (...) {
      show(owner, u"Run-time error");
    }
  } catch (const std::exception& e) {
    try {
      show(owner, u"Unexpected failure:\n\n" + automation::fromUtf8(e.what()));
    } catch (...) {
      show(owner, u"Unexpected failure");
    }
  } catch (...) {
    show(owner, u"Unexpected failure");
  }
  return false;
}

}  // namespace zeltapj::ui::win32
