// The rich-text box's window on a real display under Wine: ink where the layout puts each run,
// styles, colour, strikethrough, selection, background, superscript, the inner margin and zoom in
// captured pixels; the caret, the mouse, typed keys, the input method's result and scrolling
// through synthesized input. Saves the captures as BMP files in the folder given as its argument.
#include "Checks.h"
#include "platform/win32/Win32Clipboard.h"
#include "platform/win32/Win32CodePages.h"
#include "richtext/ctrlRTFBox.h"
#include "richtext/win32/BoxWindow.h"

#include <windows.h>
// imm.h after windows.h, whose types it uses
#include <imm.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace zeltapj;
using namespace zeltapj::wine_tests;
using richtext::ctrlRTFBox;
using richtext::win32::BoxWindow;

namespace {

// Wine draws its own Tahoma's bold with the regular glyphs (only wider apart); DejaVu has a real bold.
constexpr char16_t kWestern[] = u"DejaVu Sans";
// Used twice: add sets it as the Asian face, and the checks on Japanese text compare the laid-out
// run's face with it.
constexpr char16_t kAsian[] = u"WenQuanYi Micro Hei";
// The current folder unless main gets an argument. save puts a "/" between it and the file name,
// so it needs no trailing separator.
std::string outputFolder = ".";

// Runs the message loop until the condition holds or the time is up; returns the condition.
bool pumpUntil(const std::function<bool()>& done, int milliseconds = 3000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    MSG msg;
    // The queue is emptied before the condition is tested, so the condition sees the effect of
    // every message that was waiting.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (done()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    // Wakes on new input or after 20 ms, whichever comes first, so a condition that turns true
    // without a message is still noticed soon, and waiting doesn't spin the processor.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}
// The condition never holds, so this pumps for the full 150 ms and gives synthesized input and
// repaints time to be handled. It reports nothing; callers check the state afterwards.
void settle() {
  pumpUntil([] { return false; }, 150);
}

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, top row first
  // A point outside the image reads as white, which counts as no ink, so a rectangle may reach
  // past the window's edge. The channels change order on the way out: the pixel 0x00FF0000 is red
  // and becomes the COLORREF 0x000000FF.
  [[nodiscard]] COLORREF at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return RGB(255, 255, 255);
    const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
};

// What the window shows, read back from its DC into a DIB.
Image capture(HWND hwnd) {
  // RDW_UPDATENOW paints before the call returns; the pumping after it lets anything still queued
  // reach the screen before the pixels are read.
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  settle();
  RECT r;
  GetClientRect(hwnd, &r);
  // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
  Image image{r.right, r.bottom, {}};
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = image.width;
  // A negative height makes the DIB top-down, so its rows are already in the order Image keeps.
  bi.bmiHeader.biHeight = -image.height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  const HDC screen = GetDC(hwnd);
  const HDC memory = CreateCompatibleDC(screen);
  const HBITMAP dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = SelectObject(memory, dib);
  BitBlt(memory, 0, 0, image.width, image.height, screen, 0, 0, SRCCOPY);
  // GDI may batch its drawing. Without the flush the bits could be read before BitBlt has written
  // them.
  GdiFlush();
  const auto* p = static_cast<const std::uint32_t*>(bits);
  // Rows of 32-bit pixels need no padding, so one block copy takes the whole picture. It has to
  // happen before DeleteObject, which frees the memory behind bits.
  image.pixels.assign(p, p + static_cast<std::size_t>(image.width) * image.height);
  // The DIB must be out of the DC before it is deleted, since GDI does not delete a bitmap that is
  // still selected.
  SelectObject(memory, old);
  DeleteObject(dib);
  DeleteDC(memory);
  ReleaseDC(hwnd, screen);
  return image;
}

// Writes an uncompressed 32-bit BMP. If the file can't be opened it returns without a word: the
// captures are there to be looked at, and no check depends on them.
void save(const Image& image, const std::string& name) {
  const std::string path = outputFolder + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return;
  BITMAPFILEHEADER fh{};
  BITMAPINFOHEADER ih{};
  ih.biSize = sizeof ih;
  ih.biWidth = image.width;
  ih.biHeight = image.height;  // bottom-up, as every reader takes it
  ih.biPlanes = 1;
  ih.biBitCount = 32;
  fh.bfType = 0x4D42;
  // The pixels follow the two headers directly, with no colour table between them, so their offset
  // is the sum of the header sizes: 14 + 40 = 54 bytes.
  fh.bfOffBits = sizeof fh + sizeof ih;
  fh.bfSize = fh.bfOffBits + static_cast<DWORD>(image.pixels.size() * 4);
  std::fwrite(&fh, sizeof fh, 1, f);
  std::fwrite(&ih, sizeof ih, 1, f);
  // The positive height in the header means the bottom row comes first, while Image keeps the top
  // row first, so the rows are written in reverse.
  for (int y = image.height - 1; y >= 0; --y)
    std::fwrite(&image.pixels[static_cast<std::size_t>(y) * image.width], 4, image.width, f);
  std::fclose(f);
  std::printf("saved %s\n", path.c_str());
}

// The sum of the three channels' distances from white: 0 for white, 765 (3 * 255) for black, 510
// for pure red.
int darkness(COLORREF c) { return 765 - GetRValue(c) - GetGValue(c) - GetBValue(c); }

// Ink: clearly darker than the white background.
bool ink(COLORREF c) { return darkness(c) > 200; }

struct Box {
  RECT rect;  // pixels in the window's client area
};

// The leftmost and rightmost ink columns and the lowest ink row in a rectangle, or -1.
struct InkExtent {
  // All four edges are inclusive, so a height is bottom - top + 1. Without any ink all of them
  // stay -1, and a caller that only asks for "less than" must rule that out first.
  int left = -1, right = -1, bottom = -1, top = -1;
};
// Scans the rectangle with its right and bottom edges excluded, as RECTs are meant. A different
// predicate can stand in for the default ink test.
InkExtent inkIn(const Image& image, RECT r, const std::function<bool(COLORREF)>& isInk = ink) {
  InkExtent e;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      if (!isInk(image.at(x, y))) continue;
      if (e.left < 0 || x < e.left) e.left = x;
      if (x > e.right) e.right = x;
      if (y > e.bottom) e.bottom = y;
      if (e.top < 0 || y < e.top) e.top = y;
    }
  }
  return e;
}

