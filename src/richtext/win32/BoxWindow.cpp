// The box's window: its class, painting into a back buffer, the caret, the scroll bar.
#include "richtext/win32/BoxWindow.h"

#include "richtext/win32/BoxPainter.h"
#include "ui/win32/HostedWindow.h"

#include <algorithm>

namespace zeltapj::richtext::win32 {

namespace {

// IDC_IBEAM, which the headers spell as a narrow resource name unless UNICODE is defined.
const LPCWSTR kIBeam = MAKEINTRESOURCEW(32513);

HINSTANCE thisModule() {
  HMODULE module = nullptr;
  // Looked up by an address inside this code, so the result is the DLL's own module when it is
  // one, not the host program's. The reference count stays as it is, so nothing has to be
  // released.
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&thisModule), &module);
  return module;
}

// A paint brush beside an I-beam: the format painter is armed.
HCURSOR makePainterCursor(HINSTANCE instance) {
  // X is black, O is white and a dot lets the screen through. A row may have at most 32 columns,
  // as each has four bytes in the masks.
  static const char* const kRows[] = {
      "..XXX.......................", ".X.X.X......................", "...X.......OOOOOOOO.........",
      "...X.......OOOOOOOOXX.......", "...X.......OOOOOOOOXX.......", "...X.......OOOOOOOOXX.......",
      "...X........XXXXXXXXX.......", "...X...............X........", "...X..........XXXXXX........",
      "...X..........XX............", "...X..........XX............", "...X..........XX............",
      "...X..........XX............", ".X.X.X........XX............", "..XXX.........XX............",
      "..............XX............",
  };
  BYTE andMask[32 * 4];
  BYTE xorMask[32 * 4];
  // AND bits of 1 with XOR bits of 0 leave the screen unchanged, so the whole cursor starts out
  // transparent.
  std::fill(std::begin(andMask), std::end(andMask), BYTE{0xFF});
  std::fill(std::begin(xorMask), std::end(xorMask), BYTE{0x00});
  for (int y = 0; y < static_cast<int>(std::size(kRows)); ++y) {
    for (int x = 0; kRows[y][x] != 0; ++x) {
      const char c = kRows[y][x];
      if (c == '.') continue;
      // One bit per pixel, the leftmost in the high bit: x = 11, y = 2 is byte 9, bit 0x10.
      const int byte = y * 4 + x / 8;
      const BYTE bit = static_cast<BYTE>(0x80 >> (x % 8));
      andMask[byte] &= static_cast<BYTE>(~bit);  // opaque
      if (c == 'O') xorMask[byte] |= bit;        // white, else black
    }
  }
  // The hot spot (3, 8) lies on the stem of the I-beam, halfway down the drawing.
  return CreateCursor(instance, 3, 8, 32, 32, andMask, xorMask);
}

void registerClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExW(instance, BoxWindow::kClassName, &existing)) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  // Without this style Windows sends no WM_LBUTTONDBLCLK, and handle() would not see double
  // clicks.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = procedure;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, kIBeam);
  wc.lpszClassName = BoxWindow::kClassName;
  RegisterClassExW(&wc);
}

}  // namespace

BoxWindow::BoxWindow(HWND parent, std::shared_ptr<ctrlRTFBox> box, DWORD style, BoxInputPath input, DWORD exStyle)
    : box_(std::move(box)), input_(std::move(input)) {
  const HINSTANCE instance = thisModule();
  // The count goes up before the window is made, and the destructor takes it down again; the first
  // window registers the class for all.
  if (windows_++ == 0) registerClass(instance, &BoxWindow::procedure);
  painterCursor_ = makePainterCursor(instance);
  // Before the window exists, because creating it already sends messages that may lay out the box.
  box_->setFontMetrics(metrics_);
  // Text the box already holds must not look like an insertion to keepViewOnItsText().
  knownLength_ = box_->document().length();
  // Created with no size; WM_SIZE later gives the box its client size. `this` travels to
  // procedure() with WM_NCCREATE.
  hwnd_ = CreateWindowExW(exStyle, kClassName, L"", style, 0, 0, 0, 0, parent, nullptr, instance, this);
}

BoxWindow::~BoxWindow() {
  // The parent may have destroyed its child windows already.
  if (hwnd_ != nullptr && IsWindow(hwnd_)) {
    // Cut the tie first: the messages DestroyWindow sends then go to DefWindowProcW, not into an
    // object being destroyed. WM_KILLFOCUS no longer reaches handle() either, hence the caret is
    // destroyed here.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    if (focused_) DestroyCaret();
    DestroyWindow(hwnd_);
  }
  // The box is shared and can outlive the window, while metrics_ goes with it.
  box_->useDefaultFontMetrics();
  if (painterCursor_ != nullptr) DestroyCursor(painterCursor_);
  if (--windows_ == 0) UnregisterClassW(kClassName, thisModule());
}

