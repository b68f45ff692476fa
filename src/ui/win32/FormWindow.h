// FormWindow: one form's top-level window and the child windows of its controls — made from
// the toolkit's state, kept level with it, and turning their messages into the desktop's input.
#pragma once

#include "automation/BStr.h"
#include "ui/win32/HostedWindow.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <memory>
#include <vector>

namespace zeltapj::ui {
class Control;
class Desktop;
class Form;
class ImageList;
}  // namespace zeltapj::ui

namespace zeltapj::ui::win32 {

class Win32Realisation;

class FormWindow {
 public:
  FormWindow(Win32Realisation& realisation, Form& form);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  [[nodiscard]] HWND handle() const { return hwnd_; }
  [[nodiscard]] Form& form() const { return form_; }
  [[nodiscard]] Desktop& desktop() const;
  // The form window of any window inside one (itself, a control, a hosted window); none
  // for windows of no form or of a form going away.
  [[nodiscard]] static FormWindow* of(HWND window);
  // The control a child window (or its edit part) stands for.
  [[nodiscard]] Control* controlOf(HWND window) const;
  [[nodiscard]] HWND windowOfControl(const Control& control) const;

  void show();
  void hide();
  // The form's outer geometry in twips onto the window.
  void place();
  void update(Control& control);
  // After each event: caption, focus and hosted windows level with the toolkit.
  void sync();
  // The form went: the window is destroyed, its messages ignored from now on.
  void destroy();

  // Input from this form's windows; each returns whether the message was taken.
  bool key(HWND from, UINT message, WPARAM wParam, LPARAM lParam);
  bool mouseDown(HWND from, UINT message, WPARAM wParam, LPARAM lParam);
  // A list box's own clicks: the line or its check box, through the desktop.
  bool listMouseDown(HWND from, LPARAM lParam);
  // Fills a frame's inside with its colour; false for other windows.
  bool eraseFrame(HWND frame, HDC dc);
  void focusArrived(HWND at);
  // Whether the window is the edit of a text box or of an editable combo box.
  [[nodiscard]] bool editsText(HWND window) const;
  // The user moved an edit's selection (the mouse): the toolkit's SelStart and SelLength
  // follow what the edit shows.
  void selectionShown(HWND edit);

  // Window procedures (the form's own, the panels', and the controls' subclass).
  LRESULT formMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT panelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);
  // Messages the children of any container send their parent; false when not taken.
  bool childNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

 private:
  struct Child {
    Control* control = nullptr;
    HWND hwnd = nullptr;
    HWND edit = nullptr;  // the edit part of an editable combo box
    std::unique_ptr<HostedWindow> hosted;
    std::vector<automation::BStr> items;  // the lines pushed to a list
    int toolbarButtons = -1;              // buttons pushed to a toolbar
  };

  void createChildren();
  void createChild(Control& control);
  [[nodiscard]] HWND parentWindowOf(const Control& control);
  void pushState(Child& child);
  void pushToolbar(Child& child);
  void pushList(Child& child);
  [[nodiscard]] Child* childOf(const Control& control);
  [[nodiscard]] Child* childOfWindow(HWND window);
  [[nodiscard]] RECT pixelsOf(const Control& control) const;
  [[nodiscard]] HIMAGELIST imagesOf(const ImageList& list);
  [[nodiscard]] HBRUSH brushOf(COLORREF colour);
  void paintFigures(HDC dc, const Control* container);
  void paintPanel(HWND panel, HDC dc);
  void drawItem(const DRAWITEMSTRUCT& item);
  void command(HWND from, WORD code, WORD id);
  bool notify(const NMHDR& header, LRESULT& result);
  void userMovedOrSized();
  void listKey(HWND from, std::int16_t code, std::int16_t shift);
  void disableOthers();
  void enableOthers();
  void tipFor(HWND child);
  // The edit of a child standing for a text box or an editable combo box; none for others.
  [[nodiscard]] static HWND editOf(const Child& child);
  // The caret and selection the toolkit holds, onto the edit that has the focus.
  void showSelection(const Control& focused);
  void run(const std::function<void()>& event);

  Win32Realisation& realisation_;
  Form& form_;
  HWND hwnd_ = nullptr;
  HWND tips_ = nullptr;
  std::vector<std::unique_ptr<Child>> children_;
  std::map<HWND, Child*> byWindow_;
  std::map<const ImageList*, HIMAGELIST> images_;
  std::map<COLORREF, HBRUSH> brushes_;
  std::vector<HWND> disabled_;  // windows this modal form disabled
  automation::BStr caption_;
  std::wstring tipText_;
  bool pushing_ = false;  // a change of ours is going out: its notifications are echoes
  bool destroyed_ = false;
};

// Colours as VB holds them (0x80000000 + a system colour index, or 0x00BBGGRR) for GDI.
[[nodiscard]] COLORREF colourOf(std::uint32_t vbColour);

}  // namespace zeltapj::ui::win32
