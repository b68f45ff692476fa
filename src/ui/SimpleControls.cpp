// The behaviour of check boxes, text boxes and push buttons that does not fit their headers.
#include "automation/Error.h"
#include "ui/CheckBox.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/TextBox.h"

namespace zeltapj::ui {

// Check and text boxes store the new state, call changed() and raise their event last, so a
// handler reads the new value. Setting the value or text already held raises nothing, while
// setSelText raises Change each time. The push button setters walk the form's controls so that
// turning one on turns off its peers.
void CheckBox::setValue(std::int16_t value) {
  if (value < vbUnchecked || value > vbGrayed) throw automation::Error(380, u"Invalid property value");
  if (value == value_) return;
  value_ = value;
  changed();
  raise(Click);
}

void TextBox::setText(automation::BStrView text) {
  if (text == edit_.text()) return;
  edit_.setText(text);
  changed();
  raise(Change);
}

void TextBox::setSelText(automation::BStrView text) {
  edit_.replaceSelection(text);
  changed();
  raise(Change);
}

void TextBox::keyDownAction(std::int16_t keyCode, std::int16_t /*shift*/) {
  // The lock stops only Delete here, so the other keys still reach edit_ in a locked box.
  if (keyCode == key::Delete && locked_) return;
  if (edit_.key(keyCode)) {
    changed();
    raise(Change);
  }
}

void TextBox::keyPressAction(std::int16_t keyAscii) {
  if (locked_) return;
  if (edit_.type(static_cast<char16_t>(keyAscii), maxLength_)) {
    changed();
    raise(Change);
  }
}

void CommandButton::setDefault(bool on) {
  if (on) {
    for (Control* c : form().controls()) {
      if (auto* b = dynamic_cast<CommandButton*>(c); b && b != this) b->default_ = false;
    }
  }
  default_ = on;
}

void CommandButton::setCancel(bool on) {
  if (on) {
    for (Control* c : form().controls()) {
      if (auto* b = dynamic_cast<CommandButton*>(c); b && b != this) b->cancel_ = false;
    }
  }
  cancel_ = on;
}

}  // namespace zeltapj::ui