LRESULT CALLBACK BoxWindow::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<BoxWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    // CreateWindowExW has not returned yet, but the messages it sends meanwhile already need the
    // handle.
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<BoxWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Messages that come before WM_NCCREATE, or after the destructor cleared the pointer, have no
  // object to go to.
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  // A failure inside the box ends this message only; it never unwinds through the system.
  try {
    return self->handle(message, wParam, lParam);
  } catch (...) {
    return 0;
  }
}

LRESULT BoxWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  // A key that onKey() does not take falls through the switch to DefWindowProcW, which is how menu
  // keys keep working.
  if (ui::win32::isKeyMessage(message) && onKey(message, wParam, lParam)) return 0;
  switch (message) {
    case WM_PAINT:
      paint();
      return 0;
    case WM_PRINTCLIENT:
      paintInto(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the back buffer covers every pixel
    case WM_SIZE:
      resized();
      return 0;
    case WM_SETFOCUS:
      // With a form as host the form is told instead of the box; WM_KILLFOCUS likewise leaves the
      // box alone then.
      if (input_.focus) input_.focus(hwnd_);
      else box_->gotFocus();
      showCaret(true);
      refresh();
      InvalidateRect(hwnd_, nullptr, FALSE);  // the selection's colours change
      return 0;
    case WM_KILLFOCUS:
      if (!input_.focus) box_->lostFocus();
      showCaret(false);
      InvalidateRect(hwnd_, nullptr, FALSE);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_WANTALLKEYS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
      onMouseDown(message, wParam, lParam);
      return 0;
    case WM_GETTEXTLENGTH:
      // Counted on the text and not by length(), since an item can hold more than one UTF-16 unit.
      return static_cast<LRESULT>(box_->document().text(0, box_->document().length()).size());
    case WM_GETTEXT: {
      if (wParam == 0) return 0;
      const automation::BStr text = box_->document().text(0, box_->document().length());
      // wParam counts the closing null too: a buffer of 5 receives "Hell" from "Hello", and 4 is
      // returned.
      const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(wParam) - 1);
      auto* out = reinterpret_cast<wchar_t*>(lParam);
      std::copy_n(text.begin(), n, out);
      out[n] = L'\0';
      return static_cast<LRESULT>(n);
    }
    case WM_MOUSEMOVE:
      onMouseMove(lParam);
      return 0;
    case WM_LBUTTONUP:
      onMouseUp(lParam);
      return 0;
    case WM_CAPTURECHANGED:
      if (dragging_) {  // another window took the mouse: the drag ends where it
                        // stands
        POINT p;
        // This message carries no position, so the drag ends at the cursor's present place.
        // onMouseUp() clears dragging_ before it releases the capture, so its own release does not
        // come through here a second time.
        GetCursorPos(&p);
        ScreenToClient(hwnd_, &p);
        onMouseUp(MAKELPARAM(p.x, p.y));
      }
      return 0;
    case WM_SETCURSOR:
      if (onSetCursor(lParam)) return TRUE;
      break;
    case WM_VSCROLL:
      onVScroll(wParam);
      return 0;
    case WM_MOUSEWHEEL:
      onWheel(wParam);
      return 0;
    case WM_IME_STARTCOMPOSITION:
      // Goes on to DefWindowProcW afterwards, which opens the composition window at the place just
      // set.
      onImeStart();
      break;
    case WM_IME_COMPOSITION:
      if (onImeComposition(lParam)) return 0;
      break;
    case WM_IME_CHAR:
      return 0;  // the result string went in whole with WM_IME_COMPOSITION
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void BoxWindow::paint() {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(hwnd_, &ps);
  RECT client;
  GetClientRect(hwnd_, &client);
  const int width = std::max<LONG>(1, client.right);
  const int height = std::max<LONG>(1, client.bottom);
  const HDC buffer = CreateCompatibleDC(dc);
  // Made compatible with the window's DC: a fresh memory DC holds a monochrome bitmap, and a
  // buffer matching that would lose the colours.
  const HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
  const HGDIOBJ old = SelectObject(buffer, bitmap);
  paintInto(buffer);
  BitBlt(dc, 0, 0, width, height, buffer, 0, 0, SRCCOPY);
  // A bitmap can't be deleted while it is selected into a DC.
  SelectObject(buffer, old);
  DeleteObject(bitmap);
  DeleteDC(buffer);
  EndPaint(hwnd_, &ps);
}

void BoxWindow::paintInto(HDC dc) {
  RECT client;
  GetClientRect(hwnd_, &client);
  const Layout& layout = box_->layout();
  paintBox(dc, *box_, layout, metrics_, BoxView{top_, SIZE{client.right, client.bottom}, focused_, kMargin});
  // refresh() compares with this to tell whether the box has changed since it was last drawn.
  drawnRevision_ = box_->revision();
  if (!box_->displayCurrent()) box_->Display().Update();
}

void BoxWindow::refresh() {
  // Must run before scrollTo(), which overwrites topItem_, the record of what the view showed
  // before the change.
  keepViewOnItsText();
  if (box_->revision() != drawnRevision_) InvalidateRect(hwnd_, nullptr, FALSE);
  scrollTo(top_);  // the text may have become shorter
  updateScrollBar();
  placeCaret();
  // Drawn now, not when the queue runs dry: what the user did shows at once, and a capture taken
  // right after an input sees it.
  UpdateWindow(hwnd_);
}

void BoxWindow::resized() {
  RECT client;
  GetClientRect(hwnd_, &client);
  const std::int32_t tpp = metrics_.twipsPerPixel();
  // The text wraps inside the margins; a window of no width lays it out unwrapped, as before it is
  // shown.
  const LONG textWidth = client.right > 0 ? std::max<LONG>(1, client.right - 2 * kMargin) : 0;
  // A client 306 pixels wide leaves 300 for the text, which at 15 twips to the pixel is 4500
  // twips.
  box_->setClientSize(textWidth * tpp, std::max<LONG>(0, client.bottom) * tpp);
  InvalidateRect(hwnd_, nullptr, FALSE);
  refresh();
}

std::int32_t BoxWindow::viewHeight() const {
  RECT client;
  GetClientRect(hwnd_, &client);
  return std::max<LONG>(0, client.bottom) * metrics_.twipsPerPixel();
}

// Zero when the text is shorter than the view, so that it can't be scrolled.
std::int32_t BoxWindow::maxTop() const { return std::max(0, box_->layout().height() - viewHeight()); }

void BoxWindow::scrollTo(std::int32_t top) {
  const std::int32_t tpp = metrics_.twipsPerPixel();
  top = std::clamp(top, 0, maxTop());
  // At 15 twips to the pixel, 1007 becomes 1005.
  top -= top % tpp;  // whole pixels, so a line is drawn at the same place
                     // however it is reached
  const Layout& layout = box_->layout();
  // firstLineInView may return the number of lines; the clamp relies on a layout having at least
  // one.
  const std::size_t line = std::min(firstLineInView(layout, top), layout.lines().size() - 1);
  // Before the early return, since the text may have changed although the top has not.
  topItem_ = layout.lines()[line].first;
  if (top == top_) return;
  top_ = top;
  InvalidateRect(hwnd_, nullptr, FALSE);
  updateScrollBar();
  placeCaret();
}

void BoxWindow::updateScrollBar() {
  const std::int32_t tpp = metrics_.twipsPerPixel();
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  // A bar with nothing to scroll is greyed, not hidden; hiding it would widen the client and wrap
  // the text anew.
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  si.nMin = 0;
  // The range is in pixels and includes its last value: 3001 twips at 15 to the pixel fill 201
  // pixels, so nMax is 200.
  si.nMax = std::max(0, (box_->layout().height() + tpp - 1) / tpp - 1);
  si.nPage = static_cast<UINT>(viewHeight() / tpp);
  si.nPos = top_ / tpp;
  SetScrollInfo(hwnd_, SB_VERT, &si, TRUE);
}

void BoxWindow::onVScroll(WPARAM wParam) {
  const std::int32_t tpp = metrics_.twipsPerPixel();
  const Layout& layout = box_->layout();
  const auto& lines = layout.lines();
  const std::size_t line = std::min(firstLineInView(layout, top_), lines.size() - 1);
  std::int32_t top = top_;
  switch (LOWORD(wParam)) {
    case SB_LINEUP:
      // A top line that is partly cut off is first brought in whole. With lines at 0, 300 and 600
      // and the view at 400, one step goes to 300 and the next to 0.
      top = line > 0 && lines[line].top == top_ ? lines[line - 1].top : lines[line].top;
      break;
    case SB_LINEDOWN:
      top = line + 1 < lines.size() ? lines[line + 1].top : maxTop();
      break;
    case SB_PAGEUP:
      top = top_ - viewHeight();
      break;
    case SB_PAGEDOWN:
      top = top_ + viewHeight();
      break;
    case SB_TOP:
      top = 0;
      break;
    case SB_BOTTOM:
      top = maxTop();
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO si{};
      si.cbSize = sizeof si;
      // The position in wParam has just 16 bits, too few for a long text; nTrackPos has 32.
      si.fMask = SIF_TRACKPOS;
      GetScrollInfo(hwnd_, SB_VERT, &si);
      top = si.nTrackPos * tpp;
      break;
    }
    default:
      return;
  }
  scrollTo(top);
}

