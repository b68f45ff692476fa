// Synthesized input, bounded waits, cross-process reads and screenshots for the display suites.
#include "WindowDriving.h"

#include <commctrl.h>

namespace zeltapj::wine_tests {

// WM_NULL asks nothing of the window, so a reply shows only that its thread is taking messages.
// After 10 seconds without one the result is false.
bool settled(HWND window) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, 10000, &result) != 0;
}

void sendKey(WORD vk, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  // The extended flag tells these navigation keys from their twins on the numeric keypad.
  if (vk == VK_END || vk == VK_HOME || vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP || vk == VK_DOWN)
    in.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
  SendInput(1, &in, sizeof(in));
}

// SendInput serves whichever window has the focus. `window` is only waited for here, so the caller
// must have brought it to the front.
void pressKey(HWND window, WORD vk, std::initializer_list<WORD> modifiers) {
  settled(window);
  for (WORD m : modifiers) sendKey(m, false);
  sendKey(vk, false);
  sendKey(vk, true);
  // Modifiers come up in reverse order: {VK_CONTROL, VK_SHIFT} gives Control down, Shift down, the
  // key, Shift up, Control up.
  for (auto m = modifiers.end(); m != modifiers.begin();) sendKey(*--m, true);
}

void typeText(const std::wstring& text) {
  for (wchar_t c : text) {
    INPUT in[2]{};
    for (auto& i : in) {
      i.type = INPUT_KEYBOARD;
      // With KEYEVENTF_UNICODE the UTF-16 unit travels in wScan and wVk stays 0. A character
      // beyond the basic plane goes out as its two surrogates, one after the other.
      i.ki.wScan = c;
      i.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    in[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
  }
}

void click(POINT at) {
  const int sw = GetSystemMetrics(SM_CXSCREEN);
  const int sh = GetSystemMetrics(SM_CYSCREEN);
  INPUT in[2]{};
  for (auto& i : in) {
    i.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 over the primary screen. At a width of 1024, x =
    // 1023 gives 65535 and x = 512 gives 32799.
    i.mi.dx = static_cast<LONG>((at.x * 65535) / (sw - 1));
    i.mi.dy = static_cast<LONG>((at.y * 65535) / (sh - 1));
  }
  in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, in, sizeof(INPUT));
  // The press goes where the pointer is when it is handled: first the pointer must be there.
  waitFor(
      [&] {
        POINT now{};
        GetCursorPos(&now);
        return now.x == at.x && now.y == at.y;
      },
      5000);
  // Press and release carry the position again and go in one call, so no other input can slip
  // between them. They are sent even when the wait above ran out.
  in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN;
  in[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP;
  SendInput(2, in, sizeof(INPUT));
}

POINT centreOf(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

POINT centreOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return centreOf(r);
}

namespace {

// Travels to the enumeration callbacks as their LPARAM. The enumerations return only when
// finished, so it may point at the caller's locals. Only collectTop reads `pid`.
struct Search {
  const wchar_t* cls;
  DWORD pid;
  std::vector<HWND>* found;
};

// Case is ignored, as Windows does for class names. The buffer holds 63 characters and the
// terminator, so a longer `cls` never matches.
bool hasClass(HWND w, const wchar_t* cls) {
  wchar_t name[64];
  GetClassNameW(w, name, 64);
  return lstrcmpiW(name, cls) == 0;
}

BOOL CALLBACK collectChild(HWND w, LPARAM p) {
  auto& s = *reinterpret_cast<Search*>(p);
  if (hasClass(w, s.cls)) s.found->push_back(w);
  return TRUE;
}

BOOL CALLBACK collectTop(HWND w, LPARAM p) {
  auto& s = *reinterpret_cast<Search*>(p);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if ((s.pid == 0 || pid == s.pid) && IsWindowVisible(w) && hasClass(w, s.cls)) s.found->push_back(w);
  return TRUE;
}

// A buffer in the process that owns `window`, for the messages whose pointers Windows does not
// carry across processes (the common controls').
class RemoteBuffer {
 public:
  // A failed open or allocation leaves address() null, which callers check before sending a
  // message.
  RemoteBuffer(HWND window, SIZE_T size) : size_(size) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (process_ != nullptr) address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
  }
  ~RemoteBuffer() {
    // MEM_RELEASE requires a size of 0 and frees the whole allocation. It needs the process
    // handle, which is therefore closed last.
    if (address_ != nullptr) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_ != nullptr) CloseHandle(process_);
  }
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  [[nodiscard]] void* address() const { return address_; }
  // `into` must have room for the full size given to the constructor; a partial read counts as
  // failure.
  bool read(void* into) const {
    SIZE_T done = 0;
    return address_ != nullptr && ReadProcessMemory(process_, address_, into, size_, &done) && done == size_;
  }

 private:
  SIZE_T size_;
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
};

// The command id of a toolbar's button at `index`, 0 when there is none.
int commandOf(HWND toolbar, int index) {
  RemoteBuffer buffer(toolbar, sizeof(TBBUTTON));
  TBBUTTON button{};
  DWORD_PTR ok = 0;
  // Two results matter: the call's own tells whether the toolbar replied in time, `ok` whether it
  // has such a button. Only then is the buffer worth reading.
  if (buffer.address() == nullptr ||
      !SendMessageTimeoutW(toolbar, TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.address()),
                           SMTO_BLOCK, 5000, &ok) ||
      ok == 0 || !buffer.read(&button))
    return 0;
  return button.idCommand;
}

}  // namespace