// Counts matching pixels over the same half-open rectangle as inkIn, so a full match equals width
// times height, which the background check relies on.
int countIn(const Image& image, RECT r, const std::function<bool(COLORREF)>& match) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += match(image.at(x, y)) ? 1 : 0;
  return n;
}

// A half-open range of document item indexes. It stays right only while nothing is inserted or
// removed before it.
struct Piece {
  std::size_t first = 0, end = 0;
};

// One frame window holding one box, shared by all the checks in turn. It offers ways to append
// text of a known format and to turn the layout's twips into client pixels, so that captured
// pixels can be compared with the layout.
class Fixture {
 public:
  Fixture() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"RichBoxChecksFrame";
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RegisterClassW(&wc);
    frame = CreateWindowExW(0, wc.lpszClassName, L"Rich-text box", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 680, 420,
                            nullptr, nullptr, wc.hInstance, nullptr);
    box = std::make_shared<ctrlRTFBox>(clipboard, codePages);
    window = std::make_unique<BoxWindow>(frame, box, WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP);
    MoveWindow(window->handle(), 10, 10, 620, 320, TRUE);
    // Synthesized keys go to the focused window of the foreground, so the box must have the focus
    // before any check types. The wait ends after three seconds at most, and its result is not
    // tested here.
    SetForegroundWindow(frame);
    SetFocus(window->handle());
    pumpUntil([&] { return GetFocus() == window->handle(); });
  }
  ~Fixture() {
    // The child window's owner goes first. Destroying the frame destroys its children too, and
    // would take the box's window away while the BoxWindow object still held it.
    window.reset();
    DestroyWindow(frame);
  }

  int tpp() const { return window->metrics().twipsPerPixel(); }
  // For lengths only, rounded down: at 15 twips to a pixel, 100 twips give 6. Positions go through
  // x and y instead, which use the window's own mapping.
  int px(std::int32_t twips) const { return twips / tpp(); }
  // A layout x, y (twips) in the window's client pixels, as the window maps them.
  int x(std::int32_t twips) const { return window->clientPoint(twips, 0).x; }
  int y(std::int32_t twips) const { return window->clientPoint(0, twips).y; }
  // Throws when there is no such line. The result is a reference into the layout, so callers that
  // go on to change the selection take a copy.
  const richtext::LayoutLine& line(std::size_t i) const { return box->layout().lines().at(i); }
  // Finds the run whose half-open range holds the item, searching line by line. Returns null when
  // none does, and the callers test for that.
  const richtext::LayoutRun* runAt(std::size_t item) const {
    for (const auto& l : box->layout().lines())
      for (const auto& r : l.runs)
        if (item >= r.first && item < r.end) return &r;
    return nullptr;
  }
  // The pixel rectangle of items [first, end) of one line, as the layout has them.
  RECT rectOf(Piece p) const {
    // The line is found from the piece's first item alone, so a piece must not wrap. caretX counts
    // from the line's first item and is also read at the piece's end: in the mixed box "Word" is
    // items 6 to 9, so its edges are caretX[6] and caretX[10]. The height is the whole line's,
    // whatever the size of the run.
    const auto& layout = box->layout();
    const auto& l = layout.lines()[layout.lineOf(p.first)];
    const int top = y(l.top);
    return RECT{x(l.caretX[p.first - l.first]), top, x(l.caretX[p.end - l.first]), top + px(l.height)};
  }
  // Appends text at the end of the document and returns the items it became. The format there can
  // carry on from the text before, so each property the checks vary is put back to a plain default
  // first; the callback then changes only what its piece is about.
  Piece add(const char16_t* text, const std::function<void(const richtext::FormatObject&)>& format = {}) {
    const std::size_t first = box->document().length();
    box->Selection().setSelStart(static_cast<std::int32_t>(first));
    const richtext::FormatObject f = box->CurrentFormat();
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    f.setShadow(false);
    f.setEmboss(false);
    f.setOffset(0);
    f.FontColour().setRGB(0);
    f.setSize(16);
    f.AsianFont().setName(kAsian);
    f.WesternFont().setName(kWestern);
    // Switched off before the callback runs, so that a callback can switch it on for its own
    // piece.
    box->Selection().setAsianText(false);
    if (format) format(f);
    box->Selection().setSelText(text);
    // The end is read back from the document, so the piece covers what was really inserted,
    // however many items the text turned into.
    return Piece{first, box->document().length()};
  }
  // Text in the words of RTF (what no member sets: strikethrough, superscript drawn smaller), in
  // the Western face at 16 points.
  Piece addRtf(const char16_t* words, const char16_t* text) {
    const std::size_t first = box->document().length();
    box->Selection().setSelStart(static_cast<std::int32_t>(first));
    // RTF gives sizes in half-points, so \fs32 is the 16 points add uses. The space ends the last
    // control word: \super with "2" closes as \f0\fs32\super 2}. The text is put in unescaped, so
    // it must hold no braces or backslashes.
    box->InsertRTF(u"{\\rtf1{\\fonttbl{\\f0 " + std::u16string(kWestern) + u";}}\\f0\\fs32" + words + u" " + text +
                   u"}");
    return Piece{first, box->document().length()};
  }
  // The left bearing (the ABC widths' A) of an item's glyph in the font its run was measured with,
  // in pixels.
  int leftBearing(std::size_t item) const {
    const auto* run = runAt(item);
    if (run == nullptr) return 0;
    const HDC dc = CreateCompatibleDC(nullptr);
    // The font belongs to the window's metrics and is not deleted here; it is only taken out of
    // the DC again before the DC goes.
    const HGDIOBJ old = SelectObject(dc, window->metrics().font(run->font));
    const automation::BStr text = box->document().item(item).text;
    ABC abc{};
    const bool known = GetCharABCWidthsW(dc, text[0], text[0], &abc) != 0;
    SelectObject(dc, old);
    DeleteDC(dc);
    // A glyph with a negative bearing starts left of its run, but inkIn looks only inside the
    // run's rectangle, so the earliest column it can report is the run's own x. Hence -1 becomes
    // 0. An unknown width also counts as 0.
    return known ? std::max(0, abc.abcA) : 0;
  }
  // The whole document as UTF-8, so that checks can compare it with plain strings; the Japanese
  // characters then appear as three bytes each.
  std::string text() const { return automation::toUtf8(box->document().text(0, box->document().length())); }
  POINT screenPoint(int x, int y) const {
    POINT p{x, y};
    ClientToScreen(window->handle(), &p);
    return p;
  }

  // The clipboard and code pages are declared before the box that is made with them, so they are
  // destroyed after it.
  platform::win32::Win32Clipboard clipboard;
  platform::win32::Win32CodePages codePages;
  HWND frame = nullptr;
  std::shared_ptr<ctrlRTFBox> box;
  std::unique_ptr<BoxWindow> window;
};

