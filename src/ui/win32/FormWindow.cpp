// A form's top-level window: its frame and geometry, showing and modality, and the messages
// of the form's own window turned into the desktop's input.
#include "ui/win32/FormWindow.h"

#include "automation/Error.h"
#include "ui/Desktop.h"
#include "ui/Form.h"
#include "ui/win32/EventGuard.h"
#include "ui/win32/WindowClasses.h"
#include "ui/win32/Win32Realisation.h"

#include <commctrl.h>

#include <cmath>

namespace zeltapj::ui::win32 {

namespace {

struct FrameStyle {
  DWORD style;
  DWORD exStyle;
};

FrameStyle frameStyleOf(Form& form) {
  DWORD style = WS_CLIPCHILDREN;
  DWORD ex = 0;
  const bool box = form.controlBox();
  switch (form.borderStyle()) {
    case BorderStyle::None: style |= WS_POPUP; break;
    case BorderStyle::FixedSingle: style |= WS_OVERLAPPED | WS_CAPTION | WS_BORDER; break;
    case BorderStyle::Sizable: style |= WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME; break;
    case BorderStyle::FixedDialog:
      style |= WS_POPUP | WS_CAPTION | DS_MODALFRAME;
      ex |= WS_EX_DLGMODALFRAME;
      break;
    case BorderStyle::FixedToolWindow:
      style |= WS_POPUP | WS_CAPTION;
      ex |= WS_EX_TOOLWINDOW;
      break;
    case BorderStyle::SizableToolWindow:
      style |= WS_POPUP | WS_CAPTION | WS_THICKFRAME;
      ex |= WS_EX_TOOLWINDOW;
      break;
  }
  if (box && form.borderStyle() != BorderStyle::None) style |= WS_SYSMENU;
  const bool boxes = form.borderStyle() == BorderStyle::Sizable || form.borderStyle() == BorderStyle::FixedSingle;
  if (box && boxes && form.minButton()) style |= WS_MINIMIZEBOX;
  if (box && boxes && form.maxButton()) style |= WS_MAXIMIZEBOX;
  if (form.showInTaskbar() && form.borderStyle() != BorderStyle::None) ex |= WS_EX_APPWINDOW;
  return {style, ex};
}

int pixels(float twips, int twipsPerPixel) { return static_cast<int>(std::lround(twips / static_cast<float>(twipsPerPixel))); }

BOOL CALLBACK collectEnabled(HWND window, LPARAM list) {
  if (IsWindowVisible(window) && IsWindowEnabled(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

}  // namespace

COLORREF colourOf(std::uint32_t vbColour) {
  if ((vbColour & 0x80000000u) != 0) return GetSysColor(static_cast<int>(vbColour & 0xFFu));
  return static_cast<COLORREF>(vbColour & 0xFFFFFFu);
}

FormWindow::FormWindow(Win32Realisation& realisation, Form& form) : realisation_(realisation), form_(form) {
  const FrameStyle frame = frameStyleOf(form);
  // The window a modal form is shown over owns it; else the window active in the process
  // (the host's), so that the form stays above it.
  HWND owner = nullptr;
  if (Form* over = form.owner()) owner = realisation.windowOf(*over);
  if (owner == nullptr) owner = GetActiveWindow();
  caption_ = form.caption();
  hwnd_ = CreateWindowExW(frame.exStyle, kFormClass, reinterpret_cast<const wchar_t*>(caption_.c_str()), frame.style,
                          CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, owner, nullptr, moduleInstance(), this);
  if (hwnd_ == nullptr) throw automation::Error(automation::errc::ActionNotSupported, u"The window could not be created.");
  tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0,
                          hwnd_, nullptr, moduleInstance(), nullptr);
  place();
  createChildren();
}

FormWindow::~FormWindow() {
  destroy();
  for (auto& [list, images] : images_) ImageList_Destroy(images);
  for (auto& [colour, brush] : brushes_) DeleteObject(brush);
}

void FormWindow::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  enableOthers();
  for (auto& c : children_) c->hosted.reset();
  if (hwnd_ != nullptr) {
    RemovePropW(hwnd_, kFormProperty);
    DestroyWindow(hwnd_);
  }
  byWindow_.clear();
}

Desktop& FormWindow::desktop() const { return form_.desktop(); }

FormWindow* FormWindow::of(HWND window) {
  if (window == nullptr) return nullptr;
  HWND root = GetAncestor(window, GA_ROOT);
  auto* fw = static_cast<FormWindow*>(GetPropW(root != nullptr ? root : window, kFormProperty));
  return fw != nullptr && !fw->destroyed_ ? fw : nullptr;
}

void FormWindow::run(const std::function<void()>& event) {
  ++realisation_.eventDepth;
  (void)runGuarded(hwnd_, event);
  --realisation_.eventDepth;
  realisation_.afterEvent(desktop());
}

void FormWindow::place() {
  if (destroyed_) return;
  const Screen& screen = desktop().screen();
  const Rect b = form_.bounds();
  RECT r{0, 0, pixels(form_.scaleWidth(), screen.twipsPerPixelX()), pixels(form_.scaleHeight(), screen.twipsPerPixelY())};
  AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_EXSTYLE)));
  pushing_ = true;
  SetWindowPos(hwnd_, nullptr, pixels(b.left, screen.twipsPerPixelX()), pixels(b.top, screen.twipsPerPixelY()),
               r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  pushing_ = false;
}

