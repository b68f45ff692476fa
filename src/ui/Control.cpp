// Control: geometry, visibility, focus and the delivery of input common to every control.
#include "ui/Control.h"

#include "automation/Error.h"
#include "ui/Desktop.h"
#include "ui/Form.h"
#include "ui/Realisation.h"

namespace zeltapj::ui {

namespace {

// Holds the state shared by the kinds of control and turns to the form and its desktop for tab
// order, focus and redrawing. Most setters store the value first and then call changed(); hiding
// or disabling also lets the desktop take the focus away. Position, visibility and usability come
// from walking the chain of containers, which setContainer keeps free of loops so that the walks
// end. Input comes in through the deliver functions, which mostly run the event handler first and
// the kind's own action after it.
[[noreturn]] void noSuchProperty(const Control& c, const char* property) {
  throw automation::Error(automation::errc::MemberNotFound,
                          automation::fromUtf8(c.path() + " has no " + property + " property"));
}

}  // namespace

Control::Control(Form& form, std::string name, std::int16_t index)
    : form_(form), name_(std::move(name)), index_(index) {}

Control::~Control() = default;

std::string Control::path() const {
  std::string p = form_.name() + "." + name_;
  // Index 0 is a real member of a control array, so it is printed as "(0)"; only a negative index
  // leaves the brackets out.
  if (index_ >= 0) p += "(" + std::to_string(index_) + ")";
  return p;
}

void Control::setLeft(float v) {
  bounds_.left = v;
  changed();
}
void Control::setTop(float v) {
  bounds_.top = v;
  changed();
}
void Control::setWidth(float v) {
  bounds_.width = v;
  changed();
}
void Control::setHeight(float v) {
  bounds_.height = v;
  changed();
}
void Control::move(const Rect& r) {
  bounds_ = r;
  changed();
}

Rect Control::boundsOnForm() const {
  Rect r = bounds_;
  // Each level is relative to the one above it: left 100 in a panel at 500 in a frame at 200 gives
  // 800. Width and height stay the control's own.
  for (const Control* c = container_; c != nullptr; c = c->container_) {
    r.left += c->bounds_.left;
    r.top += c->bounds_.top;
  }
  return r;
}

void Control::setContainer(Control* container) {
  if (container != nullptr) {
    if (&container->form_ != &form_ || !container->canContain()) {
      throw FormDesignError(container->path() + " cannot hold " + path());
    }
    // The walk starts at the new container itself, so a control is refused both as its own
    // container and inside one of its descendants. A loop here would keep boundsOnForm, isShown
    // and isUsable from ending.
    for (const Control* c = container; c != nullptr; c = c->container_) {
      if (c == this) throw FormDesignError(path() + " cannot sit inside itself");
    }
  }
  container_ = container;
  changed();
}

void Control::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  changed();
  // Told only after visible_ is false, so isShown() already gives the new answer while the desktop
  // looks for another control to focus.
  if (!v) form_.desktop().controlLostFocusability(*this);
}

void Control::setEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  changed();
  enabledChanged();
  if (!v) form_.desktop().controlLostFocusability(*this);
}

bool Control::isShown() const {
  for (const Control* c = this; c != nullptr; c = c->container_) {
    if (!c->visible_) return false;
  }
  return true;
}

bool Control::isUsable() const {
  for (const Control* c = this; c != nullptr; c = c->container_) {
    if (!c->enabled_) return false;
  }
  return true;
}

void Control::setTabStop(bool v) {
  if (!canHoldFocus()) noSuchProperty(*this, "TabStop");
  tabStop_ = v;
}

int Control::tabIndex() const {
  const auto& order = form_.tabOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i] == this) return static_cast<int>(i);
  }
  return -1;
}

void Control::setTabIndex(int index) {
  if (index < 0) throw automation::Error(automation::errc::InvalidProcedureCall);
  form_.moveInTabOrder(*this, index);
}

void Control::setFocus() {
  if (!form_.isVisible() || !canHoldFocus() || !isShown() || !isUsable()) {
    throw automation::Error(automation::errc::InvalidProcedureCall,
                            automation::fromUtf8(path() + " cannot take the focus now"));
  }
  form_.desktop().setFocus(*this);
}

bool Control::hasFocus() const { return form_.desktop().focusedControl() == this; }

const automation::BStr& Control::fontName() const {
  if (!hasFont()) noSuchProperty(*this, "Font");
  return fontName_;
}

void Control::setFontName(automation::BStrView name) {
  if (!hasFont()) noSuchProperty(*this, "Font");
  fontName_ = automation::BStr(name);
  changed();
}

void Control::setToolTipText(automation::BStrView text) { toolTip_ = automation::BStr(text); }

void Control::bringToFront() {
  // The form's counter only goes up here, so the new number is above those handed out by earlier
  // calls.
  stacking_ = ++form_.nextStacking_;
  changed();
}

void Control::deliverKeyDown(std::int16_t& keyCode, std::int16_t shift) {
  // The code goes by reference: a handler that turns 65 into 66 makes the action see 66, and one
  // that sets 0 stops the action.
  if (KeyDown) KeyDown(keyCode, shift);
  if (keyCode != 0) keyDownAction(keyCode, shift);
}

void Control::deliverKeyPress(std::int16_t& keyAscii) {
  if (KeyPress) KeyPress(keyAscii);
  if (keyAscii != 0) keyPressAction(keyAscii);
}

void Control::deliverKeyUp(std::int16_t& keyCode, std::int16_t shift) {
  if (KeyUp) KeyUp(keyCode, shift);
  if (keyCode != 0) keyUpAction(keyCode, shift);
}

void Control::deliverFocus(bool got) {
  // The kind acts before the event, so a combo box's GotFocus handler finds the text already
  // selected and can change the selection.
  focusAction(got);
  raise(got ? GotFocus : LostFocus);
}

void Control::deliverClick() {
  if (!isShown() || !isUsable()) {
    throw automation::Error(automation::errc::InvalidProcedureCall,
                            automation::fromUtf8(path() + " is hidden or disabled"));
  }
  clickAction();
}

void Control::deliverMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
  if (MouseDown) MouseDown(button, shift, x, y);
}

void Control::changed() {
  // Until the form counts as loaded, a setter only stores its value and no redraw is asked for.
  if (form_.isLoaded()) form_.desktop().realisation().invalidate(*this);
}

}  // namespace zeltapj::ui