// Moves the mouse to a client point and, with flags, presses or releases a button there. Flags of
// 0 make it a plain move.
void sendMouse(const Fixture& fx, int x, int y, DWORD flags) {
  const POINT p = fx.screenPoint(x, y);
  INPUT in{};
  in.type = INPUT_MOUSE;
  // Absolute coordinates run from 0 to 65535 across the screen, whatever its size. On a screen
  // 1024 pixels wide, column 0 becomes 0 and column 1023 becomes 65535.
  in.mi.dx = static_cast<LONG>(p.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1));
  in.mi.dy = static_cast<LONG>(p.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1));
  in.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | flags;
  SendInput(1, &in, sizeof in);
}
// The pointer arrives and its messages are handled before the button goes down; the pumping at the
// end lets the caller read the new selection straight away.
void click(const Fixture& fx, int x, int y) {
  sendMouse(fx, x, y, 0);
  settle();
  sendMouse(fx, x, y, MOUSEEVENTF_LEFTDOWN);
  sendMouse(fx, x, y, MOUSEEVENTF_LEFTUP);
  settle();
}
void sendKey(WORD vk, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
  in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  // This range is Page Up, Page Down, End, Home and the four arrows. Without the extended flag
  // they count as the numeric keypad's keys, which behave differently with Shift and Num Lock.
  if (vk >= VK_PRIOR && vk <= VK_DOWN) in.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
  SendInput(1, &in, sizeof in);
}
// The modifier goes down before the key and comes up after it, so it is held for the whole stroke.
// The stroke has been handled by the time this returns.
void press(WORD vk, WORD modifier = 0) {
  if (modifier != 0) sendKey(modifier, false);
  sendKey(vk, false);
  sendKey(vk, true);
  if (modifier != 0) sendKey(modifier, true);
  settle();
}

// Line 0 of the mixed box: each piece and the format it has.
struct Mixed {
  Piece plain, word, boldWord, red, base, raised, superscript, shadowed, asian, struck, unstruck;
};
// Replaces the box's content with one piece for each style under test. "Word" and "struck" appear
// twice, with and without their style, so that widths and ink can be compared between equal
// letters.
Mixed fillMixed(Fixture& fx) {
  fx.box->Clear();
  Mixed m;
  m.plain = fx.add(u"Plain ");
  m.word = fx.add(u"Word");
  fx.add(u" ");
  m.boldWord = fx.add(u"Word", [](const auto& f) { f.setBold(true); });
  fx.add(u" ");
  // The low byte is red, as in a COLORREF, so 0x0000FF is pure red.
  m.red = fx.add(u"Red", [](const auto& f) { f.FontColour().setRGB(0x0000FF); });
  fx.add(u" ");
  m.base = fx.add(u"x");
  m.raised = fx.add(u"2", [](const auto& f) { f.setOffset(30); });  // raised at full size
  m.superscript = fx.addRtf(u"\\super", u"2");                       // drawn smaller
  fx.add(u" ");
  m.shadowed = fx.add(u"Shade", [](const auto& f) { f.setShadow(true); });
  fx.add(u" ");
  // Runs after add has switched Asian text off, so these three characters go in as Asian text.
  m.asian = fx.add(u"\u65E5\u672C\u8A9E", [&](const auto&) { fx.box->Selection().setAsianText(true); });
  fx.add(u"\r\nunderlined", [](const auto& f) { f.setUnderline(true); });
  fx.add(u" and ");
  fx.add(u"embossed", [](const auto& f) { f.setEmboss(true); });
  fx.add(u" ");
  m.unstruck = fx.add(u"struck");
  fx.add(u" ");
  m.struck = fx.addRtf(u"\\strike", u"struck");  // last: typed text after it would be struck too
  fx.window->refresh();
  return m;
}

