// The editor window in the DLL on a real display, driven from outside: the client plays the
// add-in (hands a segment over, calls ShowForm) while a second thread plays the translator with
// synthesized input, reads the windows back through Win32 and saves screenshots.
// Usage: editor-window-client SHOTS_FOLDER [sequence] (PowerPoint and Lexaro with a memory must
// be running); with "sequence" the translation-sequence dialog instead of the editor.
#include <windows.h>

#include <commctrl.h>
#include <oleauto.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Checks.h"
#include "WindowDriving.h"
#include "automation/com/BstrConversion.h"
#include "automation/com/ComPtr.h"

namespace {

using namespace zeltapj;
using namespace zeltapj::wine_tests;
namespace com = automation::com;
using Clock = std::chrono::steady_clock;

std::wstring shots;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

BOOL CALLBACK findUnpainted(HWND child, LPARAM found) {
  if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE)) {
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
  }
  return TRUE;
}

// No part of the window waits to be painted.
bool painted(HWND window) {
  bool unpainted = GetUpdateRect(window, nullptr, FALSE) != FALSE;
  if (!unpainted) EnumChildWindows(window, findUnpainted, reinterpret_cast<LPARAM>(&unpainted));
  return !unpainted;
}

// The window's picture in the shots folder once nothing of it waits to be painted: asked from
// this thread, the window's own thread paints when it comes to it (a list repainted after a
// move showed blank otherwise).
void screenshot(HWND window, const wchar_t* name) {
  settled(window);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  waitFor([&] { return painted(window); }, 5000);
  wine_tests::screenshot(window, shots, name);
}

// The pointer to `at` (screen pixels), with the left button going down or up there if asked.
void mouseAt(POINT at, DWORD button = 0) {
  const int sw = GetSystemMetrics(SM_CXSCREEN);
  const int sh = GetSystemMetrics(SM_CYSCREEN);
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = static_cast<LONG>((at.x * 65535) / (sw - 1));
  in.mi.dy = static_cast<LONG>((at.y * 65535) / (sh - 1));
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &in, sizeof(INPUT));
  // The press goes where the pointer is when it is handled: first the pointer must be there.
  waitFor([&] {
    POINT now{};
    GetCursorPos(&now);
    return now.x == at.x && now.y == at.y;
  }, 5000);
  if (button == 0) return;
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button;
  SendInput(1, &in, sizeof(INPUT));
}

// A press at `from`, the pointer dragged to `to` with the button held, released there.
void drag(POINT from, POINT to) {
  mouseAt(from, MOUSEEVENTF_LEFTDOWN);
  mouseAt(POINT{(from.x + to.x) / 2, (from.y + to.y) / 2});
  mouseAt(to);
  mouseAt(to, MOUSEEVENTF_LEFTUP);
}

RECT clientRectOf(HWND child, HWND form) {
  RECT r{};
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Sizes the form's inner area to `twips` wide (at the display's twips per pixel).
double resizeInner(HWND form, int twips) {
  HDC dc = GetDC(nullptr);
  const int tpp = 1440 / GetDeviceCaps(dc, LOGPIXELSX);
  ReleaseDC(nullptr, dc);
  RECT client{};
  GetClientRect(form, &client);
  // The first whole pixel at or beyond the width asked for.
  RECT outer{0, 0, (twips + tpp - 1) / tpp, client.bottom};
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(form, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(form, GWL_EXSTYLE)));
  const auto start = Clock::now();
  SetWindowPos(form, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER);
  RedrawWindow(form, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  settled(form);
  return msSince(start);
}

