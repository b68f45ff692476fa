// BoxWindow: a rich-text box on screen, a child window of its own class that draws the box's layout
// and turns the user's mouse, keys and input method into the box's entries.
#pragma once

#include "richtext/ctrlRTFBox.h"
#include "richtext/win32/GdiFontMetrics.h"

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace zeltapj::richtext::win32 {

// Where the window sends what the user does when a form hosts the box: keys go to the form first
// (its key commands), a press moves the form's focus, the system's focus is told to the form. A
// member left empty sends the input straight to the box, as a box on its own has it. A key or press
// member returns whether it took the message (false for a press: ignore it).
struct BoxInputPath {
  std::function<bool(HWND, UINT, WPARAM, LPARAM)> key;
  std::function<bool(HWND, UINT, WPARAM, LPARAM)> mouseDown;
  std::function<void(HWND)> focus;
};

// The window measures the box with its GdiFontMetrics and keeps the box's client size at its own.
// It keeps the view's top in twips: the scroll bar, the wheel and the caret moved by the user
// scroll it, and it stays on the same text when text above it changes (an edit at the selection
// above the view's top line, by the user or by a member call seen at refresh()). The caret is a
// system caret as high as its line. Text the input method composes goes in through
// ctrlRTFBox::typeComposed, never also as characters; its windows stand at the caret.
class BoxWindow {
 public:
  // Creates the window (WS_CHILD, hidden unless `style` says WS_VISIBLE) over `box`.
  BoxWindow(HWND parent, std::shared_ptr<ctrlRTFBox> box, DWORD style = WS_CHILD | WS_VSCROLL | WS_TABSTOP,
            BoxInputPath input = {}, DWORD exStyle = 0);
  ~BoxWindow();
  BoxWindow(const BoxWindow&) = delete;
  BoxWindow& operator=(const BoxWindow&) = delete;

  [[nodiscard]] HWND handle() const { return hwnd_; }
  [[nodiscard]] ctrlRTFBox& box() const { return *box_; }
  [[nodiscard]] const GdiFontMetrics& metrics() const { return metrics_; }
  // Redraws when the box changed (content, selection, zoom, colours) since it was last drawn, and
  // puts the caret and the scroll bar where the box now needs them.
  void refresh();
  // The layout's twips at the view's top edge.
  [[nodiscard]] std::int32_t viewTop() const { return top_; }
  // Pixels between the client's edges and the text, left and right, as rich-text boxes keep them.
  static constexpr int kMargin = 3;
  // A point of the layout (twips) in the client's pixels: after the left margin, the view's top
  // taken off. Painting, the caret, the input method's windows and the mouse all go through it.
  [[nodiscard]] POINT clientPoint(std::int32_t x, std::int32_t y) const;
  void scrollTo(std::int32_t top);
  // Draws the view into a DC of the window's client size, as WM_PAINT does.
  void paintInto(HDC dc);

  // The window class's name. WM_GETTEXT gives the box's plain text, for accessibility tools and tests.
  static constexpr wchar_t kClassName[] = L"ZeltaPjTextBox";

 private:
  static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void paint();
  void resized();
  void updateScrollBar();
  [[nodiscard]] std::int32_t maxTop() const;
  [[nodiscard]] std::int32_t viewHeight() const;
  void placeCaret();
  void showCaret(bool focused);
  void keepCaretInView();
  void onVScroll(WPARAM wParam);
  void onWheel(WPARAM wParam);

  // Input (BoxWindowInput.cpp).
  bool onKey(UINT message, WPARAM wParam, LPARAM lParam);
  void onMouseDown(UINT message, WPARAM wParam, LPARAM lParam);
  void onMouseMove(LPARAM lParam);
  void onMouseUp(LPARAM lParam);
  void selectWordAt(LPARAM lParam);
  bool onSetCursor(LPARAM lParam);
  void onImeStart();
  bool onImeComposition(LPARAM lParam);
  void placeImeWindows();
  [[nodiscard]] POINT layoutPoint(LPARAM lParam) const;
  void keepViewOnItsText();
  // After the user's input: the view on its text, the caret in view if it moved, a redraw.
  void afterInput(bool caretIntoView);

  std::shared_ptr<ctrlRTFBox> box_;
  BoxInputPath input_;
  GdiFontMetrics metrics_;
  HWND hwnd_ = nullptr;
  std::int32_t top_ = 0;
  bool focused_ = false;
  int caretHeight_ = 0;
  bool dragging_ = false;
  bool dropAltChar_ = false;  // Alt released after a keypad code: the system's character follows
  std::uint64_t drawnRevision_ = ~std::uint64_t{0};
  // The first item of the view's top line and the text's length when the view last looked.
  std::size_t topItem_ = 0;
  std::size_t knownLength_ = 0;
  HCURSOR painterCursor_ = nullptr;
  // Windows of the class alive, on any apartment thread: the last one takes the class with it, so
  // that the DLL loaded again (at another address) registers its own procedure.
  static inline std::atomic<int> windows_ = 0;
};

}  // namespace zeltapj::richtext::win32