void inkStandsWhereTheLayoutPutsEachRun(Fixture& fx) {
  const Mixed m = fillMixed(fx);
  fx.box->Selection().setSelStart(
      static_cast<std::int32_t>(fx.box->document().length()));  // the caret away from line 1
  fx.window->refresh();
  const Image image = capture(fx.window->handle());
  save(image, "rich-box-mixed.bmp");
  checkEqual("two lines", fx.box->layout().lines().size(), std::size_t{2});
  for (const Piece p : {m.plain, m.word, m.boldWord, m.red, m.base, m.raised, m.superscript, m.shadowed, m.asian}) {
    // Ink begins where the run's first glyph does: the run's x plus the glyph's own left bearing.
    const RECT r = fx.rectOf(p);
    const int bearing = fx.leftBearing(p.first);
    const InkExtent e = inkIn(image, r);
    const std::string label = "ink starts at the run's x (item " + std::to_string(p.first) + ", x " +
                              std::to_string(r.left) + " + bearing " + std::to_string(bearing) + ", ink " +
                              std::to_string(e.left) + ")";
    // One pixel either way allows for rounding and soft glyph edges. A run that drew nothing
    // reports -1, which lies too far from any run beyond the margin to pass.
    checkTrue(label.c_str(), std::abs(e.left - (r.left + bearing)) <= 1);
  }
  const InkExtent regular = inkIn(image, fx.rectOf(m.word));
  const InkExtent bold = inkIn(image, fx.rectOf(m.boldWord));
  checkTrue("bold ink is wider than regular", bold.right - bold.left > regular.right - regular.left);
  const int regularInk = countIn(image, fx.rectOf(m.word), ink);
  const int boldInk = countIn(image, fx.rectOf(m.boldWord), ink);
  // Bold must have more than 1.3 times the ink: for 100 regular pixels, at least 131. That asks
  // for thicker strokes, not just letters set wider apart.
  checkTrue(
      ("bold strokes are heavier (" + std::to_string(boldInk) + " ink pixels for " + std::to_string(regularInk) + ")")
          .c_str(),
      boldInk * 10 > regularInk * 13);
  const RECT regularRect = fx.rectOf(m.word);
  const RECT boldRect = fx.rectOf(m.boldWord);
  checkTrue("bold is laid out wider", boldRect.right - boldRect.left > regularRect.right - regularRect.left);
  // Strict enough to leave out both black text and the pale pixels where red blends into white.
  const auto red = [](COLORREF c) { return GetRValue(c) > 180 && GetGValue(c) < 90 && GetBValue(c) < 90; };
  checkTrue("the red run has red pixels", countIn(image, fx.rectOf(m.red), red) > 5);
  checkEqual("the black runs have none",
             countIn(image, fx.rectOf(m.word), red) + countIn(image, fx.rectOf(m.boldWord), red), 0);
  const int baseline = fx.y(fx.line(0).top + fx.line(0).baseline);
  const InkExtent base = inkIn(image, fx.rectOf(m.base));
  const InkExtent raised = inkIn(image, fx.rectOf(m.raised));
  const InkExtent superscript = inkIn(image, fx.rectOf(m.superscript));
  checkTrue("a plain letter's ink sits on the baseline", base.bottom >= baseline - 1 && base.bottom <= baseline + 1);
  // Testing for 0 or more comes first because a run without ink has a bottom of -1, which would
  // otherwise pass as standing above the baseline.
  checkTrue("raised ink stands above the baseline", raised.bottom >= 0 && raised.bottom < baseline - 3);
  checkTrue("superscript ink stands above the baseline", superscript.bottom >= 0 && superscript.bottom < baseline - 3);
  // The same digit: raised by an offset at full size, and as a superscript at two thirds of it.
  const int raisedHeight = raised.bottom - raised.top + 1;
  const int superscriptHeight = superscript.bottom - superscript.top + 1;
  // Between half and four fifths of the full height: for a digit 15 pixels high, 8 to 12 pass.
  checkTrue(("superscript ink is smaller (" + std::to_string(superscriptHeight) + " px high for " +
             std::to_string(raisedHeight) + " at full size)")
                .c_str(),
            superscriptHeight * 10 <= raisedHeight * 8 && superscriptHeight * 10 >= raisedHeight * 5);
  // Strikethrough: a row of ink across nearly the whole word, between the line's top and its
  // baseline, which the same word without it has not.
  const int baseline2 = fx.y(fx.line(1).top + fx.line(1).baseline);
  const RECT struck = fx.rectOf(m.struck);
  const RECT unstruck = fx.rectOf(m.unstruck);
  // Finds the row with the most ink in a rectangle. Pairs compare by their first member, the ink
  // count, and then by the row, so of two equally full rows the lower one wins.
  const auto fullestRow = [&](RECT r) {
    std::pair<int, int> best{0, -1};  // ink pixels, row
    for (int y = r.top; y < r.bottom; ++y) {
      best = std::max(best, {countIn(image, RECT{r.left, y, r.right, y + 1}, ink), y});
    }
    return best;
  };
  const auto [struckInk, struckRow] = fullestRow(struck);
  const int struckWidth = struck.right - struck.left;
  // At least 85 percent of the word's width must be ink in a single row: for 50 pixels, 43. The
  // row must lie more than two pixels above the baseline, so an underline can't pass for it.
  checkTrue(("a line runs through the struck word (" + std::to_string(struckInk) + " of " +
             std::to_string(struckWidth) +
             " px at row " + std::to_string(struckRow) + ", baseline " + std::to_string(baseline2) + ")")
                .c_str(),
            struckInk * 100 >= struckWidth * 85 && struckRow < baseline2 - 2 && struckRow > struck.top);
  // The same word without the line must stay under 70 percent, which leaves a clear gap to the 85
  // asked for above.
  checkTrue("none through the same word without it",
            fullestRow(unstruck).first * 100 < (unstruck.right - unstruck.left) * 70);
  checkEqual("the struck word is laid out as wide", struckWidth, unstruck.right - unstruck.left);
  // Equal channels in the middle range. Soft edges of black letters can be grey as well, so the
  // shadowed word is compared with the plain one instead of with zero.
  const auto grey = [](COLORREF c) {
    return GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c) && GetRValue(c) > 100 && GetRValue(c) < 220;
  };
  checkTrue("the shadow shows in grey",
            countIn(image, fx.rectOf(m.shadowed), grey) > countIn(image, fx.rectOf(m.word), grey) + 5);
  const auto* asianRun = fx.runAt(m.asian.first);
  checkTrue("Japanese text is drawn in the Asian face", asianRun != nullptr && asianRun->font.face == kAsian);
}