// An empty window of the same size shown and painted, the reference for the figures.
double emptyWindowReference(int width, int height) {
  const auto start = Clock::now();
  HWND w = CreateWindowExW(0, L"STATIC", L"reference", WS_OVERLAPPEDWINDOW, 0, 0, width, height, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  ShowWindow(w, SW_SHOW);
  UpdateWindow(w);
  settled(w);
  const double ms = msSince(start);
  DestroyWindow(w);
  return ms;
}

// The editor's layout at the client width it has now, against its rules in twips: the two
// toolbars share a row above 15420 twips (the translation-memory one 6945 wide first), else
// they are stacked, each at least its own width; the boxes stand 50 twips from the sides and
// share the height between the toolbars and the bottom panel with gaps of 50. Pixels may
// differ by one from the twips rounded.
void checkLayout(HWND form, int tpp) {
  RECT client{};
  GetClientRect(form, &client);
  const long w = client.right * tpp;
  const long h = client.bottom * tpp;
  const auto toolbars = childrenOfClass(form, TOOLBARCLASSNAMEW);
  const auto boxes = childrenOfClass(form, L"ZeltaPjTextBox");
  const auto combos = childrenOfClass(form, L"ComboBox");
  if (toolbars.size() != 2 || boxes.size() != 2 || combos.empty()) {
    checkTrue("the editor's toolbars, boxes and combo boxes are there", false);
    return;
  }
  // The formatting toolbar holds the font, size and zoom boxes.
  HWND pp = GetParent(combos[0]);
  HWND lx = toolbars[0] == pp ? toolbars[1] : toolbars[0];
  RECT s = clientRectOf(boxes[0], form);
  RECT t = clientRectOf(boxes[1], form);
  if (s.top > t.top) std::swap(s, t);
  const RECT l = clientRectOf(lx, form);
  const RECT p = clientRectOf(pp, form);
  RECT bottom{};
  for (HWND panel : childrenOfClass(form, L"ZeltaPjPanel")) {
    if (GetParent(panel) == form) {
      const RECT r = clientRectOf(panel, form);
      if (r.bottom == client.bottom) bottom = r;
    }
  }
  auto px = [&](double twips) { return static_cast<long>(std::lround(twips / tpp)); };
  auto within1 = [](long a, long b) { return a - b <= 1 && b - a <= 1; };
  const std::string at = " at inner width " + std::to_string(w);
  const bool oneRow = w > 15420;
  const long lxWidth = oneRow ? 6945 : std::max(6945L, w);
  const long ppWidth = oneRow ? w - 6945 : std::max(8475L, w);
  checkTrue(("translation-memory toolbar at the top left, its width" + at).c_str(),
            l.left == 0 && l.top == 0 && within1(l.right - l.left, px(lxWidth)));
  checkTrue(("formatting toolbar's place and width" + at).c_str(),
            within1(p.left, oneRow ? px(6945) : 0) && p.top == (oneRow ? 0 : l.bottom) && within1(p.right - p.left, px(ppWidth)));
  const double top = p.bottom * tpp;
  const double below = h - (bottom.bottom - bottom.top) * tpp;
  const double box = (below - top - 150) / 2;
  checkTrue(("both boxes 50 from the sides" + at).c_str(), within1(s.left, px(50)) && within1(t.left, px(50)) &&
                                                               within1(s.right - s.left, px(w - 100)) &&
                                                               within1(t.right - t.left, px(w - 100)));
  checkTrue(("source box under the toolbars" + at).c_str(), within1(s.top, px(top + 50)) && within1(s.bottom - s.top, px(box)));
  checkTrue(("target box under the source" + at).c_str(),
            within1(t.top, px(top + 50 + box + 50)) && within1(t.bottom - t.top, px(box)));
}

HWND editOfCombo(HWND combo) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  return GetComboBoxInfo(combo, &info) ? info.hwndItem : nullptr;
}

// A selection made with the mouse in an edit: a press on one character, the release on
// another (the same one for a click that only places the caret), then typing.
struct MouseSelection {
  const char* what;
  HWND edit;
  int from;  // the character the press lands on
  int to;    // the character the release lands on
  const wchar_t* typed;
};

// What the translator types replaces exactly what the mouse selected, so the component holds
// the selection the box shows; the caret the component moves shows in the box after the typing;
// Backspace and the selected text typed again bring the box back.
void checkMouseSelection(HWND form, const MouseSelection& c) {
  const std::string what = c.what;
  const std::wstring before = c.edit != nullptr ? textOf(c.edit) : L"";
  const int lo = std::min(c.from, c.to);
  const int hi = std::max(c.from, c.to);
  if (c.edit == nullptr || static_cast<int>(before.size()) <= hi) {
    checkTrue((what + ": the box is there with text enough").c_str(), false);
    return;
  }
  RECT inside{};
  GetClientRect(c.edit, &inside);
  auto place = [&](int character) {
    const LRESULT at = SendMessageW(c.edit, EM_POSFROMCHAR, static_cast<WPARAM>(character), 0);
    POINT p{static_cast<short>(LOWORD(at)) + 1, inside.bottom / 2};
    ClientToScreen(c.edit, &p);
    return p;
  };
  if (c.from == c.to) {
    click(place(c.from));
  } else {
    drag(place(c.from), place(c.to));
  }
  settled(form);
  auto shown = [&] {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(c.edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return std::pair<int, int>(static_cast<int>(start), static_cast<int>(end));
  };
  // The release reaches the box through the display: wait until it has been handled.
  const bool selected = waitFor([&] { return shown() == std::pair<int, int>(lo, hi); }, 5000);
  const auto now = shown();
  std::printf("  %s: \"%s\" selected %d-%d\n", c.what, narrow(before).c_str(), now.first, now.second);
  checkTrue((what + ": the box shows what the mouse selected").c_str(), selected);
  typeText(c.typed);
  const std::wstring typed = c.typed;
  const std::wstring expected =
      before.substr(0, static_cast<std::size_t>(lo)) + typed + before.substr(static_cast<std::size_t>(hi));
  checkTrue((what + ": typing replaces what the mouse selected").c_str(),
            waitFor([&] { return textOf(c.edit) == expected; }, 5000));
  settled(form);
  const int after = lo + static_cast<int>(typed.size());
  checkTrue((what + ": the caret stands after the typing").c_str(),
            waitFor([&] { return shown() == std::pair<int, int>(after, after); }, 5000));
  for (std::size_t i = 0; i < typed.size(); ++i) {
    sendKey(VK_BACK, false);
    sendKey(VK_BACK, true);
  }
  typeText(before.substr(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo)));
  checkTrue((what + ": Backspace and the text typed again bring the box back").c_str(),
            waitFor([&] { return textOf(c.edit) == before; }, 5000));
}

