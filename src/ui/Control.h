// Control: what every control of a form has — name, geometry, visibility, focus, tab order, events.
#pragma once

#include "automation/BStr.h"
#include "ui/Geometry.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zeltapj::ui {

class Form;

// A control belongs to one loaded form, which creates it (Form::add) while it loads and
// destroys it when it unloads, as VB does: a control exists only while its form is loaded,
// and a new load starts again from the design values.
//
// Geometry is in twips, relative to the control's container: the form's inner area, or the
// panel, frame or toolbar it sits in. Property setters tell the form's realisation to redraw.
//
// Events are the VB event procedures, one std::function slot each, assigned while the form's
// design runs. Members of a control array share the name and differ by index(); a handler
// that VB would give the index captures it instead.
class Control {
 public:
  Control(Form& form, std::string name, std::int16_t index);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  [[nodiscard]] Form& form() const { return form_; }
  [[nodiscard]] const std::string& name() const { return name_; }
  // The index in a control array, -1 for a control that is not one.
  [[nodiscard]] std::int16_t index() const { return index_; }
  // "frmX.name" or "frmX.name(2)", for messages.
  [[nodiscard]] std::string path() const;

  // Geometry.
  [[nodiscard]] float left() const { return bounds_.left; }
  [[nodiscard]] float top() const { return bounds_.top; }
  [[nodiscard]] float width() const { return bounds_.width; }
  [[nodiscard]] float height() const { return bounds_.height; }
  [[nodiscard]] const Rect& bounds() const { return bounds_; }
  void setLeft(float v);
  void setTop(float v);
  void setWidth(float v);
  void setHeight(float v);
  void move(const Rect& r);
  // The bounds within the form's inner area, containers added up.
  [[nodiscard]] Rect boundsOnForm() const;

  // The panel, frame or toolbar this control sits in; none for the form itself. The container
  // must be a control of the same form that can hold others.
  [[nodiscard]] Control* container() const { return container_; }
  void setContainer(Control* container);
  [[nodiscard]] virtual bool canContain() const { return false; }

  // Visible and Enabled as set; a control counts as shown or usable only when its containers
  // are as well.
  [[nodiscard]] bool visible() const { return visible_; }
  void setVisible(bool v);
  [[nodiscard]] bool enabled() const { return enabled_; }
  void setEnabled(bool v);
  [[nodiscard]] bool isShown() const;
  [[nodiscard]] bool isUsable() const;

  // Focus. Kinds that can hold the focus have a tab stop; the others raise 438 (the property
  // does not exist) when it is set, as VB does for a label's TabStop.
  [[nodiscard]] virtual bool canHoldFocus() const { return false; }
  [[nodiscard]] bool tabStop() const { return tabStop_; }
  void setTabStop(bool v);
  // The place in the form's tab order (0 first). Setting it moves the control there and the
  // others up or down, as VB's TabIndex does.
  [[nodiscard]] int tabIndex() const;
  void setTabIndex(int index);
  // VB's SetFocus: raises 5 when the form is not shown or the control cannot take the focus
  // now (hidden, disabled, or a kind that never holds it).
  void setFocus();
  [[nodiscard]] bool hasFocus() const;

  // The font face of the control's text; 438 for kinds that show no text of their own.
  [[nodiscard]] virtual bool hasFont() const { return false; }
  [[nodiscard]] const automation::BStr& fontName() const;
  void setFontName(automation::BStrView name);

  [[nodiscard]] const automation::BStr& toolTipText() const { return toolTip_; }
  void setToolTipText(automation::BStrView text);

  // Stacking among the form's controls: bringToFront puts it in front of all others.
  void bringToFront();
  [[nodiscard]] long stackingOrder() const { return stacking_; }

  // Events.
  std::function<void()> Click;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
  std::function<void(std::int16_t& keyCode, std::int16_t shift)> KeyDown;
  std::function<void(std::int16_t& keyAscii)> KeyPress;
  std::function<void(std::int16_t& keyCode, std::int16_t shift)> KeyUp;
  // Button 1 left, 2 right, 4 middle; x and y within the control (its drawing units).
  std::function<void(std::int16_t button, std::int16_t shift, float x, float y)> MouseDown;

  // Input the desktop delivers to the control once the form's preview has left it standing.
  // Each raises the control's event and then does what the kind does with the input.
  void deliverKeyDown(std::int16_t& keyCode, std::int16_t shift);
  void deliverKeyPress(std::int16_t& keyAscii);
  void deliverKeyUp(std::int16_t& keyCode, std::int16_t shift);
  void deliverFocus(bool got);
  // A click of the user's: raises 5 when the control is not shown and usable.
  void deliverClick();
  void deliverMouseDown(std::int16_t button, std::int16_t shift, float x, float y);

 protected:
  // The control's look changed: the realisation redraws it.
  void changed();
  static void raise(const std::function<void()>& event) {
    if (event) event();
  }

  // What the kind does with input its events left standing; nothing by default.
  virtual void keyDownAction(std::int16_t /*keyCode*/, std::int16_t /*shift*/) {}
  virtual void keyPressAction(std::int16_t /*keyAscii*/) {}
  virtual void keyUpAction(std::int16_t /*keyCode*/, std::int16_t /*shift*/) {}
  virtual void focusAction(bool /*got*/) {}
  virtual void enabledChanged() {}
  // A user's click: the kind's own behaviour, then Click (a check box toggles first).
  virtual void clickAction() { raise(Click); }

 private:
  friend class Form;

  Form& form_;
  std::string name_;
  std::int16_t index_;
  Rect bounds_;
  Control* container_ = nullptr;
  bool visible_ = true;
  bool enabled_ = true;
  bool tabStop_ = true;
  automation::BStr fontName_ = u"MS Sans Serif";
  automation::BStr toolTip_;
  long stacking_ = 0;
};

}  // namespace zeltapj::ui