void aSelectionIsDrawnInTheHighlightColours(Fixture& fx) {
  const Mixed m = fillMixed(fx);
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  const COLORREF inactive = GetSysColor(COLOR_BTNFACE);
  // Selects from the start of the regular "Word" to the end of the bold one; the red word after
  // them stays outside and serves as the counterexample.
  fx.box->userSelect(static_cast<std::int32_t>(m.word.first), static_cast<std::int32_t>(m.boldWord.end));
  fx.window->refresh();
  Image image = capture(fx.window->handle());
  save(image, "rich-box-selection.bmp");
  // Makes a predicate for one exact colour. Blended edge pixels don't match, so the counts ask for
  // more than half of the area, not all of it.
  const auto is = [](COLORREF want) { return [want](COLORREF c) { return c == want; }; };
  const RECT selected = fx.rectOf(m.word);
  const int area = (selected.right - selected.left) * (selected.bottom - selected.top);
  checkTrue("the selected run is mostly highlight", countIn(image, selected, is(highlight)) * 2 > area);
  checkEqual("an unselected run has no highlight", countIn(image, fx.rectOf(m.red), is(highlight)), 0);
  checkTrue("the selected text is drawn in the highlight text colour",
            countIn(image, selected, is(GetSysColor(COLOR_HIGHLIGHTTEXT))) > 5);
  // The selection stays as it is while the focus goes to the frame, so the rectangle measured
  // before still fits the second capture.
  SetFocus(fx.frame);
  pumpUntil([&] { return GetFocus() == fx.frame; });
  image = capture(fx.window->handle());
  checkEqual("without the focus no highlight", countIn(image, selected, is(highlight)), 0);
  checkTrue("but the inactive colour", countIn(image, selected, is(inactive)) * 2 > area);
  // The focus goes back to the box, because later checks type into it.
  SetFocus(fx.window->handle());
  pumpUntil([&] { return GetFocus() == fx.window->handle(); });
}

void theBackgroundIsTheBoxsColour(Fixture& fx) {
  const Mixed m = fillMixed(fx);
  // Samples a point just inside the bottom-right corner, away from the text at the top.
  const auto corner = [&](const Image& image) { return image.at(image.width - 2, image.height - 2); };
  // The background buttons' grey and black, behind text and a selection: the colour fills the
  // view, the room between the letters of every unselected run and the margins; the selection
  // stands in the highlight colour over it, and the text keeps its own colour.
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  fx.box->userSelect(static_cast<std::int32_t>(m.word.first), static_cast<std::int32_t>(m.word.end));
  for (const COLORREF back : {RGB(0x90, 0x90, 0x90), RGB(0, 0, 0)}) {
    fx.box->setBackColour(static_cast<std::int32_t>(back));
    fx.window->refresh();
    const Image image = capture(fx.window->handle());
    if (back != 0) save(image, "rich-box-grey.bmp");
    const std::string name = back == 0 ? "black" : "grey";
    const auto is = [](COLORREF want) { return [want](COLORREF c) { return c == want; }; };
    checkEqual((name + " fills the view").c_str(), static_cast<long>(corner(image)), static_cast<long>(back));
    // Covers the left margin over the full height, and every one of its pixels must match.
    const RECT margin{0, 0, BoxWindow::kMargin, image.height};
    checkEqual((name + " fills the margin").c_str(), countIn(image, margin, is(back)),
               BoxWindow::kMargin * image.height);
    for (const Piece p : {m.plain, m.boldWord, m.red, m.asian}) {
      const RECT r = fx.rectOf(p);
      const int area = (r.right - r.left) * (r.bottom - r.top);
      // Letters cover less than half of a run, so more than half must be background. On black, the
      // black letters match it too, which only raises the count.
      checkTrue((name + " behind an unselected run (item " + std::to_string(p.first) + ")").c_str(),
                countIn(image, r, is(back)) * 2 > area && countIn(image, r, is(highlight)) == 0);
    }
    const RECT selected = fx.rectOf(m.word);
    const int area = (selected.right - selected.left) * (selected.bottom - selected.top);
    // Not one pixel of the background may remain inside the selection, so the highlight has to
    // cover the gaps between letters as well.
    checkTrue((name + ": the selection in the highlight colour").c_str(),
              countIn(image, selected, is(highlight)) * 2 > area && countIn(image, selected, is(back)) == 0);
    const auto red = [](COLORREF c) { return GetRValue(c) > 180 && GetGValue(c) < 90 && GetBValue(c) < 90; };
    checkTrue((name + ": the red run keeps its red").c_str(), countIn(image, fx.rectOf(m.red), red) > 5);
  }
  fx.box->userSelect(0, 0);
  // The low byte is red: 0x00C0FFFF is red FF, green FF and blue C0, the RGB(0xFF, 0xFF, 0xC0)
  // expected below.
  fx.box->setBackColour(0x00C0FFFF);
  fx.window->refresh();
  checkEqual("a colour of its own", static_cast<long>(corner(capture(fx.window->handle()))),
             static_cast<long>(RGB(0xFF, 0xFF, 0xC0)));
  // The high bit marks a system colour and the low byte is its index, here 5, which is
  // COLOR_WINDOW.
  fx.box->setBackColour(static_cast<std::int32_t>(0x80000005u));  // the system's window colour
  fx.window->refresh();
  checkEqual("a system colour by its index", static_cast<long>(corner(capture(fx.window->handle()))),
             static_cast<long>(GetSysColor(COLOR_WINDOW)));
  // Back to white, since the ink test in the following checks measures darkness against a white
  // background.
  fx.box->setBackColour(0x00FFFFFF);
  fx.window->refresh();
}

