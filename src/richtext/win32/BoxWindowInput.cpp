// The box's window: keys, the mouse and the input method, turned into the box's entries.
#include "richtext/win32/BoxWindow.h"

#include "richtext/CharItem.h"
#include "richtext/win32/GdiFontMetrics.h"

#include <imm.h>
#include <windowsx.h>

#include <algorithm>
#include <string>
#include <utility>

namespace zeltapj::richtext::win32 {

namespace {

// IDC_IBEAM, which the headers spell as a narrow resource name unless UNICODE is defined.
const LPCWSTR kIBeam = MAKEINTRESOURCEW(32513);

std::int16_t shiftMask(bool altHeld) {
  std::int16_t mask = 0;
  if (GetKeyState(VK_SHIFT) < 0) mask |= 1;
  if (GetKeyState(VK_CONTROL) < 0) mask |= 2;
  if (altHeld || GetKeyState(VK_MENU) < 0) mask |= 4;
  return mask;
}

bool isWordItem(const Document& doc, std::size_t i) {
  if (i >= doc.length()) return false;
  const automation::BStr text = doc.item(i).text;
  return text != u" " && text != u"\t" && text != u"\u3000" && text != kParagraphText && text != kLineBreakText;
}

}  // namespace

POINT BoxWindow::layoutPoint(LPARAM lParam) const {
  const std::int32_t tpp = metrics_.twipsPerPixel();
  // The middle of the pixel, so that a click on a character's left half reads as before it.
  return POINT{(GET_X_LPARAM(lParam) - kMargin) * tpp + tpp / 2, GET_Y_LPARAM(lParam) * tpp + tpp / 2 + top_};
}

bool BoxWindow::onKey(UINT message, WPARAM wParam, LPARAM lParam) {
  const std::int32_t caretY = box_->layout().caret(box_->selectionState().caret).y;
  bool handled = false;
  const bool altReleased = (message == WM_KEYUP || message == WM_SYSKEYUP) && wParam == VK_MENU;
  const bool altCode = altReleased && box_->altCodePending() && (GetKeyState(VK_NUMLOCK) & 1) != 0;
  if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) dropAltChar_ = false;
  if (message == WM_CHAR && std::exchange(dropAltChar_, false)) {
    handled = true;  // the system's own character for an Alt code the box typed already
  } else if (input_.key) {
    handled = input_.key(hwnd_, message, wParam, lParam);
    // The form's key handling has the box type the code when Alt goes up.
    if (altCode && !box_->altCodePending()) dropAltChar_ = true;
  } else {
    const bool altHeld = (lParam & (1 << 29)) != 0;
    switch (message) {
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        handled = box_->keyDown(static_cast<std::int16_t>(wParam), shiftMask(altHeld));
        break;
      case WM_KEYUP:
      case WM_SYSKEYUP:
        if (altCode) {
          box_->AltKeyUp();
          dropAltChar_ = true;  // the system may type the same code as a character
        }
        handled = box_->keyUp(static_cast<std::int16_t>(wParam), shiftMask(altHeld)) || altReleased;
        break;
      case WM_CHAR:
        handled = box_->keyPress(static_cast<char16_t>(wParam));
        break;
      default:
        handled = message != WM_SYSCHAR;  // Alt+letter stays the system's (menus)
        break;
    }
  }
  // Page Up and Page Down carry the view along by as much as they moved the caret.
  if ((message == WM_KEYDOWN) && (wParam == VK_PRIOR || wParam == VK_NEXT)) {
    scrollTo(top_ + box_->layout().caret(box_->selectionState().caret).y - caretY);
  }
  afterInput(message == WM_KEYDOWN || message == WM_CHAR || message == WM_SYSKEYUP || message == WM_KEYUP);
  return handled;
}

void BoxWindow::onMouseDown(UINT message, WPARAM wParam, LPARAM lParam) {
  if (input_.mouseDown) {
    if (!input_.mouseDown(hwnd_, message, wParam, lParam)) return;
  }
  if (GetFocus() != hwnd_) SetFocus(hwnd_);
  if (message == WM_RBUTTONDOWN) return;  // the focus only: the selection stays for a command
  if (message == WM_LBUTTONDBLCLK) {
    selectWordAt(lParam);
  } else {
    const POINT p = layoutPoint(lParam);
    box_->mouseDown(p.x, p.y, (wParam & MK_SHIFT) != 0);
    dragging_ = true;
    SetCapture(hwnd_);
  }
  afterInput(true);
}

