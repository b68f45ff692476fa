// The Win32 realisation: forms' windows made, shown, moved and destroyed as the toolkit says,
// and the modal loop's iterations as the thread's message loop.
#include "ui/win32/Win32Realisation.h"

#include "automation/Error.h"
#include "ui/Desktop.h"
#include "ui/Form.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/WindowClasses.h"

#include <algorithm>

namespace zeltapj::ui::win32 {

Win32Realisation::Win32Realisation() { registerWindowClasses(); }

Win32Realisation::~Win32Realisation() {
  windows_.clear();
  retired_.clear();
  for (auto& [face, font] : fonts_) DeleteObject(font);
  unregisterWindowClasses();
}

bool Win32Realisation::displayAvailable() {
  // A service's window station is not visible: nobody could see or answer a window there.
  USEROBJECTFLAGS flags{};
  if (GetUserObjectInformationW(GetProcessWindowStation(), UOI_FLAGS, &flags, sizeof(flags), nullptr) &&
      (flags.dwFlags & WSF_VISIBLE) == 0) {
    return false;
  }
  // A display driver that draws nowhere has a screen without size.
  return GetSystemMetrics(SM_CXSCREEN) > 0 && GetSystemMetrics(SM_CYSCREEN) > 0;
}

HWND Win32Realisation::windowOf(const Form& form) const {
  const auto at = windows_.find(&form);
  return at == windows_.end() ? nullptr : at->second->handle();
}

HFONT Win32Realisation::fontOf(const std::u16string& face) {
  if (const auto at = fonts_.find(face); at != fonts_.end()) return at->second;
  HDC screen = GetDC(nullptr);
  const int height = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                           reinterpret_cast<const wchar_t*>(face.c_str()));
  if (font == nullptr) font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  fonts_[face] = font;
  return font;
}

void Win32Realisation::formLoaded(Form& form) {
  if (screenSet_) return;
  // The display's own measures, before any design converts pixels to twips.
  HDC screen = GetDC(nullptr);
  const int dpiX = std::max(1, GetDeviceCaps(screen, LOGPIXELSX));
  const int dpiY = std::max(1, GetDeviceCaps(screen, LOGPIXELSY));
  ReleaseDC(nullptr, screen);
  Screen& s = form.desktop().screen();
  s.setTwipsPerPixel(std::max(1, 1440 / dpiX), std::max(1, 1440 / dpiY));
  s.setSizeInPixels(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  screenSet_ = true;
}

void Win32Realisation::formUnloaded(Form& form) {
  const auto at = windows_.find(&form);
  if (at == windows_.end()) return;
  at->second->destroy();
  retired_.push_back(std::move(at->second));
  windows_.erase(at);
  retireWindows();
}

void Win32Realisation::formShown(Form& form) {
  auto& window = windows_[&form];
  if (!window) window = std::make_unique<FormWindow>(*this, form);
  window->show();
}

void Win32Realisation::formHidden(Form& form) {
  if (const auto at = windows_.find(&form); at != windows_.end()) at->second->hide();
}

void Win32Realisation::formMoved(Form& form) {
  if (const auto at = windows_.find(&form); at != windows_.end()) at->second->place();
}

void Win32Realisation::invalidate(Control& control) {
  if (const auto at = windows_.find(&control.form()); at != windows_.end()) at->second->update(control);
}

void Win32Realisation::afterEvent(Desktop&) {
  for (auto& [form, window] : windows_) window->sync();
  retireWindows();
}

void Win32Realisation::retireWindows() {
  if (eventDepth == 0) retired_.clear();
}

void Win32Realisation::runOneIteration(Desktop& desktop) {
  if (!displayAvailable()) {
    throw automation::Error(automation::errc::ActionNotSupported, u"Dialog windows are not available in this build.");
  }
  afterEvent(desktop);
  // A timer of the toolkit that falls due wakes the loop: the desktop fires it on return.
  UINT_PTR timer = 0;
  if (const auto due = desktop.msUntilNextTimer()) {
    timer = SetTimer(nullptr, 0, std::max<UINT>(USER_TIMER_MINIMUM, *due), nullptr);
  }
  MSG msg{};
  const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
  if (timer != 0) KillTimer(nullptr, timer);
  if (got == -1) throw automation::Error(automation::errc::InvalidProcedureCall, u"The message loop failed.");
  if (got == 0) {
    quitArrived(desktop, static_cast<int>(msg.wParam));
    return;
  }
  if (msg.hwnd == nullptr && msg.message == WM_TIMER) return;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
  afterEvent(desktop);
}

void Win32Realisation::quitArrived(Desktop& desktop, int exitCode) {
  // The thread is quitting. As Windows' own modal loops do, this one ends and hands the quit
  // on to the loop outside it, posted again before the form closes, so that a question the
  // closing form asks ends at once as well: nobody is there to answer it.
  PostQuitMessage(exitCode);
  Form* modal = desktop.modalForm();
  if (modal == nullptr) return;
  ++eventDepth;
  try {
    (void)modal->unload(UnloadMode::vbAppTaskManager);
  } catch (...) {
    // The form's failure to close has nobody left to be shown to; it is hidden below.
  }
  try {
    // A form that stays loaded (its QueryUnload kept it, or failed) is hidden, so that its
    // loop ends all the same; whoever showed it unloads it afterwards.
    if (modal->isLoaded() && modal->isVisible()) modal->hide();
  } catch (...) {
  }
  --eventDepth;
  afterEvent(desktop);
}

bool Win32Realisation::hasPendingInput() const {
  // A quit waiting in the queue is no input: a loop outside every modal loop takes it, and
  // delivering what is pending must not turn round it for ever.
  MSG msg{};
  return PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) != FALSE && msg.message != WM_QUIT;
}

}  // namespace zeltapj::ui::win32
