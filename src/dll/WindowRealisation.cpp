// The DLL's realisation, and its window for a rich-text box, drawn as plain text: every key
// goes through the desktop to the box, which edits its model; the window shows what the model
// holds after each event.
#include "dll/WindowRealisation.h"

#include "dll/WindowlessRealisation.h"
#include "richtext/ctrlRTFBox.h"
#include "ui/HostSlot.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/Win32Realisation.h"

#include <algorithm>

namespace zeltapj::dll {

namespace {

constexpr const wchar_t* kClass = L"ZeltaPjTextBox";

std::u16string textOf(const richtext::ctrlRTFBox& box) {
  const richtext::Document& d = box.document();
  return d.text(0, d.length());
}

class TextBoxWindow final : public ui::win32::HostedWindow {
 public:
  TextBoxWindow(HWND parent, std::shared_ptr<richtext::ctrlRTFBox> box) : box_(std::move(box)) {
    if (users_++ == 0) registerClass();
    hwnd_ = CreateWindowExW(WS_EX_CLIENTEDGE, kClass, L"", WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL, 0, 0,
                            0, 0, parent, nullptr, instance(), this);
  }
  ~TextBoxWindow() override {
    if (hwnd_ != nullptr && IsWindow(hwnd_)) {
      SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
      DestroyWindow(hwnd_);
    }
    // The last window takes the class with it, so that a DLL loaded again registers its own.
    if (--users_ == 0) UnregisterClassW(kClass, instance());
  }
  TextBoxWindow(const TextBoxWindow&) = delete;
  TextBoxWindow& operator=(const TextBoxWindow&) = delete;

  [[nodiscard]] HWND handle() const override { return hwnd_; }
  void refresh() override {
    std::u16string now = textOf(*box_);
    if (now != shown_) {
      shown_ = std::move(now);
      InvalidateRect(hwnd_, nullptr, TRUE);
    }
  }

 private:
  static HINSTANCE instance() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&TextBoxWindow::procedure), &module);
    return module;
  }
  static void registerClass() {
    WNDCLASSEXW c{};
    c.cbSize = sizeof(c);
    c.style = CS_DBLCLKS;
    c.lpfnWndProc = procedure;
    c.hInstance = instance();
    c.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32513))  /* IDC_IBEAM */;
    c.lpszClassName = kClass;
    RegisterClassExW(&c);
  }
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<TextBoxWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
      case WM_KEYDOWN:
      case WM_KEYUP:
      case WM_CHAR:
      case WM_SYSKEYDOWN:
      case WM_SYSKEYUP:
      case WM_SYSCHAR:
        if (ui::win32::deliverKeyMessage(window, message, wParam, lParam)) {
          if (self != nullptr) self->refresh();
          return 0;
        }
        break;
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
        if (ui::win32::deliverMouseDown(window, message, wParam, lParam)) return 0;
        break;
      case WM_SETFOCUS:
        ui::win32::deliverFocusMessage(window);
        CreateCaret(window, nullptr, 1, 14);
        if (self != nullptr) self->placeCaret();
        ShowCaret(window);
        return 0;
      case WM_KILLFOCUS: DestroyCaret(); return 0;
      case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
      case WM_GETTEXTLENGTH: return self != nullptr ? static_cast<LRESULT>(textOf(*self->box_).size()) : 0;
      case WM_GETTEXT: {
        // The box's plain text, for accessibility tools and tests.
        if (self == nullptr || wParam == 0) return 0;
        const std::u16string text = textOf(*self->box_);
        const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(wParam) - 1);
        std::copy_n(reinterpret_cast<const wchar_t*>(text.c_str()), n, reinterpret_cast<wchar_t*>(lParam));
        reinterpret_cast<wchar_t*>(lParam)[n] = L'\0';
        return static_cast<LRESULT>(n);
      }
      case WM_ERASEBKGND: return 1;
      case WM_PAINT:
        if (self != nullptr) {
          self->paint();
          return 0;
        }
        break;
      default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

  void paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    RECT r{};
    GetClientRect(hwnd_, &r);
    HBRUSH back = CreateSolidBrush(ui::win32::colourOf(static_cast<std::uint32_t>(box_->BackColour())));
    FillRect(dc, &r, back);
    DeleteObject(back);
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    std::u16string text = textOf(*box_);
    // The end mark and line breaks show as breaks.
    std::replace(text.begin(), text.end(), u'\x0B', u'\n');
    RECT inner = r;
    InflateRect(&inner, -3, -2);
    DrawTextW(dc, reinterpret_cast<const wchar_t*>(text.c_str()), static_cast<int>(text.size()), &inner,
              DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
    SelectObject(dc, old);
    EndPaint(hwnd_, &ps);
    placeCaret();
  }
  void placeCaret() {
    // After the last character: this plain window does not lay the text out line by line.
    HDC dc = GetDC(hwnd_);
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    std::u16string text = textOf(*box_);
    while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n')) text.pop_back();
    const std::size_t lineStart = text.find_last_of(u"\r\n\x0B");
    const std::u16string last = lineStart == std::u16string::npos ? text : text.substr(lineStart + 1);
    SIZE size{};
    GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(last.c_str()), static_cast<int>(last.size()), &size);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), u'\n') + std::count(text.begin(), text.end(), u'\x0B'));
    SelectObject(dc, old);
    ReleaseDC(hwnd_, dc);
    SetCaretPos(3 + size.cx, 2 + lines * 14);
  }

  std::shared_ptr<richtext::ctrlRTFBox> box_;
  HWND hwnd_ = nullptr;
  std::u16string shown_;
  static inline int users_ = 0;  // windows of the class alive, on the apartment threads
};

std::unique_ptr<ui::win32::HostedWindow> makeBoxWindow(HWND parent, ui::HostSlot& slot) {
  if (auto* hosted = dynamic_cast<ui::HostedObject<richtext::ctrlRTFBox>*>(slot.hosted().get())) {
    return std::make_unique<TextBoxWindow>(parent, hosted->object());
  }
  return ui::win32::makePlainHostedWindow(parent, slot);
}

}  // namespace

std::shared_ptr<ui::Realisation> makeRealisation() {
  // A service session has nobody to see a window: its forms keep their state only.
  if (!ui::win32::Win32Realisation::displayAvailable()) return std::make_shared<WindowlessRealisation>();
  auto windows = std::make_shared<ui::win32::Win32Realisation>();
  windows->setHostedWindowFactory(makeBoxWindow);
  return windows;
}

}  // namespace zeltapj::dll