void zoomScalesWhatIsDrawnAndMeasured(Fixture& fx) {
  const Mixed m = fillMixed(fx);
  const auto text = fx.box->TextRTF();
  // A copy, because the zoom lays the text out again and replaces the runs.
  const std::vector<richtext::LayoutRun> before = fx.line(0).runs;
  const std::int32_t heightBefore = fx.line(0).height;
  const InkExtent inkBefore = inkIn(capture(fx.window->handle()), fx.rectOf(m.plain));
  fx.box->setZoom(200);
  fx.window->refresh();
  const Image image = capture(fx.window->handle());
  save(image, "rich-box-zoom200.bmp");
  int matched = 0;
  for (const auto& was : before) {
    const auto* now = fx.runAt(was.first);
    if (now == nullptr || now->first != was.first || now->end != was.end) continue;  // wrapped elsewhere now
    ++matched;
    const int chars = static_cast<int>(was.end - was.first);
    // The width is rounded to pixels before it is doubled, and glyph widths round separately at
    // each size, so the tolerance is one pixel per character plus one. A run of 4 characters 40
    // pixels wide may come out at 75 to 85.
    const int want = 2 * fx.px(was.width);
    const int got = fx.px(now->width);
    checkTrue(("a run's width doubles (item " + std::to_string(was.first) + ": " + std::to_string(got) + " for " +
               std::to_string(want) + ")")
                  .c_str(),
              got >= want - chars - 1 && got <= want + chars + 1);
  }
  // Keeps the loop from passing on nothing if the larger text wraps so that few runs stay whole.
  checkTrue("most runs compared", matched >= 5);
  const int lineWant = 2 * fx.px(heightBefore);
  checkTrue("the line's height doubles", std::abs(fx.px(fx.line(0).height) - lineWant) <= 3);
  const InkExtent inkAfter = inkIn(image, fx.rectOf(m.plain));
  const int wBefore = inkBefore.right - inkBefore.left;
  const int wAfter = inkAfter.right - inkAfter.left;
  // The factor may lie between 1.8 and 2.25: ink 100 pixels wide may become 180 to 225.
  checkTrue(("the ink doubles (" + std::to_string(wBefore) + " -> " + std::to_string(wAfter) + ")").c_str(),
            wAfter * 10 >= wBefore * 18 && wAfter * 100 <= wBefore * 225);  // hinting differs between the sizes
  checkTrue("the document is not changed by the zoom", fx.box->TextRTF() == text);
  fx.box->setZoom(100);
  fx.window->refresh();
}

void theCaretAndTheMouseFollowTheLayout(Fixture& fx) {
  const Mixed m = fillMixed(fx);
  fx.box->userSelect(0, 0);
  fx.window->refresh();
  // End and then Home bring the caret to the start by way of the keyboard, so the three steps
  // right end at position 3.
  press(VK_END);
  press(VK_HOME);
  for (int i = 0; i < 3; ++i) press(VK_RIGHT);
  checkEqual("keys moved the caret", fx.box->Selection().SelStart(), 3);
  POINT caret{};
  GetCaretPos(&caret);
  const auto place = fx.box->layout().caret(3);
  checkEqual("GetCaretPos x is the layout's", static_cast<int>(caret.x), fx.x(place.x));
  checkEqual("GetCaretPos y is the layout's", static_cast<int>(caret.y), fx.y(place.y));
  press(VK_DOWN);
  GetCaretPos(&caret);
  checkEqual("down: the caret on the second line", static_cast<int>(caret.y), fx.y(fx.line(1).top));

  const richtext::LayoutLine l = fx.line(0);  // a copy: every selection lays the box out again
  const int y = fx.y(l.top + l.height / 2);
  const std::size_t k = m.red.first + 1;  // "e" of "Red"
  const int left = fx.x(l.caretX[k]);
  const int right = fx.x(l.caretX[k + 1]);
  // A quarter of the way into the character, and three quarters in the next click. For a letter
  // from 100 to 112 these are 103 and 109, on either side of its middle at 106.
  click(fx, left + (right - left) / 4, y);
  checkEqual("a click on a character's left half: before it", fx.box->Selection().SelStart(),
             static_cast<std::int32_t>(k));
  click(fx, left + 3 * (right - left) / 4, y);
  checkEqual("on its right half: after it", fx.box->Selection().SelStart(), static_cast<std::int32_t>(k + 1));
  checkEqual("a click selects nothing", fx.box->Selection().SelLength(), 0);

  // One pixel past the boundary lies in the left half of the next character, so the hit snaps back
  // to the boundary meant.
  const int from = fx.x(l.caretX[m.word.first + 1]) + 1;
  const int to = fx.x(l.caretX[m.boldWord.first + 2]) + 1;
  sendMouse(fx, from, y, 0);
  settle();
  sendMouse(fx, from, y, MOUSEEVENTF_LEFTDOWN);
  settle();
  // Moves in steps of six pixels, as a real drag sends many moves. The steps may miss the end
  // point, so one more move goes there exactly: from 50 to 60 the moves are 50, 56 and then 60.
  for (int x = from; x <= to; x += 6) sendMouse(fx, x, y, 0);
  sendMouse(fx, to, y, 0);
  settle();
  sendMouse(fx, to, y, MOUSEEVENTF_LEFTUP);
  settle();
  // "Plain " is items 0 to 5, "Word" 6 to 9 and the bold "Word" 11 to 14, so the drag should
  // select from 7 to 13.
  checkEqual("a drag selects from its start", fx.box->Selection().SelStart(),
             static_cast<std::int32_t>(m.word.first + 1));
  checkEqual("to its end", fx.box->Selection().SelEnd(), static_cast<std::int32_t>(m.boldWord.first + 2));

  const int mid = (fx.x(l.caretX[m.red.first]) + fx.x(l.caretX[m.red.end])) / 2;
  sendMouse(fx, mid, y, 0);
  settle();
  // No pumping between the two clicks, so that they fall within the system's double-click time.
  for (int i = 0; i < 2; ++i) {
    sendMouse(fx, mid, y, MOUSEEVENTF_LEFTDOWN);
    sendMouse(fx, mid, y, MOUSEEVENTF_LEFTUP);
  }
  settle();
  checkEqual("a double click selects the word", automation::toUtf8(fx.box->Selection().SelText()), std::string("Red"));
  sendMouse(fx, mid, y, 0);
  settle();
  checkTrue("the I-beam over the text", GetCursor() == LoadCursorW(nullptr, MAKEINTRESOURCEW(32513)));
}