// The mouse in the formatting toolbar's boxes: a drag either way and a click between two
// characters.
void selectWithTheMouse(HWND form) {
  HWND font = nullptr;
  HWND size = nullptr;
  HWND zoom = nullptr;
  for (HWND combo : childrenOfClass(form, L"ComboBox")) {
    HWND edit = editOfCombo(combo);
    const std::wstring text = edit != nullptr ? textOf(edit) : L"";
    if (edit == nullptr || text.empty()) continue;
    if (text.back() == L'%') {
      zoom = edit;
    } else if (text[0] >= L'0' && text[0] <= L'9') {
      size = edit;
    } else {
      font = edit;
    }
  }
  const MouseSelection cases[] = {
      {"the zoom box, dragged to the right", zoom, 0, 2, L"5"},
      {"the size box, clicked between two digits", size, 1, 1, L"4"},
      {"the font box, dragged to the left", font, 3, 1, L"x"},
  };
  for (const MouseSelection& c : cases) checkMouseSelection(form, c);
}

struct ToolbarButtonAt {
  HWND toolbar = nullptr;
  int id = 0;
  POINT centre{};
};

// The n-th button (from 0) of the formatting toolbar, the one that holds the font, size and
// zoom boxes, counting neither separators nor the boxes' places: Bold, Italic, Underline,
// Shadow, Emboss, then the superscript dialog's button.
ToolbarButtonAt formattingButton(HWND form, int n) {
  const auto boxes = childrenOfClass(form, L"ComboBox");
  if (boxes.empty()) return {};
  HWND tools = GetParent(boxes[0]);
  for (int i = 0; i < static_cast<int>(SendMessageW(tools, TB_BUTTONCOUNT, 0, 0)); ++i) {
    TBBUTTON info{};
    SendMessageW(tools, TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&info));
    if ((info.fsStyle & BTNS_SEP) != 0 || n-- > 0) continue;
    RECT r{};
    SendMessageW(tools, TB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
    MapWindowPoints(tools, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return {tools, info.idCommand, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}};
  }
  return {};
}

struct OtherForm {
  HWND except;
  HWND found;
};

BOOL CALLBACK findOtherForm(HWND w, LPARAM p) {
  auto& f = *reinterpret_cast<OtherForm*>(p);
  wchar_t name[64];
  GetClassNameW(w, name, 64);
  if (w != f.except && IsWindowVisible(w) && lstrcmpW(name, L"ZeltaPjForm") == 0) {
    f.found = w;
    return FALSE;
  }
  return TRUE;
}

// The superscript dialog opened over the editor with its toolbar button; none if it did not.
HWND openSuperscriptDialog(HWND form) {
  const ToolbarButtonAt button = formattingButton(form, 5);
  if (button.toolbar == nullptr) return nullptr;
  click(button.centre);
  OtherForm other{form, nullptr};
  waitFor([&] {
    EnumWindows(findOtherForm, reinterpret_cast<LPARAM>(&other));
    return other.found != nullptr;
  });
  if (other.found != nullptr) settled(other.found);
  return other.found;
}

struct Translator {
  std::atomic<bool> done{false};
  Clock::time_point showCalled;
  double shownMs = 0;
};