void BoxWindow::onWheel(WPARAM wParam) {
  // Stays in force if the system setting can't be read.
  UINT linesPerNotch = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &linesPerNotch, 0);
  const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
  // Checked before the cast to int below, where this special value would become -1.
  if (linesPerNotch == WHEEL_PAGESCROLL) {
    scrollTo(top_ - notches * viewHeight());
    return;
  }
  const Layout& layout = box_->layout();
  const auto& lines = layout.lines();
  // By lines of the text, so that a view of large and small lines moves as the eye expects.
  std::size_t line = std::min(firstLineInView(layout, top_), lines.size() - 1);
  const int steps = notches * static_cast<int>(linesPerNotch);
  if (steps > 0) line = line >= static_cast<std::size_t>(steps) ? line - steps : 0;
  else line = std::min(lines.size() - 1, line + static_cast<std::size_t>(-steps));
  // maxTop() lets the end of a last line taller than the view come into sight, which its top alone
  // would not.
  scrollTo(steps < 0 && line + 1 == lines.size() ? maxTop() : lines[line].top);
}

void BoxWindow::showCaret(bool focused) {
  focused_ = focused;
  if (focused) {
    // A height of 0 matches no real one, so placeCaret() is sure to create the caret.
    caretHeight_ = 0;
    placeCaret();
  } else {
    // The system has one caret per message queue, so it is given up when the focus goes.
    DestroyCaret();
    caretHeight_ = 0;
  }
}

