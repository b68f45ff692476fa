// HostSlot: a place on a form for an outside control, forwarding focus and keys to it.
#pragma once

#include "ui/Control.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace zeltapj::ui {

// What a hosted outside control (a rich-text box, the segment matcher) offers the slot.
// Key codes and shift masks are VB's (1 Shift, 2 Ctrl, 4 Alt).
class Hosted {
 public:
  virtual ~Hosted() = default;
  // Whether the object can hold the focus at all; an invisible helper control cannot.
  [[nodiscard]] virtual bool takesFocus() const { return true; }
  virtual void gotFocus() {}
  virtual void lostFocus() {}
  virtual void keyDown(std::int16_t /*keyCode*/, std::int16_t /*shift*/) {}
  virtual void keyPress(char16_t /*character*/) {}
  virtual void keyUp(std::int16_t /*keyCode*/, std::int16_t /*shift*/) {}
  virtual void click() {}
};

// Hosts any object with the members gotFocus(), lostFocus(), keyDown(code, shift),
// keyPress(char16_t) and keyUp(code, shift), as the rich-text box has them, without the
// toolkit knowing its type; the object is shared with the window that uses it.
template <class Object>
class HostedObject final : public Hosted {
 public:
  explicit HostedObject(std::shared_ptr<Object> object) : object_(std::move(object)) {}
  [[nodiscard]] const std::shared_ptr<Object>& object() const { return object_; }

  void gotFocus() override { object_->gotFocus(); }
  void lostFocus() override { object_->lostFocus(); }
  void keyDown(std::int16_t keyCode, std::int16_t shift) override { (void)object_->keyDown(keyCode, shift); }
  void keyPress(char16_t character) override { (void)object_->keyPress(character); }
  void keyUp(std::int16_t keyCode, std::int16_t shift) override { (void)object_->keyUp(keyCode, shift); }

 private:
  std::shared_ptr<Object> object_;
};

// The slot is the control the form knows (geometry, visibility, tab stop, tab order, its
// own events); keys and focus the form's handlers leave standing go on to the hosted object.
// A slot with nothing attached, or with an object that takes no focus, never holds it.
class HostSlot final : public Control {
 public:
  using Control::Control;

  void attach(std::shared_ptr<Hosted> hosted) {
    hosted_ = std::move(hosted);
    changed();
  }
  template <class Object>
  void host(std::shared_ptr<Object> object) {
    attach(std::make_shared<HostedObject<Object>>(std::move(object)));
  }
  [[nodiscard]] const std::shared_ptr<Hosted>& hosted() const { return hosted_; }

  [[nodiscard]] bool canHoldFocus() const override { return hosted_ != nullptr && hosted_->takesFocus(); }

 private:
  void keyDownAction(std::int16_t keyCode, std::int16_t shift) override {
    if (hosted_) hosted_->keyDown(keyCode, shift);
  }
  void keyPressAction(std::int16_t keyAscii) override {
    if (hosted_) hosted_->keyPress(static_cast<char16_t>(keyAscii));
  }
  void keyUpAction(std::int16_t keyCode, std::int16_t shift) override {
    if (hosted_) hosted_->keyUp(keyCode, shift);
  }
  void focusAction(bool got) override {
    if (!hosted_) return;
    if (got) {
      hosted_->gotFocus();
    } else {
      hosted_->lostFocus();
    }
  }
  void clickAction() override {
    if (hosted_) hosted_->click();
    raise(Click);
  }

  std::shared_ptr<Hosted> hosted_;
};

}  // namespace zeltapj::ui