std::vector<HWND> visibleWindows(const wchar_t* cls, DWORD pid) {
  std::vector<HWND> found;
  Search search{cls, pid, &found};
  EnumWindows(collectTop, reinterpret_cast<LPARAM>(&search));
  return found;
}

std::vector<HWND> childrenOfClass(HWND parent, const wchar_t* cls) {
  std::vector<HWND> found;
  Search search{cls, 0, &found};
  EnumChildWindows(parent, collectChild, reinterpret_cast<LPARAM>(&search));
  return found;
}

std::wstring textOf(HWND window) {
  wchar_t text[512] = {};
  DWORD_PTR length = 0;
  // Windows carries WM_GETTEXT across processes itself, so a local buffer will do. The 512
  // includes the terminator, so longer text is cut to 511 characters; on a timeout the zeroed
  // buffer gives an empty string.
  SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_BLOCK, 5000, &length);
  return text;
}

RECT toolbarButtonRect(HWND toolbar, int index) {
  RECT r{};
  RemoteBuffer buffer(toolbar, sizeof(RECT));
  DWORD_PTR ok = 0;
  if (buffer.address() == nullptr ||
      !SendMessageTimeoutW(toolbar, TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.address()),
                           SMTO_BLOCK, 5000, &ok) ||
      ok == 0 || !buffer.read(&r))
    return RECT{};
  // The toolbar answers in its client coordinates. The RECT is converted as two points, its top
  // left and bottom right corners.
  MapWindowPoints(toolbar, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool hoverToolbarButton(HWND toolbar, int index) {
  const POINT at = centreOf(toolbarButtonRect(toolbar, index));
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = static_cast<LONG>((at.x * 65535) / (GetSystemMetrics(SM_CXSCREEN) - 1));
  in.mi.dy = static_cast<LONG>((at.y * 65535) / (GetSystemMetrics(SM_CYSCREEN) - 1));
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &in, sizeof(INPUT));
  return waitFor(
      [&] {
        // TB_GETHOTITEM gives an index, or -1 when no button is hot. The deadline is checked
        // between polls, so one started just before 10 seconds can stretch the wait to about 15.
        DWORD_PTR hot = 0;
        return SendMessageTimeoutW(toolbar, TB_GETHOTITEM, 0, 0, SMTO_BLOCK, 5000, &hot) &&
               static_cast<int>(hot) == index;
      },
      10000);
}

bool toolbarButtonChecked(HWND toolbar, int index) {
  // TB_ISBUTTONCHECKED takes a command id, not an index, hence the lookup. An id of 0 reads as not
  // checked.
  const int command = commandOf(toolbar, index);
  DWORD_PTR checked = 0;
  return command != 0 &&
         SendMessageTimeoutW(toolbar, TB_ISBUTTONCHECKED, static_cast<WPARAM>(command), 0, SMTO_BLOCK, 5000, &checked) &&
         checked != 0;
}

void screenshot(HWND window, const std::wstring& folder, const wchar_t* name) {
  settled(window);
  // Paints are the last messages a window takes: have every part of it painted now, so that
  // the picture shows what a person sees once the window is idle.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  settled(window);
  RECT r{};
  GetWindowRect(window, &r);
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  // The negative height stores rows from the top down. At 24 bits there is no palette, so pixels
  // directly follow the headers in the file.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // The pixels come from the screen, so anything covering the window appears in the picture too.
  BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  // A bitmap still selected into a device context cannot be deleted, so the old one goes back
  // first.
  SelectObject(memory, old);
  // Rows are padded to a multiple of 4 bytes: a width of 101 needs 303 bytes and takes 304.
  const DWORD stride = (static_cast<DWORD>(w) * 3 + 3) & ~3u;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(file) + sizeof(BITMAPINFOHEADER);
  file.bfSize = file.bfOffBits + stride * static_cast<DWORD>(h);
  const std::wstring path = folder + L"\\" + name + L".bmp";
  HANDLE out = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(out, &file, sizeof(file), &written, nullptr);
  WriteFile(out, &info.bmiHeader, sizeof(BITMAPINFOHEADER), &written, nullptr);
  WriteFile(out, bits, stride * static_cast<DWORD>(h), &written, nullptr);
  CloseHandle(out);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

std::string narrow(const std::wstring& text) {
  // WideCharToMultiByte fails on a length of 0, so empty text returns early.
  if (text.empty()) return {};
  // The first call only measures. The explicit length keeps the terminator out of the count: a
  // lone U+00E9 gives 2 bytes.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
  return out;
}

}  // namespace zeltapj::wine_tests