void translate(Translator& t) {
  HWND form = nullptr;
  const bool shown = waitFor([&] {
    form = FindWindowW(L"ZeltaPjForm", nullptr);
    return form != nullptr && IsWindowVisible(form);
  });
  checkTrue("the editor window appears", shown);
  if (!shown) return;
  settled(form);
  t.shownMs = msSince(t.showCalled);
  wchar_t caption[256] = {};
  GetWindowTextW(form, caption, 256);
  std::printf("caption: %ls\n", caption);
  checkTrue("the window has a caption", caption[0] != L'\0');
  const auto toolbars = childrenOfClass(form, TOOLBARCLASSNAMEW);
  checkEqual("two toolbars", static_cast<long>(toolbars.size()), 2L);
  checkTrue("the font, size and zoom boxes stand in the toolbars", childrenOfClass(form, L"ComboBox").size() == 3);
  screenshot(form, L"editor-shown");

  // The translator types into the target box, which has the focus after activation.
  SetForegroundWindow(form);
  waitFor([&] { return GetForegroundWindow() == form; }, 5000);
  GUITHREADINFO gui{};
  gui.cbSize = sizeof(gui);
  GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &gui);
  wchar_t focusClass[64] = {};
  if (gui.hwndFocus != nullptr) GetClassNameW(gui.hwndFocus, focusClass, 64);
  std::printf("foreground is the editor: %d; focus in a window of class %ls\n", GetForegroundWindow() == form ? 1 : 0,
              focusClass);
  typeText(L"Bourrage papier");
  const auto boxes = childrenOfClass(form, L"ZeltaPjTextBox");
  checkEqual("two rich-text boxes", static_cast<long>(boxes.size()), 2L);
  if (boxes.size() == 2) {
    // The source box keeps the segment; the typing went into the other, the target.
    const bool typed = waitFor([&] {
      return textOf(boxes[0]).find(L"Bourrage papier") != std::wstring::npos ||
             textOf(boxes[1]).find(L"Bourrage papier") != std::wstring::npos;
    });
    checkTrue("the typed translation is in the target box", typed);
    checkTrue("the source box still holds the segment",
              textOf(boxes[0]).find(L"Paper jam in tray 2") == 0 || textOf(boxes[1]).find(L"Paper jam in tray 2") == 0);
  }
  settled(form);
  // Each box shows its text from the first character: none is left scrolled out of view.
  for (HWND combo : childrenOfClass(form, L"ComboBox")) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    GetComboBoxInfo(combo, &info);
    wchar_t text[64] = {};
    GetWindowTextW(combo, text, 64);
    const LRESULT first = info.hwndItem != nullptr ? SendMessageW(info.hwndItem, EM_GETFIRSTVISIBLELINE, 0, 0) : 0;
    std::printf("  box \"%ls\": first visible character %ld\n", text, static_cast<long>(first));
    checkEqual("a box's first visible character", static_cast<long>(first), 0L);
  }
  screenshot(form, L"editor-typed");

  // The layout at widths around the one where the toolbars share a row.
  HDC screenDc = GetDC(nullptr);
  const int tpp = 1440 / GetDeviceCaps(screenDc, LOGPIXELSX);
  ReleaseDC(nullptr, screenDc);
  for (const int width : {15420, 15421, 7000, 3000}) {
    const double ms = resizeInner(form, width);
    RECT client{};
    GetClientRect(form, &client);
    const RECT a = clientRectOf(toolbars[0], form);
    const RECT b = clientRectOf(toolbars.size() > 1 ? toolbars[1] : toolbars[0], form);
    std::printf("inner %d twips: client %ld px wide, toolbars at (%ld,%ld) and (%ld,%ld), relayout %.1f ms\n", width,
                client.right, a.left, a.top, b.left, b.top, ms);
    for (HWND child : childrenOfClass(form, L"ComboBox")) {
      const RECT r = clientRectOf(child, form);
      std::printf("  combo (%ld,%ld)-(%ld,%ld)\n", r.left, r.top, r.right, r.bottom);
    }
    if (width == 15421) checkEqual("one row above 15420 twips", a.top, b.top);
    if (width == 15420 || width == 7000) checkTrue("two rows at 15420 twips and below", a.top != b.top);
    checkLayout(form, tpp);
    // Below the minimum outer width of 5000 twips the window snaps back to it.
    RECT outer{};
    GetWindowRect(form, &outer);
    if (width == 3000) checkTrue("the window keeps its minimum width", (outer.right - outer.left) * tpp >= 5000 - tpp);
    if (width == 15421) {
      const double reference = emptyWindowReference(client.right, client.bottom);
      std::printf("FIGURE resize relayout+repaint %.1f ms; empty window of that size shown %.1f ms\n", ms, reference);
    }
  }
  resizeInner(form, 15421);
  screenshot(form, L"editor-wide");

  selectWithTheMouse(form);
  // The translator goes back to the target box.
  {
    const auto targets = childrenOfClass(form, L"ZeltaPjTextBox");
    if (targets.size() == 2) {
      RECT a{};
      RECT b{};
      GetWindowRect(targets[0], &a);
      GetWindowRect(targets[1], &b);
      HWND target = a.top > b.top ? targets[0] : targets[1];
      click(centreOf(target));
      const bool back = waitFor([&] {
        GUITHREADINFO focus{};
        focus.cbSize = sizeof(focus);
        return GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &focus) && focus.hwndFocus == target;
      }, 5000);
      checkTrue("a click into the target box gives it the focus", back);
    }
  }

  // A toolbar button pressed with the mouse: Bold sets the target's format; its pressed state
  // shows.
  const ToolbarButtonAt bold = formattingButton(form, 0);
  checkTrue("the formatting toolbar has buttons", bold.toolbar != nullptr);
  if (bold.toolbar != nullptr) {
    auto pressed = [&] { return SendMessageW(bold.toolbar, TB_ISBUTTONCHECKED, static_cast<WPARAM>(bold.id), 0) != 0; };
    const bool before = pressed();
    click(bold.centre);
    checkTrue("Bold clicked with the mouse shows its new state", waitFor([&] { return pressed() != before; }, 5000));
    settled(form);
  }
  screenshot(form, L"editor-button");

  // The superscript dialog over the editor: the mouse places the caret in its offset box (a
  // text box), and Escape closes it.
  HWND dialog = openSuperscriptDialog(form);
  checkTrue("the superscript dialog opens over the editor", dialog != nullptr);
  if (dialog != nullptr) {
    screenshot(dialog, L"superscript-shown");
    const auto edits = childrenOfClass(dialog, L"Edit");
    checkEqual("the dialog's offset box", static_cast<long>(edits.size()), 1L);
    if (edits.size() == 1) {
      checkMouseSelection(dialog, {"the superscript dialog's offset box, clicked before its digit", edits[0], 0, 0, L"3"});
    }
    sendKey(VK_ESCAPE, false);
    sendKey(VK_ESCAPE, true);
    checkTrue("Escape closes the superscript dialog", waitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }));
    settled(form);
  }

  // The close box: the window asks whether to keep the translation; Cancel keeps it open.
  PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0);
  HWND box = nullptr;
  const bool asked = waitFor([&] {
    box = FindWindowW(L"#32770", nullptr);
    return box != nullptr && IsWindowVisible(box);
  });
  checkTrue("closing asks a question", asked);
  if (asked) {
    wchar_t title[256] = {};
    GetWindowTextW(box, title, 256);
    checkEqual("... titled", std::string(title, title + lstrlenW(title)), std::string("Save Segment"));
    screenshot(box, L"editor-question");
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    waitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); });
  }
  settled(form);
  checkTrue("Cancel keeps the window open", IsWindow(form) && IsWindowVisible(form));

  // Alt+End arms Set/Close, which runs when Alt is released and closes the segment; the
  // released Alt opens no menu.
  SetForegroundWindow(form);
  sendKey(VK_MENU, false);
  sendKey(VK_END, false);
  sendKey(VK_END, true);
  settled(form);
  checkTrue("Alt+End waits for Alt's release", IsWindowVisible(form) != FALSE);
  sendKey(VK_MENU, true);
  checkTrue("Set/Close closes the segment on Alt's release",
            waitFor([&] { return !IsWindow(form) || !IsWindowVisible(form); }));
  HWND menu = FindWindowW(L"#32768", nullptr);
  checkTrue("no menu opened", menu == nullptr || !IsWindowVisible(menu));
}

