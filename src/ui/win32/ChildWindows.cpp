// The Windows controls of a form's controls: made for each kind, given the toolkit's state as
// it changes, and their notifications turned into the desktop's input.
#include "ui/win32/FormWindow.h"

#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/Desktop.h"
#include "ui/Form.h"
#include "ui/HostSlot.h"
#include "ui/ImageList.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"
#include "ui/Toolbar.h"
#include "ui/win32/ToolbarImages.h"
#include "ui/win32/WindowClasses.h"
#include "ui/win32/Win32Realisation.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>

namespace zeltapj::ui::win32 {

namespace {

// A toolbar button's command id is this plus its 1-based index, so the third button has 1003.
// command and notify subtract it again and check the range before they ask the toolbar for the
// button.
constexpr int kFirstButtonId = 1000;
// Windows counts the dropped list in the height a combo box is given, so pushState adds this to
// the control's own height.
constexpr int kDropDownHeight = 200;  // pixels of a combo box's dropped list
// drawItem starts the text this far in and listMouseDown takes clicks left of it as ticks, so what
// is drawn and what is hit stay in step.
constexpr int kCheckBoxWidth = 18;    // pixels of a check list's box column

// wchar_t has 16 bits on Windows, so the characters are passed as they are, without a copy. The
// pointer is good only while the text it came from lives.
const wchar_t* wide(const automation::BStr& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

automation::BStr textOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  // One more than the length, because GetWindowTextW also writes a closing zero; the resize below
  // cuts it off again.
  std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(window, buffer.data(), length + 1);
  buffer.resize(static_cast<std::size_t>(length));
  return automation::BStr(reinterpret_cast<const char16_t*>(buffer.c_str()), buffer.size());
}

// Equal text is left alone: setting it again would repaint the window and, in an edit, throw the
// caret and selection back to the start.
void setText(HWND window, const automation::BStr& text) {
  if (textOf(window) != text) SetWindowTextW(window, wide(text));
}

// The caret goes to the selection's start, so that a selection wider than its box shows its
// beginning (the whole of "100%" selected as the zoom box takes the focus, not "00%").
void showSelectionOn(HWND edit, std::int32_t start, std::int32_t length) {
  SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(start + length), static_cast<LPARAM>(start));
}

// GetKeyState is negative while a key is held. It answers for the moment of the message being
// handled, not for the keyboard now, so a key released since still counts for the stroke it
// belonged to.
std::int16_t shiftState() {
  std::int16_t shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= vbShiftMask;
  if (GetKeyState(VK_CONTROL) < 0) shift |= vbCtrlMask;
  if (GetKeyState(VK_MENU) < 0) shift |= vbAltMask;
  return shift;
}

// A glyph as a solid triangle in the middle of the button, a third of its height tall, one
// pixel down and right while pressed, grey while the button is disabled.
void drawGlyph(HDC dc, const RECT& face, ButtonGlyph glyph, bool pressed, bool usable) {
  const int shift = pressed ? 1 : 0;
  const int cx = (face.left + face.right) / 2 + shift;
  const int cy = (face.top + face.bottom) / 2 + shift;
  // On a face 24 by 24 pixels half is 4. An upward arrow then has its tip at 12, 8 and its base
  // from 5, 16 to 19, 16, which makes it 8 pixels tall. The minimum of 3 keeps the figure
  // recognisable on low buttons.
  const int half = std::max(3, static_cast<int>(face.bottom - face.top) / 6);
  const int tip = glyph == ButtonGlyph::ArrowUp ? -half : half;
  const POINT points[3] = {{cx, cy + tip}, {cx - 2 * half + 1, cy - tip}, {cx + 2 * half - 1, cy - tip}};
  const COLORREF colour = GetSysColor(usable ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  HBRUSH brush = CreateSolidBrush(colour);
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  Polygon(dc, points, 3);
  // The old pen and brush go back into the device context first, since a GDI object must not be
  // deleted while it is selected.
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

}  // namespace

// The width is rounded by itself and not as the difference of two rounded edges, so controls of
// equal size stay equal wherever they stand. At 15 twips to the pixel, left 100 and width 200
// become 7 and 13, hence a right edge of 20.
RECT FormWindow::pixelsOf(const Control& control) const {
  const Screen& screen = form_.desktop().screen();
  const Rect& b = control.bounds();
  const float tx = static_cast<float>(screen.twipsPerPixelX());
  const float ty = static_cast<float>(screen.twipsPerPixelY());
  const LONG left = std::lround(b.left / tx);
  const LONG top = std::lround(b.top / ty);
  return RECT{left, top, left + std::lround(b.width / tx), top + std::lround(b.height / ty)};
}

// Also finds entries whose hwnd is null, such as drawn figures; callers must test the window
// before using it.
FormWindow::Child* FormWindow::childOf(const Control& control) {
  for (auto& c : children_) {
    if (c->control == &control) return c.get();
  }
  return nullptr;
}

// A combo box with an edit is entered under both windows, so a message from either leads to the
// same Child.
FormWindow::Child* FormWindow::childOfWindow(HWND window) {
  const auto at = byWindow_.find(window);
  return at == byWindow_.end() ? nullptr : at->second;
}

Control* FormWindow::controlOf(HWND window) const {
  const auto at = byWindow_.find(window);
  return at == byWindow_.end() ? nullptr : at->second->control;
}

// Null for a control that has no window of its own, because it is drawn by its container or not
// yet created.
HWND FormWindow::windowOfControl(const Control& control) const {
  for (const auto& c : children_) {
    if (c->control == &control) return c->hosted ? c->hosted->handle() : c->hwnd;
  }
  return nullptr;
}

// Creates the container on demand, and through createChild the container's own container, so the
// controls may come in any order. A container without a window hands its contents to the form's
// window.
HWND FormWindow::parentWindowOf(const Control& control) {
  Control* container = control.container();
  if (container == nullptr) return hwnd_;
  Child* c = childOf(*container);
  if (c == nullptr) {
    createChild(*container);
    c = childOf(*container);
  }
  return c != nullptr && c->hwnd != nullptr ? c->hwnd : hwnd_;
}

void FormWindow::createChildren() {
  std::vector<Control*> controls = form_.controls();
  for (Control* c : controls) {
    // A container may already have been made for the sake of a control before it in the list, and
    // must not be made twice.
    if (childOf(*c) == nullptr) createChild(*c);
  }
  // Later in the stacking order stands in front.
  std::sort(controls.begin(), controls.end(),
            [](const Control* a, const Control* b) { return a->stackingOrder() < b->stackingOrder(); });
  // Each window is raised above its siblings in turn, lowest order first, so the one raised last
  // ends in front: orders 1, 2, 3 leave 3 on top. The copied list is sorted, so the form's own
  // order is untouched.
  for (Control* c : controls) {
    if (HWND w = windowOfControl(*c)) SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void FormWindow::createChild(Control& control) {
  auto child = std::make_unique<Child>();
  child->control = &control;
  Child& c = *child;
  // Entered before the parent is asked for, which may create the container and make children_
  // grow. The reference c survives that because the Child itself lives on the heap, and byWindow_
  // may keep pointers to it for the same reason.
  children_.push_back(std::move(child));
  HWND parent = parentWindowOf(control);
  // WS_VISIBLE is left out and the windows are made with no size: pushState places and shows them
  // once they have their contents. WS_CLIPSIBLINGS keeps overlapping controls from painting over
  // each other.
  const DWORD base = WS_CHILD | WS_CLIPSIBLINGS;
  HINSTANCE instance = moduleInstance();
  auto make = [&](DWORD ex, const wchar_t* cls, const wchar_t* text, DWORD style) {
    return CreateWindowExW(ex, cls, text, base | style, 0, 0, 0, 0, parent, nullptr, instance, nullptr);
  };
  if (auto* frame = dynamic_cast<Frame*>(&control)) {
    c.hwnd = make(0, L"BUTTON", wide(frame->caption()), BS_GROUPBOX | WS_CLIPCHILDREN);
  } else if (auto* label = dynamic_cast<Label*>(&control)) {
    c.hwnd = make(0, L"STATIC", wide(label->caption()), SS_LEFT | SS_NOTIFY);
  } else if (auto* button = dynamic_cast<CommandButton*>(&control)) {
    // A graphical button is painted by drawItem. Windows keeps owner drawing and the default frame
    // in the same style bits, so such a button cannot also be a BS_DEFPUSHBUTTON.
    DWORD style = WS_TABSTOP | (button->graphical() ? BS_OWNERDRAW : (button->isDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON));
    c.hwnd = make(0, L"BUTTON", wide(button->caption()), style);
  } else if (auto* check = dynamic_cast<CheckBox*>(&control)) {
    // Not the automatic variety: a click only notifies, and the mark changes when pushState sends
    // the toolkit's value. Otherwise window and toolkit could disagree after a click.
    c.hwnd = make(0, L"BUTTON", wide(check->caption()), BS_3STATE | WS_TABSTOP);
  } else if (dynamic_cast<TextBox*>(&control) != nullptr) {
    c.hwnd = make(WS_EX_CLIENTEDGE, L"EDIT", L"", ES_AUTOHSCROLL | ES_LEFT | WS_TABSTOP);
  } else if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
    const DWORD kind = combo->style() == ComboStyle::DropdownList ? CBS_DROPDOWNLIST : (CBS_DROPDOWN | CBS_AUTOHSCROLL);
    c.hwnd = make(0, L"COMBOBOX", L"", kind | WS_VSCROLL | WS_TABSTOP);
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    // Only the editable style has an inner edit. Its handle is kept because focus, typed keys and
    // selection belong to that window and not to the combo box around it.
    if (combo->style() == ComboStyle::DropdownCombo && GetComboBoxInfo(c.hwnd, &info) && info.hwndItem != nullptr) {
      c.edit = info.hwndItem;
    }
  } else if (auto* list = dynamic_cast<ListBox*>(&control)) {
    DWORD style = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP;
    // An owner-drawn list keeps no text unless LBS_HASSTRINGS is given; without it the added
    // string pointer would take the place of the item data, which pushList uses for the check.
    if (list->style() == ListStyle::Checkbox) style |= LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
    c.hwnd = make(WS_EX_CLIENTEDGE, L"LISTBOX", L"", style);
  } else if (dynamic_cast<PictureBox*>(&control) != nullptr) {
    c.hwnd = make(0, kPanelClass, L"", WS_CLIPCHILDREN);
  } else if (auto* toolbar = dynamic_cast<Toolbar*>(&control)) {
    c.hwnd = make(0, TOOLBARCLASSNAMEW, nullptr,
                  CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | WS_CLIPCHILDREN);
    // The toolbar must be told the structure's size before any button is added, which pushState
    // does at the end of this method.
    SendMessageW(c.hwnd, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    if (toolbar->imageList() != nullptr) {
      const ImageList& images = *toolbar->imageList();
      SendMessageW(c.hwnd, TB_SETBITMAPSIZE, 0, MAKELPARAM(images.imageWidth(), images.imageHeight()));
      SendMessageW(c.hwnd, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(imagesOf(images)));
    }
  } else if (auto* slot = dynamic_cast<HostSlot*>(&control)) {
    // The factory may be absent or decline the slot by returning nothing; a plain hosted window
    // then takes its place.
    const HostedWindowFactory& factory = realisation_.hostedWindowFactory();
    c.hosted = factory ? factory(parent, *slot) : nullptr;
    if (!c.hosted) c.hosted = makePlainHostedWindow(parent, *slot);
    c.hwnd = c.hosted ? c.hosted->handle() : nullptr;
  }
  if (c.hwnd == nullptr) return;  // drawn by its container, or nothing to show
  byWindow_[c.hwnd] = &c;
  if (c.edit != nullptr) byWindow_[c.edit] = &c;
  // The inner edit is subclassed as well, since the keys typed into an editable combo box arrive
  // there. A hosted window is not subclassed here.
  if (!c.hosted) {
    subclassControl(c.hwnd);
    if (c.edit != nullptr) subclassControl(c.edit);
  }
  // No redraw is asked for, because pushState below sets the contents and then shows the window.
  if (control.hasFont()) SendMessageW(c.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(realisation_.fontOf(control.fontName())), FALSE);
  tipFor(c.hwnd);
  if (c.edit != nullptr) tipFor(c.edit);
  pushState(c);
}

// The text is fetched through TTN_GETDISPINFOW when a tip is about to show, so a changed tooltip
// text needs no message here. The tool is identified by its window handle, which notify gets back
// in idFrom.
void FormWindow::tipFor(HWND child) {
  if (tips_ == nullptr) return;
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = hwnd_;
  tool.uId = reinterpret_cast<UINT_PTR>(child);
  tool.lpszText = LPSTR_TEXTCALLBACKW;
  SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void FormWindow::update(Control& control) {
  if (destroyed_) return;
  // A control with a window takes its new state directly. One without can only be redrawn by its
  // container, and having a Child is reason enough even when it is hidden: its old picture must be
  // wiped out.
  if (Child* c = childOf(control); c != nullptr && c->hwnd != nullptr) {
    pushState(*c);
  } else if (control.isShown() || c != nullptr) {
    // A figure: its container draws it.
    HWND container = control.container() != nullptr ? windowOfControl(*control.container()) : hwnd_;
    InvalidateRect(container != nullptr ? container : hwnd_, nullptr, TRUE);
  }
  if (control.canContain()) {
    // Enabled and shown pass down to what it holds.
    for (Control* other : form_.controls()) {
      // The recursion carries the change through nested containers, so a frame inside a disabled
      // frame also updates the controls it holds.
      if (other->container() == &control && other != &control) update(*other);
    }
  }
}

void FormWindow::pushState(Child& c) {
  Control& control = *c.control;
  const bool was = pushing_;
  // Setting text, selection or list lines makes Windows send notifications as if the user had
  // acted. While this is set, command, focusArrived and selectionShown drop them. The former value
  // is put back at the end, so a push inside a push does not lift the guard early.
  pushing_ = true;
  HWND parent = parentWindowOf(control);
  // The container can change after creation, as when ToolbarButton::host puts a control over a
  // placeholder.
  if (GetParent(c.hwnd) != parent) SetParent(c.hwnd, parent);
  RECT r = pixelsOf(control);
  int height = r.bottom - r.top;
  // A combo box 315 twips high is 21 pixels at 15 twips to the pixel and is therefore given 221.
  if (dynamic_cast<ComboBox*>(&control) != nullptr) height += kDropDownHeight;
  // The stacking set up by createChildren is kept, and the window is not activated by being moved.
  SetWindowPos(c.hwnd, nullptr, r.left, r.top, r.right - r.left, height, SWP_NOZORDER | SWP_NOACTIVATE);
  if (auto* frame = dynamic_cast<Frame*>(&control)) {
    setText(c.hwnd, frame->caption());
  } else if (auto* label = dynamic_cast<Label*>(&control)) {
    setText(c.hwnd, label->caption());
    InvalidateRect(c.hwnd, nullptr, TRUE);
  } else if (auto* button = dynamic_cast<CommandButton*>(&control)) {
    setText(c.hwnd, button->caption());
    // Setting a push button style on a graphical button would take its owner drawing away.
    if (!button->graphical()) {
      SendMessageW(c.hwnd, BM_SETSTYLE, button->isDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
    InvalidateRect(c.hwnd, nullptr, TRUE);
  } else if (auto* check = dynamic_cast<CheckBox*>(&control)) {
    setText(c.hwnd, check->caption());
    const WPARAM state = check->value() == vbChecked ? BST_CHECKED : check->value() == vbGrayed ? BST_INDETERMINATE : BST_UNCHECKED;
    SendMessageW(c.hwnd, BM_SETCHECK, state, 0);
  } else if (auto* text = dynamic_cast<TextBox*>(&control)) {
    setText(c.hwnd, text->text());
    // After the text, since a new text resets the edit's selection.
    showSelectionOn(c.hwnd, text->selStart(), text->selLength());
  } else if (dynamic_cast<ListControl*>(&control) != nullptr) {
    pushList(c);
  } else if (dynamic_cast<Toolbar*>(&control) != nullptr) {
    pushToolbar(c);
  } else if (dynamic_cast<PictureBox*>(&control) != nullptr) {
    InvalidateRect(c.hwnd, nullptr, TRUE);
  }
  EnableWindow(c.hwnd, control.isUsable() ? TRUE : FALSE);
  // The control's own flag counts here, not isShown: Windows already hides a child window together
  // with its parent.
  const bool visible = control.visible();
  // IsWindowVisible is also false when merely a parent is hidden, so it cannot tell whether this
  // window's own flag is right. Without the test of the style bit, a control made invisible inside
  // a hidden frame would come back when the frame is shown.
  if ((IsWindowVisible(c.hwnd) != FALSE) != visible || (GetWindowLongPtrW(c.hwnd, GWL_STYLE) & WS_VISIBLE) != (visible ? WS_VISIBLE : 0)) {
    ShowWindow(c.hwnd, visible ? SW_SHOWNA : SW_HIDE);
  }
  if (c.hosted) c.hosted->refresh();
  pushing_ = was;
}

// Brings a list box or combo box up to date in a fixed order: lines, current line, checks, then
// the text of the edit. Each later part would be lost or overwritten if it were sent before the
// earlier ones.
void FormWindow::pushList(Child& c) {
  auto& list = dynamic_cast<ListControl&>(*c.control);
  auto* combo = dynamic_cast<ComboBox*>(&list);
  std::vector<automation::BStr> lines;
  lines.reserve(static_cast<std::size_t>(list.listCount()));
  for (std::int32_t i = 0; i < list.listCount(); ++i) lines.push_back(list.list(i));
  const UINT reset = combo != nullptr ? CB_RESETCONTENT : LB_RESETCONTENT;
  const UINT add = combo != nullptr ? CB_ADDSTRING : LB_ADDSTRING;
  const UINT select = combo != nullptr ? CB_SETCURSEL : LB_SETCURSEL;
  // Compared with the lines last sent, so a change of selection or check does not refill the list,
  // which would flicker and lose its scroll position.
  if (lines != c.items) {
    SendMessageW(c.hwnd, reset, 0, 0);
    for (const auto& line : lines) SendMessageW(c.hwnd, add, 0, reinterpret_cast<LPARAM>(wide(line)));
    c.items = std::move(lines);
  }
  // An index of -1 clears the selection in both kinds of list.
  SendMessageW(c.hwnd, select, static_cast<WPARAM>(list.listIndex()), 0);
  if (auto* checks = dynamic_cast<ListBox*>(&list); checks != nullptr && checks->style() == ListStyle::Checkbox) {
    // Each line's item data is its check, so that what the list shows can be read back.
    for (std::int32_t i = 0; i < checks->listCount(); ++i)
      SendMessageW(c.hwnd, LB_SETITEMDATA, static_cast<WPARAM>(i), checks->selected(i) ? 1 : 0);
  }
  if (combo != nullptr && c.edit != nullptr) {
    // Must follow CB_SETCURSEL, which writes the chosen line into the edit, while the toolkit's
    // text may be something typed that is no line at all.
    setText(c.edit, combo->text());
    // The box's selection shows while it has the focus; without it the box shows its text from
    // the first character, as an edit left alone does, so that a caret at the end of a text as
    // wide as the box does not keep its start scrolled out of view ("00%" for "100%").
    if (GetFocus() == c.edit) {
      showSelectionOn(c.edit, combo->selStart(), combo->selLength());
    } else {
      SendMessageW(c.edit, EM_SETSEL, 0, 0);
    }
  }
  if (combo == nullptr) InvalidateRect(c.hwnd, nullptr, TRUE);  // the check marks
}

void FormWindow::pushToolbar(Child& c) {
  auto& toolbar = dynamic_cast<Toolbar&>(*c.control);
  const Screen& screen = form_.desktop().screen();
  const int count = toolbar.buttonCount();
  // The buttons are built anew only when their number differs from the one last sent. State, image
  // and width are refreshed below at every push.
  if (count != c.toolbarButtons) {
    while (SendMessageW(c.hwnd, TB_BUTTONCOUNT, 0, 0) > 0) SendMessageW(c.hwnd, TB_DELETEBUTTON, 0, 0);
    std::vector<TBBUTTON> buttons(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      const ButtonStyle style = toolbar.button(i + 1).style();
      TBBUTTON& b = buttons[static_cast<std::size_t>(i)];
      b.idCommand = kFirstButtonId + i + 1;
      const bool separator = style == ButtonStyle::tbrSeparator || style == ButtonStyle::tbrPlaceholder;
      b.fsStyle = static_cast<BYTE>(separator ? BTNS_SEP : BTNS_BUTTON);
      // For a separator this field is its width in pixels rather than an image; the loop below
      // replaces it with the laid-out width.
      b.iBitmap = separator ? 8 : I_IMAGENONE;
      b.fsState = TBSTATE_ENABLED;
    }
    if (count > 0) SendMessageW(c.hwnd, TB_ADDBUTTONSW, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(buttons.data()));
    c.toolbarButtons = count;
  }
  // Both sizes travel as pixels in one message parameter: at 15 twips to the pixel, 345 by 330
  // twips are sent as 23 by 22.
  SendMessageW(c.hwnd, TB_SETBUTTONSIZE, 0,
               MAKELPARAM(std::lround(toolbar.buttonWidth() / static_cast<float>(screen.twipsPerPixelX())),
                          std::lround(toolbar.buttonHeight() / static_cast<float>(screen.twipsPerPixelY()))));
  const ImageList* images = toolbar.imageList();
  for (int i = 0; i < count; ++i) {
    const ToolbarButton& button = toolbar.button(i + 1);
    TBBUTTONINFOW info{};
    info.cbSize = sizeof(info);
    info.dwMask = TBIF_STATE | TBIF_IMAGE | TBIF_SIZE;
    // A pressed button is shown through the checked state, for group buttons as well: they were
    // added as plain buttons, so Windows does not toggle them and the toolkit's value decides.
    info.fsState = static_cast<BYTE>((button.enabled() ? TBSTATE_ENABLED : 0) | (button.visible() ? 0 : TBSTATE_HIDDEN) |
                                     (button.value() == tbrPressed ? TBSTATE_CHECKED : 0));
    const bool separator = button.style() == ButtonStyle::tbrSeparator || button.style() == ButtonStyle::tbrPlaceholder;
    info.iImage = separator ? 0 : I_IMAGENONE;
    if (!separator && images != nullptr && !button.image().empty()) {
      const auto& all = images->images();
      // The image number is the key's place in the list, so loadImageList must keep the same
      // order. An empty or unknown key leaves the button without an image.
      for (std::size_t k = 0; k < all.size(); ++k) {
        if (all[k].key == button.image()) info.iImage = static_cast<int>(k);
      }
    }
    info.cx = static_cast<WORD>(std::lround(button.width() / static_cast<float>(screen.twipsPerPixelX())));
    if (!button.visible()) info.cx = 0;
    // A visible push, check or group button takes the common size set above, so its width is left
    // out. Separators and placeholders need their own, and a hidden button is sent 0.
    if (!separator && button.visible()) info.dwMask &= ~static_cast<DWORD>(TBIF_SIZE);
    SendMessageW(c.hwnd, TB_SETBUTTONINFOW, static_cast<WPARAM>(kFirstButtonId + i + 1), reinterpret_cast<LPARAM>(&info));
  }
}

// Keyed by the address of the list, so toolbars that share an image list share one handle, loaded
// at first use.
HIMAGELIST FormWindow::imagesOf(const ImageList& list) {
  if (const auto at = images_.find(&list); at != images_.end()) return at->second;
  HIMAGELIST images = loadImageList(list);
  images_[&list] = images;
  return images;
}

// Kept for reuse, because the brush returned for WM_CTLCOLORSTATIC is used by Windows after the
// message has been answered and cannot be deleted there.
HBRUSH FormWindow::brushOf(COLORREF colour) {
  if (const auto at = brushes_.find(colour); at != brushes_.end()) return at->second;
  HBRUSH brush = CreateSolidBrush(colour);
  brushes_[colour] = brush;
  return brush;
}

// True means handled, with result as the answer to the message; false leaves it to the caller.
bool FormWindow::childNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      // A zero lParam marks a command from a menu or an accelerator, not from a control.
      if (lParam == 0) return false;
      command(reinterpret_cast<HWND>(lParam), HIWORD(wParam), LOWORD(wParam));
      result = 0;
      return true;
    case WM_NOTIFY: return notify(*reinterpret_cast<const NMHDR*>(lParam), result);
    case WM_MEASUREITEM: {
      auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (item->CtlType != ODT_LISTBOX) return false;
      // In pixels; it holds the check mark of 13 by 13 that drawItem draws one pixel below the
      // line's top.
      item->itemHeight = 16;
      result = TRUE;
      return true;
    }
    case WM_DRAWITEM:
      drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      result = TRUE;
      return true;
    case WM_CTLCOLORSTATIC: {
      Control* control = controlOf(reinterpret_cast<HWND>(lParam));
      auto* label = dynamic_cast<Label*>(control);
      // Only labels have their colour set here; other controls that send this message keep the
      // system's.
      if (label == nullptr) return false;
      const COLORREF back = colourOf(label->backColor());
      SetBkColor(reinterpret_cast<HDC>(wParam), back);
      result = reinterpret_cast<LRESULT>(brushOf(back));
      return true;
    }
    default: return false;
  }
}

// Turns what the user did to a Windows control into a call on the desktop, or on the box itself
// for changed text. Notifications that pushState caused are dropped first, and clicks are also
// dropped while the form does not take input.
void FormWindow::command(HWND from, WORD code, WORD id) {
  if (pushing_) return;
  Child* c = childOfWindow(from);
  if (c == nullptr) return;
  Control& control = *c->control;
  Desktop& d = desktop();
  if (auto* toolbar = dynamic_cast<Toolbar*>(&control)) {
    const int index = static_cast<int>(id) - kFirstButtonId;
    // Ids outside the toolbar's range are dropped, since Toolbar::button raises 35601 for an index
    // it does not have.
    if (index < 1 || index > toolbar->buttonCount()) return;
    if (!d.takesInput(form_)) return;
    run([&] { d.clickButton(toolbar->button(index)); });
    return;
  }
  if (dynamic_cast<CommandButton*>(&control) != nullptr || dynamic_cast<CheckBox*>(&control) != nullptr) {
    if (code == BN_CLICKED && d.takesInput(form_)) run([&] { d.click(control); });
    return;
  }
  if (auto* text = dynamic_cast<TextBox*>(&control)) {
    // A change that did not come through the desktop's keys (a paste from the context menu).
    if (code == EN_CHANGE && textOf(c->hwnd) != text->text()) {
      const automation::BStr now = textOf(c->hwnd);
      run([&] { text->setText(now); });
    }
    return;
  }
  if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
    // Sent when the user accepts a line, not when the list is left with Escape, so merely browsing
    // the open list changes nothing. Accepting the line that is already current raises no event
    // either.
    if (code == CBN_SELENDOK) {
      const auto line = static_cast<std::int32_t>(SendMessageW(c->hwnd, CB_GETCURSEL, 0, 0));
      if (line >= 0 && line != combo->listIndex()) {
        run([&] { d.chooseLine(control, line); });
      }
    } else if (code == CBN_EDITCHANGE && c->edit != nullptr && textOf(c->edit) != combo->text()) {
      const automation::BStr now = textOf(c->edit);
      run([&] { combo->setText(now); });
    } else if (code == CBN_CLOSEUP) {
      run([] {});  // the list shows the toolkit's line again
    }
    return;
  }
  if (dynamic_cast<ListBox*>(&control) != nullptr) {
    if (code == LBN_SELCHANGE) {
      const auto line = static_cast<std::int32_t>(SendMessageW(c->hwnd, LB_GETCURSEL, 0, 0));
      // LB_GETCURSEL gives -1 when no line is selected.
      if (line >= 0) {
        run([&] { d.chooseLine(control, line); });
      }
    }
    return;
  }
}

bool FormWindow::notify(const NMHDR& header, LRESULT& result) {
  if (header.code == TTN_GETDISPINFOW) {
    // The answer is written into the structure that came with the message, hence the cast.
    auto& info = *reinterpret_cast<NMTTDISPINFOW*>(const_cast<NMHDR*>(&header));
    automation::BStr text;
    // Two kinds of tooltip window ask here: the form's identifies the tool by its window, as
    // tipFor registered it, while a toolbar's own gives a button id and is recognised by its
    // parent window.
    if ((info.uFlags & TTF_IDISHWND) != 0) {
      if (Control* control = controlOf(reinterpret_cast<HWND>(header.idFrom))) text = control->toolTipText();
    } else if (Child* c = childOfWindow(GetParent(header.hwndFrom)); c != nullptr) {
      // The toolbar's own tooltip window asks by button id.
      if (auto* toolbar = dynamic_cast<Toolbar*>(c->control)) {
        const int index = static_cast<int>(header.idFrom) - kFirstButtonId;
        if (index >= 1 && index <= toolbar->buttonCount()) text = toolbar->button(index).toolTipText();
      }
    }
    // Copied into a member because Windows reads the text through the pointer after this method
    // has returned. It holds until the next request.
    tipText_.assign(reinterpret_cast<const wchar_t*>(text.c_str()), text.size());
    info.lpszText = tipText_.data();
    info.hinst = nullptr;
    result = 0;
    return true;
  }
  if (header.code == TBN_GETINFOTIPW) {
    auto& tip = *reinterpret_cast<NMTBGETINFOTIPW*>(const_cast<NMHDR*>(&header));
    if (auto* toolbar = dynamic_cast<Toolbar*>(controlOf(header.hwndFrom))) {
      const int index = tip.iItem - kFirstButtonId;
      if (index >= 1 && index <= toolbar->buttonCount() && tip.pszText != nullptr && tip.cchTextMax > 0) {
        const automation::BStr& text = toolbar->button(index).toolTipText();
        // One place is kept for the closing zero: with room for 80 characters, at most 79 of the
        // text are copied.
        const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(tip.cchTextMax - 1));
        std::copy_n(reinterpret_cast<const wchar_t*>(text.c_str()), n, tip.pszText);
        tip.pszText[n] = L'\0';
      }
    }
    result = 0;
    return true;
  }
  return false;
}

void FormWindow::drawItem(const DRAWITEMSTRUCT& item) {
  Child* c = childOfWindow(item.hwndItem);
  if (c == nullptr) return;
  HDC dc = item.hDC;
  if (auto* list = dynamic_cast<ListBox*>(c->control)) {
    // A line of a list with check boxes: the box, then the text.
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // An empty list that has the focus asks for item -1, for which the cleared background is
    // enough. The count is tested too, as the window may still hold lines the toolkit has already
    // removed.
    if (item.itemID == static_cast<UINT>(-1) || static_cast<std::int32_t>(item.itemID) >= list->listCount()) return;
    const auto line = static_cast<std::int32_t>(item.itemID);
    RECT box{item.rcItem.left + 2, item.rcItem.top + 1, item.rcItem.left + 15, item.rcItem.top + 14};
    // The mark comes from the toolkit's list and not from the item data that pushList stored.
    DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | (list->selected(line) ? DFCS_CHECKED : 0));
    RECT text = item.rcItem;
    text.left += kCheckBoxWidth;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    // DT_NOPREFIX shows an ampersand in a line as it is; in the button caption below it underlines
    // the next letter.
    DrawTextW(dc, wide(list->list(line)), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if ((item.itemState & ODS_FOCUS) != 0) DrawFocusRect(dc, &item.rcItem);
    return;
  }
  if (auto* button = dynamic_cast<CommandButton*>(c->control)) {
    // A graphical button: its colour inside a raised edge, sunk while pressed.
    RECT r = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &r, brushOf(colourOf(button->backColor())));
    DrawEdge(dc, &r, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(button->isUsable() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawTextW(dc, wide(button->caption()), -1, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    if (button->glyph() != ButtonGlyph::None) drawGlyph(dc, r, button->glyph(), pressed, button->isUsable());
    if ((item.itemState & ODS_FOCUS) != 0) {
      // The focus frame is drawn 3 pixels inside so that it does not run over the raised or sunken
      // edge.
      InflateRect(&r, -3, -3);
      DrawFocusRect(dc, &r);
    }
  }
}

// True means that the message is used up. The desktop decides what a key does, and the new state
// is pushed to the window afterwards, so a character is not entered a second time by the edit
// itself.
bool FormWindow::key(HWND from, UINT message, WPARAM wParam, LPARAM lParam) {
  (void)lParam;
  Desktop& d = desktop();
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      const auto code = static_cast<std::int16_t>(wParam);
      const std::int16_t shift = shiftState();
      bool moved = false;
      // keyDown answers false when a Tab moved the focus; moved turns that round. Nothing else may
      // then be done with this key.
      run([&] { moved = !d.keyDown(code, shift); });
      if (moved) {
        // A Tab that moved the focus is used up whole: the character it typed goes too.
        MSG pending;
        // The WM_CHAR of a key is queued before its key down is dispatched, so it is already
        // waiting and can be taken out here. Left in, the Tab would arrive as a typed character.
        while (PeekMessageW(&pending, from, WM_CHAR, WM_CHAR, PM_REMOVE)) {
        }
      }
      // The key's handlers may have unloaded the form, so its window is tested before the list is
      // given the key.
      if (!moved && !destroyed_) listKey(from, code, shift);
      // Because the key is used up here, Windows does not turn Alt+F4 into a close by itself. The
      // handlers have run by now, so whether the form still takes input is asked afresh.
      if (message == WM_SYSKEYDOWN && code == VK_F4 && (shift & vbAltMask) != 0 && form_.controlBox() &&
          d.takesInput(form_) && !destroyed_) {
        run([&] { d.pressCloseBox(form_); });
      }
      return true;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      const auto code = static_cast<std::int16_t>(wParam);
      const std::int16_t shift = shiftState();
      run([&] { d.keyUp(code, shift); });
      return true;
    }
    case WM_CHAR: {
      const auto character = static_cast<char16_t>(wParam);
      run([&] { d.keyPress(character); });
      return true;
    }
    case WM_SYSCHAR:
    case WM_SYSDEADCHAR:
      // Characters typed with Alt are key commands already delivered as keys; swallowing them
      // keeps the system from beeping for a menu that does not exist.
      return true;
    default: return false;
  }
}

void FormWindow::listKey(HWND from, std::int16_t code, std::int16_t shift) {
  // What Windows' list box does with the keys the toolkit leaves to it: the arrows move the
  // current line, Space ticks the current line of a list with check boxes.
  auto* list = dynamic_cast<ListBox*>(controlOf(from));
  if (list == nullptr || shift != 0 || !list->hasFocus()) return;
  Desktop& d = desktop();
  const std::int32_t current = list->listIndex();
  if (code == VK_UP && current > 0) run([&] { d.chooseLine(*list, current - 1); });
  if (code == VK_DOWN && current + 1 < list->listCount()) run([&] { d.chooseLine(*list, current + 1); });
  if (code == VK_SPACE && current >= 0 && list->style() == ListStyle::Checkbox) run([&] { d.toggleCheck(*list, current); });
}

// False lets the click take its usual way; true means it was dealt with, even if it met no line
// and nothing was chosen.
bool FormWindow::listMouseDown(HWND from, LPARAM lParam) {
  auto* list = dynamic_cast<ListBox*>(controlOf(from));
  if (list == nullptr || !desktop().takesInput(form_)) return false;
  const LRESULT hit = SendMessageW(from, LB_ITEMFROMPOINT, 0, lParam);
  // The high word is set when the point lies outside the lines, although the low word still names
  // the nearest one; without this test a click in the empty part would choose the last line.
  if (HIWORD(hit) != 0) return true;  // below the last line
  const auto line = static_cast<std::int32_t>(LOWORD(hit));
  if (line >= list->listCount()) return true;
  Desktop& d = desktop();
  // The box at the left of a line ticks it; elsewhere the click chooses the line.
  const bool onBox = list->style() == ListStyle::Checkbox && static_cast<short>(LOWORD(lParam)) < kCheckBoxWidth;
  run([&] {
    if (onBox) {
      d.toggleCheck(*list, line);
    } else {
      d.chooseLine(*list, line);
    }
  });
  return true;
}

bool FormWindow::mouseDown(HWND from, UINT message, WPARAM wParam, LPARAM lParam) {
  Desktop& d = desktop();
  if (!d.takesInput(form_)) return false;
  // The buttons are numbered 1 for left, 2 for right and 4 for middle. A double click's second
  // press counts as another press.
  const std::int16_t button = message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK ? 2
                              : message == WM_MBUTTONDOWN || message == WM_MBUTTONDBLCLK ? 4
                                                                                          : 1;
  std::int16_t shift = 0;
  if ((wParam & MK_SHIFT) != 0) shift |= vbShiftMask;
  if ((wParam & MK_CONTROL) != 0) shift |= vbCtrlMask;
  // The mouse message carries Shift and Ctrl but not Alt, so Alt is asked for separately.
  if (GetKeyState(VK_MENU) < 0) shift |= vbAltMask;
  const Screen& screen = d.screen();
  // The halves of lParam are signed: without the cast to short, a point left of or above the
  // window would become a large positive number.
  const auto px = static_cast<float>(static_cast<short>(LOWORD(lParam)));
  const auto py = static_cast<float>(static_cast<short>(HIWORD(lParam)));
  if (from == hwnd_) {
    run([&] {
      d.mouseDownForm(form_, button, shift, px * static_cast<float>(screen.twipsPerPixelX()),
                      py * static_cast<float>(screen.twipsPerPixelY()));
      // The mouse down handler may have unloaded the form or opened a modal one, so both are asked
      // again before the click. The click follows the press at once, without waiting for the
      // release.
      if (button == 1 && form_.isLoaded() && d.takesInput(form_)) d.clickForm(form_);
    });
    return true;
  }
  Control* control = controlOf(from);
  if (control == nullptr) return false;
  float x = px * static_cast<float>(screen.twipsPerPixelX());
  float y = py * static_cast<float>(screen.twipsPerPixelY());
  const bool picture = dynamic_cast<PictureBox*>(control) != nullptr;
  // Such a picture box measures in pixels, so its handlers get the point unconverted; elsewhere
  // pixel 10 becomes 150 at 15 twips to the pixel.
  if (picture && dynamic_cast<PictureBox*>(control)->scaleMode() == ScaleMode::Pixels) {
    x = px;
    y = py;
  }
  run([&] {
    d.mouseDown(*control, button, shift, x, y);
    // A slot (a hosted box) takes the focus and its Click as any control the user clicks.
    if (!picture && button == 1 && form_.isLoaded() && control->isShown() && control->isUsable()) d.click(*control);
  });
  return true;
}

// Tells the desktop when Windows has moved the focus by itself. If the desktop already has this
// control focused, the message only echoes its own move and setFocus is not called again.
void FormWindow::focusArrived(HWND at) {
  if (pushing_ || destroyed_) return;
  Control* control = controlOf(at);
  Desktop& d = desktop();
  if (control == nullptr || !d.takesInput(form_)) return;
  if (d.focusedControl() != control) {
    if (!control->canHoldFocus() || !control->isShown() || !control->isUsable()) return;
    run([&] { d.setFocus(*control); });
  }
  // A combo box's edit shows the box's selection once it has the focus (pushList).
  if (dynamic_cast<ComboBox*>(control) != nullptr && d.focusedControl() == control) update(*control);
}

// Null for a combo box without an editable part and for controls that hold no text, which also
// keeps them out of the exchange of selections below.
HWND FormWindow::editOf(const Child& child) {
  if (dynamic_cast<const TextBox*>(child.control) != nullptr) return child.hwnd;
  if (dynamic_cast<const ComboBox*>(child.control) != nullptr) return child.edit;
  return nullptr;
}

// False for the outer window of an editable combo box; only its inner edit counts.
bool FormWindow::editsText(HWND window) const {
  const auto at = byWindow_.find(window);
  return at != byWindow_.end() && editOf(*at->second) == window;
}

namespace {

// The toolkit's form of a selection, a start and a length, where Windows gives start and end.
// Comparing two of them tells whether there is anything to carry over.
struct Selection {
  std::int32_t start = 0;
  std::int32_t length = 0;
  bool operator==(const Selection&) const = default;
};

Selection selectionOf(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  // The places are taken through the pointers because the message's return value has only 16 bits
  // for each. Start 5 and end 9 give a length of 4.
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {static_cast<std::int32_t>(start), static_cast<std::int32_t>(end - start)};
}

// Text boxes and combo boxes hold their selection alike.
template <class Box>
Selection selectionOf(const Box& box) {
  return {box.selStart(), box.selLength()};
}

template <class Box>
void select(Box& box, Selection s) {
  box.setSelStart(s.start);
  box.setSelLength(s.length);
}

}  // namespace

// Carries a selection made in the window, such as by dragging the mouse, to the toolkit;
// showSelection goes the other way. A push in progress is ignored, since the edit then passes
// through states the user did not make.
void FormWindow::selectionShown(HWND edit) {
  if (pushing_ || destroyed_) return;
  Child* c = childOfWindow(edit);
  if (c == nullptr || editOf(*c) != edit) return;
  // Only what the user did: the edit must show the toolkit's text for its places to count.
  const Selection shown = selectionOf(edit);
  if (auto* text = dynamic_cast<TextBox*>(c->control)) {
    if (textOf(edit) == text->text() && selectionOf(*text) != shown) select(*text, shown);
  } else if (auto* combo = dynamic_cast<ComboBox*>(c->control)) {
    if (textOf(edit) == combo->text() && selectionOf(*combo) != shown) select(*combo, shown);
  }
}

void FormWindow::showSelection(const Control& focused) {
  // Keys that only move the caret and taking the focus change the toolkit's selection without
  // any change to push: the edit with the focus shows it here, after the event.
  Child* c = childOf(focused);
  HWND edit = c != nullptr ? editOf(*c) : nullptr;
  // An edit that has captured the mouse is in the middle of a drag, and setting its selection now
  // would break the drag off. One without the focus is left as it is.
  if (edit == nullptr || GetFocus() != edit || GetCapture() == edit) return;
  Selection held;
  if (const auto* text = dynamic_cast<const TextBox*>(&focused)) {
    held = selectionOf(*text);
  } else if (const auto* combo = dynamic_cast<const ComboBox*>(&focused)) {
    held = selectionOf(*combo);
  }
  // Sending an equal selection would still do harm: showSelectionOn puts the caret at the start,
  // even if the user had selected towards the right.
  if (selectionOf(edit) == held) return;
  const bool was = pushing_;
  pushing_ = true;
  showSelectionOn(edit, held.start, held.length);
  pushing_ = was;
}

// False when the window belongs to no FormWindow or the key is not used up, so that the caller can
// pass the message on; deliverMouseDown answers in the same way.
bool deliverKeyMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  FormWindow* fw = FormWindow::of(window);
  return fw != nullptr && fw->key(window, message, wParam, lParam);
}

bool deliverMouseDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  FormWindow* fw = FormWindow::of(window);
  return fw != nullptr && fw->mouseDown(window, message, wParam, lParam);
}

void deliverFocusMessage(HWND window) {
  if (FormWindow* fw = FormWindow::of(window)) fw->focusArrived(window);
}

}  // namespace zeltapj::ui::win32