void BoxWindow::placeCaret() {
  if (!focused_) return;
  const std::int32_t tpp = metrics_.twipsPerPixel();
  const CaretPlace place = box_->layout().caret(box_->selectionState().caret);
  const int height = std::max(1, place.height / tpp);
  // A caret's size is fixed when it is created, so a new height needs a new caret, which starts
  // hidden. At the same height it just moves.
  if (height != caretHeight_) {
    DestroyCaret();
    CreateCaret(hwnd_, nullptr, 1, height);
    ShowCaret(hwnd_);
    caretHeight_ = height;
  }
  const POINT at = clientPoint(place.x, place.y);
  SetCaretPos(at.x, at.y);
  placeImeWindows();
}

POINT BoxWindow::clientPoint(std::int32_t x, std::int32_t y) const {
  const std::int32_t tpp = metrics_.twipsPerPixel();
  return POINT{x / tpp + kMargin, (y - top_) / tpp};
}

// Scrolls as little as will do. At the bottom it adds a pixel less one twip, since scrollTo()
// rounds down: a caret ending at 2301 in a view of 1500 asks for 815 and gets 810, so the view
// ends at 2310; a plain 801 would give 795 and cut the caret off.
void BoxWindow::keepCaretInView() {
  const CaretPlace place = box_->layout().caret(box_->selectionState().caret);
  if (place.y < top_) scrollTo(place.y);
  else if (place.y + place.height > top_ + viewHeight())
    scrollTo(place.y + place.height - viewHeight() + metrics_.twipsPerPixel() - 1);
}

void BoxWindow::keepViewOnItsText() {
  // Text changed above the view moves the view with it, so that it stays on the text it showed. The
  // change stood at the selection, which an insertion leaves after what it put in.
  const std::size_t length = box_->document().length();
  if (length == knownLength_) return;
  const std::ptrdiff_t delta = static_cast<std::ptrdiff_t>(length) - static_cast<std::ptrdiff_t>(knownLength_);
  // Recorded before the returns below, so that each change moves the view once, even when
  // refresh() calls again.
  knownLength_ = length;
  const std::size_t start = std::min(box_->selectionState().caret, box_->selectionState().anchor);
  // Where the change began. Five items inserted at 10 leave the caret at 15, and 15 - 5 is 10
  // again; after a deletion the selection already stands there.
  const std::size_t at =
      start - std::min<std::size_t>(start, static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, delta)));
  // A change at or after the top line's first item moves nothing above it, and a view at the very
  // top stays there.
  if (at >= topItem_ || top_ == 0) return;
  // Top item 100 becomes 105 after five items went in above it, 95 after five went out, and no
  // less than 0.
  const std::size_t item = delta > 0 ? topItem_ + static_cast<std::size_t>(delta)
                                     : topItem_ - std::min(topItem_, static_cast<std::size_t>(-delta));
  const Layout& layout = box_->layout();
  const std::int32_t lineTop = layout.lines()[layout.lineOf(std::min(item, length))].top;
  InvalidateRect(hwnd_, nullptr, FALSE);
  top_ = -1;  // whatever it was: scroll to the line
  scrollTo(lineTop);
}

void BoxWindow::afterInput(bool caretIntoView) {
  // The view follows its text first, so that keepCaretInView() judges the caret against the
  // corrected top.
  keepViewOnItsText();
  if (caretIntoView) keepCaretInView();
  refresh();
}

}  // namespace zeltapj::richtext::win32