DISPID idOf(IDispatch* object, const wchar_t* name);

std::wstring textOfLine(HWND list, int line) {
  wchar_t text[256] = {};
  if (SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(line), 0) < 255)
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text));
  return text;
}

// Which way the arrow drawn on a button points, read from the screen: 1 up (its dark rows
// widen downwards), -1 down, 0 when no arrow is to be seen. The margin keeps the button's
// edges and focus rectangle out of what is looked at.
int arrowWay(HWND button) {
  RECT r{};
  GetWindowRect(button, &r);
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  const auto* pixels = static_cast<const DWORD*>(bits);
  constexpr int margin = 5;
  int firstRow = -1;
  int lastRow = -1;
  int firstWidth = 0;
  int lastWidth = 0;
  for (int y = margin; y < h - margin; ++y) {
    int dark = 0;
    for (int x = margin; x < w - margin; ++x) {
      const DWORD p = pixels[y * w + x];
      if ((p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF) < 240) ++dark;
    }
    if (dark == 0) continue;
    if (firstRow < 0) {
      firstRow = y;
      firstWidth = dark;
    }
    lastRow = y;
    lastWidth = dark;
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  std::printf("  arrow rows %d-%d, %d and %d dark pixels wide\n", firstRow, lastRow, firstWidth, lastWidth);
  if (firstRow < 0 || lastRow - firstRow < 3) return 0;
  return firstWidth < lastWidth ? 1 : firstWidth > lastWidth ? -1 : 0;
}

// The translation-sequence dialog: the translator ticks a section, moves another up and
// presses OK; the sequence is stored in the settings.
void chooseSequence(std::atomic<bool>& done) {
  HWND dialog = nullptr;
  const bool shown = waitFor([&] {
    dialog = FindWindowW(L"ZeltaPjForm", nullptr);
    return dialog != nullptr && IsWindowVisible(dialog);
  });
  checkTrue("the translation-sequence dialog appears", shown);
  if (!shown) return;
  settled(dialog);
  SetForegroundWindow(dialog);
  const auto lists = childrenOfClass(dialog, L"ListBox");
  checkEqual("one list", static_cast<long>(lists.size()), 1L);
  if (lists.size() != 1) return;
  HWND list = lists[0];
  const auto lines = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  checkEqual("seven sections", static_cast<long>(lines), 7L);
  auto checked = [&](int line) { return SendMessageW(list, LB_GETITEMDATA, static_cast<WPARAM>(line), 0) == 1; };
  checkTrue("the first six sections are ticked, the last is not", checked(0) && checked(5) && !checked(6));
  screenshot(dialog, L"sequence-shown");

  // Untick the second line with its box, choose the third and move it up.
  RECT item{};
  SendMessageW(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
  MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&item), 2);
  const std::wstring second = textOfLine(list, 1);
  const std::wstring third = textOfLine(list, 2);
  click(POINT{item.left + 8, (item.top + item.bottom) / 2});
  checkTrue("a click on a line's box unticks it", waitFor([&] { return !checked(1); }, 5000));
  SendMessageW(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&item));
  MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&item), 2);
  click(POINT{item.left + 60, (item.top + item.bottom) / 2});
  checkTrue("a click on a line's text chooses it",
            waitFor([&] { return SendMessageW(list, LB_GETCURSEL, 0, 0) == 2; }, 5000));
  // The move buttons stand in the frame, up above down.
  std::vector<HWND> moves;
  for (HWND b : childrenOfClass(dialog, L"Button")) {
    if ((GetWindowLongPtrW(b, GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW) moves.push_back(b);
  }
  checkEqual("two move buttons", static_cast<long>(moves.size()), 2L);
  if (moves.size() == 2) {
    HWND up = centreOf(moves[0]).y < centreOf(moves[1]).y ? moves[0] : moves[1];
    HWND down = up == moves[0] ? moves[1] : moves[0];
    settled(dialog);
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    settled(dialog);
    checkEqual("the upper move button shows an arrow pointing up", arrowWay(up), 1);
    checkEqual("the lower move button shows an arrow pointing down", arrowWay(down), -1);
    click(centreOf(up));
    checkTrue("the chosen line moves up", waitFor([&] { return textOfLine(list, 1) == third; }, 5000));
    checkTrue("... the line above it goes down", textOfLine(list, 2) == second);
  }
  screenshot(dialog, L"sequence-changed");
  HWND ok = nullptr;
  for (HWND b : childrenOfClass(dialog, L"Button")) {
    wchar_t text[32] = {};
    GetWindowTextW(b, text, 32);
    if (std::wstring(text) == L"OK") ok = b;
  }
  checkTrue("an OK button", ok != nullptr);
  if (ok != nullptr) click(centreOf(ok));
  checkTrue("OK closes the dialog", waitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }));
  done = true;
}