void BoxWindow::onMouseMove(LPARAM lParam) {
  if (!dragging_) return;
  const POINT p = layoutPoint(lParam);
  box_->mouseMove(p.x, p.y);
  afterInput(true);
}

void BoxWindow::onMouseUp(LPARAM lParam) {
  if (!dragging_) return;
  dragging_ = false;
  if (GetCapture() == hwnd_) ReleaseCapture();
  const POINT p = layoutPoint(lParam);
  box_->mouseUp(p.x, p.y);
  afterInput(true);
}

void BoxWindow::selectWordAt(LPARAM lParam) {
  const POINT p = layoutPoint(lParam);
  const Document& doc = box_->document();
  const Layout& layout = box_->layout();
  // The item under the point: the one whose left edge is the nearest caret place at or before it.
  std::size_t at = layout.positionAt(p.x, p.y);
  if (at > 0 && layout.caret(at).x > p.x && layout.lineOf(at - 1) == layout.lineOf(at)) --at;
  if (!isWordItem(doc, at)) {
    box_->userSelect(static_cast<std::int32_t>(at), static_cast<std::int32_t>(at));
    return;
  }
  std::size_t start = at;
  while (start > 0 && isWordItem(doc, start - 1)) --start;
  std::size_t end = at;
  while (isWordItem(doc, end)) ++end;
  box_->userSelect(static_cast<std::int32_t>(start), static_cast<std::int32_t>(end));
}

bool BoxWindow::onSetCursor(LPARAM lParam) {
  if (LOWORD(lParam) != HTCLIENT) return false;
  SetCursor(box_->painterArmed() && painterCursor_ != nullptr ? painterCursor_ : LoadCursorW(nullptr, kIBeam));
  return true;
}

void BoxWindow::onImeStart() { placeImeWindows(); }

void BoxWindow::placeImeWindows() {
  if (!focused_) return;
  const HIMC context = ImmGetContext(hwnd_);
  if (context == nullptr) return;
  const std::int32_t tpp = metrics_.twipsPerPixel();
  const CaretPlace place = box_->layout().caret(box_->selectionState().caret);
  const POINT caret = clientPoint(place.x, place.y);
  COMPOSITIONFORM composition{};
  composition.dwStyle = CFS_POINT;
  composition.ptCurrentPos = caret;
  ImmSetCompositionWindow(context, &composition);
  CANDIDATEFORM candidate{};
  candidate.dwIndex = 0;
  candidate.dwStyle = CFS_CANDIDATEPOS;
  candidate.ptCurrentPos = POINT{caret.x, caret.y + place.height / tpp};
  ImmSetCandidateWindow(context, &candidate);
  // The composition shows in the face the result will have.
  const Format format = box_->CurrentFormat().value();
  FontRequest request;
  request.face = format.asianFont.name;
  request.emTwips =
      std::max(20, static_cast<std::int32_t>(format.size * 20.0f * static_cast<float>(box_->Zoom()) / 100.0f));
  request.bold = format.bold;
  request.italic = format.italic;
  request.charset = format.asianFont.charset;
  LOGFONTW font = logFontFor(request, tpp);
  ImmSetCompositionFontW(context, &font);
  ImmReleaseContext(hwnd_, context);
}

bool BoxWindow::onImeComposition(LPARAM lParam) {
  if ((lParam & GCS_RESULTSTR) == 0) return false;  // the composition in progress: the IME draws it
  const HIMC context = ImmGetContext(hwnd_);
  if (context == nullptr) return false;
  const LONG bytes = ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0);
  std::wstring result(bytes > 0 ? static_cast<std::size_t>(bytes) / sizeof(wchar_t) : 0, L'\0');
  if (bytes > 0) ImmGetCompositionStringW(context, GCS_RESULTSTR, result.data(), static_cast<DWORD>(bytes));
  ImmReleaseContext(hwnd_, context);
  if (!result.empty()) {
    box_->typeComposed(automation::BStr(result.begin(), result.end()));
    afterInput(true);
  }
  // A new composition may have begun with the same message; the IME's window shows it.
  const LPARAM rest =
      lParam & ~static_cast<LPARAM>(GCS_RESULTSTR | GCS_RESULTCLAUSE | GCS_RESULTREADSTR | GCS_RESULTREADCLAUSE);
  if (rest != 0) DefWindowProcW(hwnd_, WM_IME_COMPOSITION, 0, rest);
  return true;
}

}  // namespace zeltapj::richtext::win32