void theTextKeepsAnInnerMargin(Fixture& fx) {
  // A wrapping paragraph: no ink in the margins, lines wrapped inside them, and the caret and the
  // mouse on the same map as the ink.
  fx.box->Clear();
  // Twelve characters thirty times over, 360 in one paragraph, to make it wrap by width alone.
  std::u16string words;
  for (int i = 0; i < 30; ++i) words += u"Wide margin ";
  fx.add(words.c_str());
  fx.box->userSelect(0, 0);
  fx.window->refresh();
  const Image image = capture(fx.window->handle());
  const int m = BoxWindow::kMargin;
  checkTrue("the text wraps", fx.box->layout().lines().size() >= 3);
  checkEqual("no ink in the left margin", countIn(image, RECT{0, 0, m, image.height}, ink), 0);
  checkEqual("none in the right one", countIn(image, RECT{image.width - m, 0, image.width, image.height}, ink), 0);
  // The box counts its width in twips, so the pixels between the two margins are multiplied up.
  checkEqual("the text is laid out between them", fx.box->clientWidth(), (image.width - 2 * m) * fx.tpp());
  const InkExtent first = inkIn(image, fx.rectOf(Piece{0, 1}));
  checkTrue(("the first letter's ink starts after the margin (" + std::to_string(first.left) + ")").c_str(),
            std::abs(first.left - (m + fx.leftBearing(0))) <= 1);
  POINT caret{};
  GetCaretPos(&caret);
  checkEqual("the caret at the start stands at the margin", static_cast<int>(caret.x), m);
  // A copy, since the clicks below change the selection and so renew the layout.
  const richtext::LayoutLine second = fx.line(1);
  const int y = fx.y(second.top + second.height / 2);
  // x = 1 is inside the margin, left of all text, and must count as the start of the line at that
  // height.
  click(fx, 1, y);
  checkEqual("a click in the left margin: the line's start", fx.box->Selection().SelStart(),
             static_cast<std::int32_t>(second.first));
  GetCaretPos(&caret);
  checkEqual("the caret there at the margin", static_cast<int>(caret.x), m);
  const std::size_t k = second.first + 1;  // "i" of "Wide"
  // This line does not start at item 0, so its first item is subtracted before caretX is read.
  const int left = fx.x(second.caretX[k - second.first]);
  const int right = fx.x(second.caretX[k + 1 - second.first]);
  click(fx, left + (right - left) / 4, y);
  checkEqual("a click on a character's left half: before it", fx.box->Selection().SelStart(),
             static_cast<std::int32_t>(k));
  // The letter can be narrow and the division rounds down, so one pixel more keeps the click in
  // the right half: a width of 5 gives 3 + 1 = 4.
  click(fx, left + 3 * (right - left) / 4 + 1, y);
  checkEqual("on its right half: after it", fx.box->Selection().SelStart(), static_cast<std::int32_t>(k + 1));
  GetCaretPos(&caret);
  checkEqual("the caret after it where its ink ends", static_cast<int>(caret.x), right);
}

void typedKeysAndTheInputMethodEnterText(Fixture& fx) {
  fx.box->Clear();
  fx.add(u"start ");
  fx.box->CommitEdit();
  fx.window->refresh();
  press(VK_END, VK_CONTROL);
  // The virtual key of a letter is its capital's code; without Shift it types the small letter, so
  // these two give "qz".
  for (const WORD vk : {WORD{'Q'}, WORD{'Z'}}) press(vk);
  press('W', VK_SHIFT);
  checkEqual("synthesized keys type their characters", fx.text(), std::string("start qzW"));
  // Removes the "W", which leaves "start qz"; Shift+Left then selects the "z" for Ctrl+B to act
  // on.
  press(VK_BACK);
  press(VK_LEFT, VK_SHIFT);
  press('B', VK_CONTROL);
  checkTrue("Ctrl+B makes the selection bold", fx.box->CurrentFormat().Bold());
  // Collapses the selection, so that the input method's text is added after the "z" and does not
  // replace it.
  press(VK_RIGHT);

  const HIMC context = ImmGetContext(fx.window->handle());
  const std::wstring japanese = L"\u65E5\u672C\u8A9E";
  bool viaContext = false;
  if (context != nullptr) {
    // The length is in bytes, not characters: three UTF-16 units are 6.
    ImmSetCompositionStringW(context, SCS_SETSTR, const_cast<wchar_t*>(japanese.c_str()),
                             static_cast<DWORD>(japanese.size() * sizeof(wchar_t)), nullptr, 0);
    // Completing the composition turns it into a result, which reaches the window as messages; the
    // loop below pumps until the first character, E6 97 A5 in UTF-8, is in the box or two seconds
    // are up.
    ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
    viaContext = pumpUntil([&] { return fx.text().find("\xE6\x97\xA5") != std::string::npos; }, 2000);
    ImmReleaseContext(fx.window->handle(), context);
  }
  std::printf("input method result %s\n", viaContext ? "through the input context" : "not delivered by the context");
  // Without an input context the flag stays false, so that case fails here as well.
  checkTrue("the input method's result is in the box", viaContext);
  checkEqual("typed once, not again as characters", fx.text(),
             std::string("start qz\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"));
  const auto& doc = fx.box->document();
  bool asian = true;
  // "start qz" takes items 0 to 7, so the three Japanese characters are items 8 to 10.
  for (std::size_t i = 8; i < 11; ++i) asian = asian && doc.item(i).asianText;
  checkTrue("it is Asian text", asian);
  const auto* run = fx.runAt(9);
  checkTrue("drawn in the Asian face", run != nullptr && run->font.face == kAsian);
  fx.box->userSelect(11, 11);
  fx.window->refresh();
  save(capture(fx.window->handle()), "rich-box-japanese.bmp");
  // All three characters must go in one step, while the keys typed before them stay.
  press('Z', VK_CONTROL);
  checkEqual("one undo takes the whole result back", fx.text(), std::string("start qz"));
}