DWORD WINAPI sequenceThread(void* p) {
  chooseSequence(*static_cast<std::atomic<bool>*>(p));
  return 0;
}

// A setting the component stored, as text (its values here are plain numbers).
std::string storedOption(const wchar_t* name) {
  wchar_t value[64] = {};
  DWORD size = sizeof(value);
  if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\VB and VBA Program Settings\\PPWindow\\Options", name,
                   RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
    return "(none)";
  std::string text;
  for (const wchar_t* c = value; *c != L'\0'; ++c) text += static_cast<char>(*c);
  return text;
}

void sequenceDialog() {
  CLSID clsid{};
  checkEqual("the OtherUtils class", CLSIDFromProgID(L"ZeltaPj.OtherUtils", &clsid), static_cast<long>(S_OK));
  com::ComPtr<IDispatch> utils;
  checkEqual("creating OtherUtils",
             CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, reinterpret_cast<void**>(utils.put())),
             static_cast<long>(S_OK));
  if (!utils) return;
  std::atomic<bool> done{false};
  HANDLE thread = CreateThread(nullptr, 0, sequenceThread, &done, 0, nullptr);
  VARIANT result;
  VariantInit(&result);
  DISPPARAMS none{};
  checkEqual("ShowTSForm",
             utils->Invoke(idOf(utils.get(), L"ShowTSForm"), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none,
                           &result, nullptr, nullptr),
             static_cast<long>(S_OK));
  WaitForSingleObject(thread, 60000);
  CloseHandle(thread);
  checkTrue("the translator finished", done.load());
  // Five sections stay ticked, the moved one second in the stored order.
  checkEqual("sections stored", storedOption(L"TS ItemCount"), std::string("4"));
  checkEqual("the first stored section", storedOption(L"TS Item 0"), std::string("0"));
  checkEqual("the moved section second", storedOption(L"TS Item 1"), std::string("2"));
}

