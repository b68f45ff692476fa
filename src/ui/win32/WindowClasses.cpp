// The realisation's window procedures: each finds its form window and hands the message on;
// none lets an exception out.
#include "ui/win32/WindowClasses.h"

#include "ui/win32/FormWindow.h"

#include <commctrl.h>


namespace zeltapj::ui::win32 {

namespace {

LRESULT CALLBACK formProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetPropW(window, kFormProperty, create->lpCreateParams);
  }
  auto* fw = static_cast<FormWindow*>(GetPropW(window, kFormProperty));
  if (fw == nullptr || fw->handle() != window) return DefWindowProcW(window, message, wParam, lParam);
  try {
    return fw->formMessage(message, wParam, lParam);
  } catch (...) {
    // Every event runs guarded; what is left is the window's own bookkeeping.
    return DefWindowProcW(window, message, wParam, lParam);
  }
}

LRESULT CALLBACK panelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  FormWindow* fw = FormWindow::of(window);
  if (fw == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  try {
    return fw->panelMessage(window, message, wParam, lParam);
  } catch (...) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
}

LRESULT CALLBACK plainHostedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (isKeyMessage(message) && deliverKeyMessage(window, message, wParam, lParam)) return 0;
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      if (deliverMouseDown(window, message, wParam, lParam)) return 0;
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (message == WM_SETFOCUS) deliverFocusMessage(window);
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      RECT r{};
      GetClientRect(window, &r);
      FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
      if (GetFocus() == window) {
        InflateRect(&r, -2, -2);
        DrawFocusRect(dc, &r);
      }
      EndPaint(window, &ps);
      return 0;
    }
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK controlSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  try {
    if (isKeyMessage(message) && deliverKeyMessage(window, message, wParam, lParam)) return 0;
    switch (message) {
      case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTCHARS | DefSubclassProc(window, message, wParam, lParam);
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        // A list's lines are chosen and ticked through the desktop, not by the list itself.
        if (FormWindow* fw = FormWindow::of(window); fw != nullptr && fw->listMouseDown(window, lParam)) {
          SetFocus(window);
          return 0;
        }
        if (FormWindow* fw = FormWindow::of(window); fw != nullptr && fw->editsText(window)) {
          // The focus first: taking it selects the whole text, and the press that follows puts
          // the caret where it is, as a click into an edit does.
          if (GetFocus() != window) SetFocus(window);
          const LRESULT r = DefSubclassProc(window, message, wParam, lParam);
          if (FormWindow* after = FormWindow::of(window)) after->selectionShown(window);
          return r;
        }
        break;
      case WM_MOUSEMOVE:
      case WM_LBUTTONUP:
      case WM_CAPTURECHANGED:
      case WM_CONTEXTMENU:
        // An edit selects with the mouse (a drag, a double click, Select All from its menu)
        // without a notification: what it shows afterwards is read back.
        if (FormWindow* fw = FormWindow::of(window); fw != nullptr && fw->editsText(window)) {
          const LRESULT r = DefSubclassProc(window, message, wParam, lParam);
          if (FormWindow* after = FormWindow::of(window)) after->selectionShown(window);
          return r;
        }
        break;
      case WM_SETFOCUS: {
        const LRESULT r = DefSubclassProc(window, message, wParam, lParam);
        deliverFocusMessage(window);
        return r;
      }
      case WM_COMMAND:
      case WM_NOTIFY:
      case WM_DRAWITEM:
      case WM_MEASUREITEM:
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLORBTN:
      case WM_CTLCOLOREDIT:
      case WM_CTLCOLORLISTBOX: {
        // A container control (a frame, a toolbar) passes its children's notifications on.
        LRESULT result = 0;
        if (FormWindow* fw = FormWindow::of(window); fw != nullptr && fw->childNotification(message, wParam, lParam, result))
          return result;
        break;
      }
      case WM_ERASEBKGND:
        // A frame draws only its line and caption: what lies inside is the form's colour.
        if (FormWindow* fw = FormWindow::of(window); fw != nullptr && fw->eraseFrame(window, reinterpret_cast<HDC>(wParam)))
          return 1;
        break;
      case WM_NCDESTROY: RemoveWindowSubclass(window, controlSubclass, 0); break;
      default: break;
    }
  } catch (...) {
    // Input runs guarded inside; a failure of the bookkeeping leaves the control to itself.
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

HINSTANCE moduleInstance() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&moduleInstance), &module);
  return module;
}

namespace {
SRWLOCK classesLock = SRWLOCK_INIT;

class ClassesGuard {
 public:
  ClassesGuard() { AcquireSRWLockExclusive(&classesLock); }
  ~ClassesGuard() { ReleaseSRWLockExclusive(&classesLock); }
  ClassesGuard(const ClassesGuard&) = delete;
  ClassesGuard& operator=(const ClassesGuard&) = delete;
};
int classUsers = 0;
}  // namespace

void unregisterWindowClasses() {
  const ClassesGuard guard;
  if (classUsers == 0 || --classUsers > 0) return;
  for (const wchar_t* name : {kFormClass, kPanelClass, kPlainHostedClass}) UnregisterClassW(name, moduleInstance());
}

void registerWindowClasses() {
  const ClassesGuard guard;
  if (classUsers++ > 0) return;
  {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES | ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    HINSTANCE instance = moduleInstance();
    WNDCLASSEXW form{};
    form.cbSize = sizeof(form);
    form.style = CS_DBLCLKS;
    form.lpfnWndProc = formProc;
    form.hInstance = instance;
    form.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512))  /* IDC_ARROW */;
    form.lpszClassName = kFormClass;
    RegisterClassExW(&form);
    WNDCLASSEXW panel = form;
    panel.lpfnWndProc = panelProc;
    panel.lpszClassName = kPanelClass;
    RegisterClassExW(&panel);
    WNDCLASSEXW hosted = form;
    hosted.lpfnWndProc = plainHostedProc;
    hosted.lpszClassName = kPlainHostedClass;
    hosted.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32513))  /* IDC_IBEAM */;
    RegisterClassExW(&hosted);
  }
}

void subclassControl(HWND control) { SetWindowSubclass(control, controlSubclass, 0, 0); }

}  // namespace zeltapj::ui::win32