void theViewScrolls(Fixture& fx) {
  fx.box->Clear();
  std::u16string lines;
  for (int i = 0; i < 60; ++i) lines += u"Line " + automation::fromUtf8(std::to_string(i)) + u"\r\n";
  fx.add(lines.c_str());
  fx.box->userSelect(0, 0);
  fx.box->CommitEdit();
  fx.window->refresh();
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  si.fMask = SIF_ALL;
  GetScrollInfo(fx.window->handle(), SB_VERT, &si);
  // nMax is the last position itself, so the span is nMax + 1 pixels. The height is rounded up so
  // that a part of a pixel still counts: at 15 twips to a pixel, 100 twips take 7.
  checkEqual("the scroll bar spans the text", si.nMax + 1, (fx.box->layout().height() + fx.tpp() - 1) / fx.tpp());
  // Sent straight to the window and handled before the call returns, so no pumping is needed. The
  // negative delta is one notch down.
  SendMessageW(fx.window->handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
  checkEqual("the wheel scrolls by three lines", fx.window->viewTop(), fx.line(3).top);
  GetScrollInfo(fx.window->handle(), SB_VERT, &si);
  // The view's top is kept in twips and the bar counts pixels, hence the conversion.
  checkEqual("the thumb follows", si.nPos, fx.px(fx.window->viewTop()));
  press(VK_END, VK_CONTROL);
  const auto place = fx.box->layout().caret(fx.box->document().length());
  RECT client;
  GetClientRect(fx.window->handle(), &client);
  // The whole caret, top to bottom, must lie inside the view; the client height is turned into
  // twips to match.
  checkTrue(
      "Ctrl+End brings the caret into view",
      place.y >= fx.window->viewTop() && place.y + place.height <= fx.window->viewTop() + client.bottom * fx.tpp());
  press(VK_HOME, VK_CONTROL);
  checkEqual("Ctrl+Home back to the top", fx.window->viewTop(), 0);
  press(VK_NEXT);
  checkTrue("Page Down scrolls", fx.window->viewTop() > 0);
  const std::int32_t caretY = fx.box->layout().caret(fx.box->selectionState().caret).y;
  checkTrue("and keeps the caret in view", caretY >= fx.window->viewTop());
  // Text put in above the view: the view stays on the line it showed.
  SendMessageW(fx.window->handle(), WM_VSCROLL, SB_PAGEDOWN, 0);
  // The topmost line is found by asking the layout which position lies at the view's top and then
  // which line holds it.
  const std::size_t topLine = fx.box->layout().lineOf(fx.box->layout().positionAt(0, fx.window->viewTop()));
  const std::string shown = automation::toUtf8(fx.box->document().text(fx.line(topLine).first, 7));
  fx.box->Selection().setSelStart(0);
  fx.box->Selection().setSelText(u"New first line\r\n");
  fx.window->refresh();
  // The new line shifts the index of every line after it by one, so the comparison is of the text
  // at the top, not of its line number.
  const std::size_t nowTop = fx.box->layout().lineOf(fx.box->layout().positionAt(0, fx.window->viewTop()));
  checkEqual("the view keeps its text", automation::toUtf8(fx.box->document().text(fx.line(nowTop).first, 7)), shown);
}

void copyAndPasteGoThroughTheClipboard(Fixture& fx) {
  fx.box->Clear();
  fx.add(u"alpha ");
  fx.add(u"beta", [](const auto& f) { f.setBold(true); });
  fx.box->CommitEdit();
  // "alpha " is items 0 to 5, so 6 to 10 is exactly the bold "beta".
  fx.box->userSelect(6, 10);
  fx.window->refresh();
  press('C', VK_CONTROL);
  // Read through the fixture's clipboard object, which the box was also made with.
  const auto text = fx.clipboard.text();
  checkTrue("Ctrl+C puts the text", text && *text == u"beta");
  const auto rtf = fx.clipboard.rtf();
  checkTrue("and RTF with its bold", rtf && rtf->find("\\b") != std::string::npos);
  // The paste goes in at the very start with nothing selected, so the result is "beta" followed by
  // the old text.
  press(VK_HOME, VK_CONTROL);
  press('V', VK_CONTROL);
  checkEqual("Ctrl+V pastes", fx.text(), std::string("betaalpha beta"));
  checkTrue("with its format", fx.box->document().formats().at(fx.box->document().item(0).formatIndex).bold);
  // Selects the four pasted characters; cutting them must bring back the text from before the
  // paste.
  fx.box->userSelect(0, 4);
  press('X', VK_CONTROL);
  checkEqual("Ctrl+X cuts", fx.text(), std::string("alpha beta"));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) outputFolder = argv[1];
  // One window serves all the checks. Each begins by clearing or refilling the box, and those that
  // change the zoom, the background or the focus put it back, so the next one starts from a known
  // state.
  Fixture fx;
  return runChecks("rich-box-window", {
                                          [&] { inkStandsWhereTheLayoutPutsEachRun(fx); },
                                          [&] { aSelectionIsDrawnInTheHighlightColours(fx); },
                                          [&] { theBackgroundIsTheBoxsColour(fx); },
                                          [&] { zoomScalesWhatIsDrawnAndMeasured(fx); },
                                          [&] { theCaretAndTheMouseFollowTheLayout(fx); },
                                          [&] { theTextKeepsAnInnerMargin(fx); },
                                          [&] { typedKeysAndTheInputMethodEnterText(fx); },
                                          [&] { copyAndPasteGoThroughTheClipboard(fx); },
                                          [&] { theViewScrolls(fx); },
                                      });
}