DWORD WINAPI translatorThread(void* p) {
  auto& t = *static_cast<Translator*>(p);
  translate(t);
  t.done = true;
  return 0;
}

DISPID idOf(IDispatch* object, const wchar_t* name) {
  DISPID id = DISPID_UNKNOWN;
  auto* n = const_cast<wchar_t*>(name);
  object->GetIDsOfNames(IID_NULL, &n, 1, LOCALE_USER_DEFAULT, &id);
  return id;
}

HRESULT put(IDispatch* object, const wchar_t* name, const std::u16string& text) {
  VARIANT v;
  V_VT(&v) = VT_BSTR;
  V_BSTR(&v) = com::toBstr(text);
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{&v, &named, 1, 1};
  const HRESULT hr = object->Invoke(idOf(object, name), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params,
                                    nullptr, nullptr, nullptr);
  VariantClear(&v);
  return hr;
}

HRESULT get(IDispatch* object, const wchar_t* name, VARIANT* result, WORD kind = DISPATCH_PROPERTYGET) {
  DISPPARAMS none{};
  return object->Invoke(idOf(object, name), IID_NULL, LOCALE_USER_DEFAULT, kind, &none, result, nullptr, nullptr);
}

// What the translator's thread does while a quit is tried on ShowForm: type a translation,
// perhaps open the closing question, then post WM_QUIT to the thread running ShowForm; or,
// at the end, type and close the segment with Alt+End.
struct QuitTry {
  DWORD showingThread = 0;
  enum { QuitWaiting, QuitAsking, QuitOverDialog, CloseWithAltEnd } step = QuitWaiting;
  WPARAM exitCode = 0;
  bool ready = false;  // the window was there and took the typing (and asked, if asked to)
};

DWORD WINAPI quitTryThread(void* p) {
  auto& t = *static_cast<QuitTry*>(p);
  HWND form = nullptr;
  if (!waitFor([&] {
        form = FindWindowW(L"ZeltaPjForm", nullptr);
        return form != nullptr && IsWindowVisible(form);
      })) {
    return 0;
  }
  settled(form);
  SetForegroundWindow(form);
  waitFor([&] { return GetForegroundWindow() == form; }, 5000);
  typeText(L"Bourrage");
  const bool typed = waitFor([&] {
    for (HWND box : childrenOfClass(form, L"ZeltaPjTextBox"))
      if (textOf(box).find(L"Bourrage") != std::wstring::npos) return true;
    return false;
  });
  if (t.step == QuitTry::CloseWithAltEnd) {
    sendKey(VK_MENU, false);
    sendKey(VK_END, false);
    sendKey(VK_END, true);
    sendKey(VK_MENU, true);
    t.ready = typed;
    return 0;
  }
  bool asked = true;
  if (t.step == QuitTry::QuitOverDialog) asked = openSuperscriptDialog(form) != nullptr;
  if (t.step == QuitTry::QuitAsking) {
    PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0);
    asked = waitFor([&] {
      HWND box = FindWindowW(L"#32770", nullptr);
      return box != nullptr && IsWindowVisible(box);
    });
  }
  t.ready = typed && asked;
  PostThreadMessageW(t.showingThread, WM_QUIT, t.exitCode, 0);
  return 0;
}