void FormWindow::show() {
  if (destroyed_) return;
  place();
  const bool modal = desktop().modalForm() == &form_;
  if (modal) disableOthers();
  ShowWindow(hwnd_, SW_SHOW);
  if (modal) SetForegroundWindow(hwnd_);
  UpdateWindow(hwnd_);
  sync();
}

void FormWindow::hide() {
  if (destroyed_) return;
  // The owners come back before this window goes, so that the system activates them.
  enableOthers();
  ShowWindow(hwnd_, SW_HIDE);
}

void FormWindow::disableOthers() {
  // As VB's modal forms do: every other window of the thread that takes input now stops.
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), collectEnabled, reinterpret_cast<LPARAM>(&windows));
  for (HWND w : windows) {
    if (w == hwnd_ || w == tips_) continue;
    EnableWindow(w, FALSE);
    disabled_.push_back(w);
  }
}

void FormWindow::enableOthers() {
  for (HWND w : disabled_) {
    if (IsWindow(w)) EnableWindow(w, TRUE);
  }
  disabled_.clear();
}

void FormWindow::sync() {
  if (destroyed_ || !form_.isLoaded()) return;
  if (form_.caption() != caption_) {
    caption_ = form_.caption();
    SetWindowTextW(hwnd_, reinterpret_cast<const wchar_t*>(caption_.c_str()));
  }
  for (auto& c : children_) {
    if (c->hosted) c->hosted->refresh();
  }
  Control* focused = desktop().focusedControl();
  if (focused == nullptr || &focused->form() != &form_ || !IsWindowVisible(hwnd_)) return;
  HWND target = windowOfControl(*focused);
  if (target == nullptr) return;
  HWND now = GetFocus();
  if (now != target && !IsChild(target, now)) {
    pushing_ = true;
    SetFocus(target);
    pushing_ = false;
  }
  showSelection(*focused);
}

void FormWindow::userMovedOrSized() {
  if (pushing_ || destroyed_ || IsIconic(hwnd_)) return;
  const Screen& screen = desktop().screen();
  RECT window{};
  RECT client{};
  GetWindowRect(hwnd_, &window);
  GetClientRect(hwnd_, &client);
  const FrameSize frame = frameOf(form_.borderStyle());
  const int tx = screen.twipsPerPixelX();
  const int ty = screen.twipsPerPixelY();
  const Rect now{static_cast<float>(window.left * tx), static_cast<float>(window.top * ty),
                 static_cast<float>((client.right + frame.horizontal()) * tx),
                 static_cast<float>((client.bottom + frame.vertical()) * ty)};
  if (now == form_.bounds()) return;
  const bool sized = now.width != form_.bounds().width || now.height != form_.bounds().height;
  if (sized) SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
  run([&] { desktop().moveForm(form_, now); });
  if (sized && !destroyed_) {
    SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
  }
}

LRESULT FormWindow::formMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (isKeyMessage(message) && key(hwnd_, message, wParam, lParam)) return 0;
  switch (message) {
    case WM_CLOSE:
      if (form_.controlBox() && desktop().takesInput(form_)) run([&] { desktop().pressCloseBox(form_); });
      return 0;
    case WM_QUERYENDSESSION: {
      bool unloaded = false;
      run([&] { unloaded = form_.unload(UnloadMode::vbAppWindows); });
      return unloaded ? TRUE : FALSE;
    }
    case WM_SYSCOMMAND:
      // Alt alone opens no system menu: Alt combinations are the window's key commands.
      if ((wParam & 0xFFF0) == SC_KEYMENU && lParam == 0) return 0;
      break;
    case WM_WINDOWPOSCHANGED: userMovedOrSized(); break;
    case WM_SETFOCUS:
      sync();
      return 0;
    case WM_ERASEBKGND: {
      // Flat toolbars draw over what their parent erases for them.
      RECT all{};
      GetClientRect(hwnd_, &all);
      FillRect(reinterpret_cast<HDC>(wParam), &all, brushOf(colourOf(form_.isLoaded() ? form_.backColor() : 0x8000000F)));
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd_, &ps);
      RECT all{};
      GetClientRect(hwnd_, &all);
      FillRect(dc, &all, brushOf(colourOf(form_.isLoaded() ? form_.backColor() : 0x8000000F)));
      if (form_.isLoaded()) paintFigures(dc, nullptr);
      EndPaint(hwnd_, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      if (mouseDown(hwnd_, message, wParam, lParam)) return 0;
      break;
    default:
      if (childNotification(message, wParam, lParam, result)) return result;
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace zeltapj::ui::win32