bool visibleWindowOfClass(const wchar_t* cls) {
  HWND w = FindWindowW(cls, nullptr);
  return w != nullptr && IsWindowVisible(w);
}

// A quit posted to the thread while ShowForm's modal loop runs ends the loop as Windows' own
// modal loops do: ShowForm returns, the quit waits for the client's own loop with its exit
// code, nothing of the editor stays on screen, and the next ShowForm shows a working editor.
void quitEndsTheModalLoop(IDispatch* bridge) {
  struct Case {
    const char* what;
    decltype(QuitTry::step) step;
  };
  const Case cases[] = {{"a quit while the editor waits for input", QuitTry::QuitWaiting},
                        {"a quit while the closing question is open", QuitTry::QuitAsking},
                        {"a quit while the superscript dialog is open over the editor", QuitTry::QuitOverDialog},
                        {"the editor after the quits, closed with Alt+End", QuitTry::CloseWithAltEnd}};
  WPARAM exitCode = 40;
  for (const Case& c : cases) {
    const std::string what = c.what;
    put(bridge, L"SourceRTF", u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Remove the toner\\par}");
    QuitTry t;
    t.showingThread = GetCurrentThreadId();
    t.step = c.step;
    t.exitCode = ++exitCode;
    HANDLE thread = CreateThread(nullptr, 0, quitTryThread, &t, 0, nullptr);
    VARIANT result;
    VariantInit(&result);
    checkEqual((what + ": ShowForm returns").c_str(), get(bridge, L"ShowForm", &result, DISPATCH_METHOD),
               static_cast<long>(S_OK));
    WaitForSingleObject(thread, 60000);
    CloseHandle(thread);
    checkTrue((what + ": the editor showed and took the typing").c_str(), t.ready);
    MSG quit{};
    const bool reposted = PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
    if (c.step == QuitTry::CloseWithAltEnd) {
      checkTrue((what + ": no quit").c_str(), !reposted);
    } else {
      checkTrue((what + ": the quit is posted again for the loop outside, with its exit code").c_str(),
                reposted && quit.wParam == t.exitCode);
    }
    std::printf("  %s: ShowForm returned, quit %s (exit code %ld)\n", c.what, reposted ? "pending" : "none",
                reposted ? static_cast<long>(quit.wParam) : 0L);
    OtherForm shown{nullptr, nullptr};
    EnumWindows(findOtherForm, reinterpret_cast<LPARAM>(&shown));
    checkTrue((what + ": neither the editor nor a dialog is still shown").c_str(), shown.found == nullptr);
    checkTrue((what + ": no question is left open").c_str(), !visibleWindowOfClass(L"#32770"));
  }
}

void editorWindow() {
  CLSID clsid{};
  checkEqual("the bridge's class", CLSIDFromProgID(L"ZeltaPj.clsInCommunicate", &clsid), static_cast<long>(S_OK));
  com::ComPtr<IDispatch> bridge;
  checkEqual("creating the bridge",
             CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, reinterpret_cast<void**>(bridge.put())),
             static_cast<long>(S_OK));
  if (!bridge) return;
  checkEqual("handing the segment over",
             put(bridge.get(), L"SourceRTF", u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Paper jam in tray 2\\par}"),
             static_cast<long>(S_OK));
  Translator t;
  HANDLE thread = CreateThread(nullptr, 0, translatorThread, &t, 0, nullptr);
  t.showCalled = Clock::now();
  VARIANT result;
  VariantInit(&result);
  checkEqual("ShowForm", get(bridge.get(), L"ShowForm", &result, DISPATCH_METHOD), static_cast<long>(S_OK));
  WaitForSingleObject(thread, 60000);
  CloseHandle(thread);
  std::printf("FIGURE ShowForm to painted and taking input %.1f ms; empty window of that size shown %.1f ms\n", t.shownMs,
              emptyWindowReference(1040, 600));
  quitEndsTheModalLoop(bridge.get());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::printf("usage: editor-window-client SHOTS_FOLDER\n");
    return 2;
  }
  shots = argv[1];
  CoInitialize(nullptr);
  const bool sequence = argc > 2 && std::wstring(argv[2]) == L"sequence";
  const int code = sequence ? runChecks("editor-window-client sequence", {[] { sequenceDialog(); }})
                            : runChecks("editor-window-client", {[] { editorWindow(); }});
  CoUninitialize();
  return code;
}
