// HeadlessMessageBoxes: message boxes that record what was shown and answer from a script.
#pragma once

#include "ui/MessageBoxService.h"
#include "ui/Script.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zeltapj::ui {

// A script that does not fit the boxes the component shows. A ScriptError, so no error guard
// of the component can swallow it: it ends the test.
class MessageBoxScriptError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};

// A box was shown while the script's next step is no answer (or there is none): a real
// user would be asked, a test would hang.
class UnansweredMessageBox : public MessageBoxScriptError {
 public:
  using MessageBoxScriptError::MessageBoxScriptError;
};

// The queued answer is not one of the box's buttons (Yes for an OK-only box).
class ImpossibleMessageBoxAnswer : public MessageBoxScriptError {
 public:
  using MessageBoxScriptError::MessageBoxScriptError;
};

// The answers are "answer" steps of a script, which the scripted user of the window toolkit
// may share: a box shown while the script's next step is an answer takes that step. Without
// a script given, the boxes keep one of their own.
class HeadlessMessageBoxes final : public MessageBoxService {
 public:
  explicit HeadlessMessageBoxes(std::shared_ptr<Script> script = std::make_shared<Script>())
      : script_(std::move(script)) {}

  struct Shown {
    MessageBox box;
    std::optional<MsgBoxResult> answer;  // absent when the script had none that fits
  };

  // Appends an answer step to the script; answers are taken in order.
  void answer(MsgBoxResult result) { script_->answer(result); }
  // Appends a step of a scripted user for a box: it may change the world first, as a user
  // who starts Lexaro before pressing Retry does, and returns the button pressed.
  void then(std::function<MsgBoxResult()> step) { script_->answerBy(std::move(step)); }
  // The answer steps left in the script.
  [[nodiscard]] std::size_t pendingAnswers() const { return script_->count(ScriptStep::Kind::Answer); }
  [[nodiscard]] const std::shared_ptr<Script>& script() const { return script_; }

  // Every box shown so far, the failed ones included, oldest first.
  [[nodiscard]] const std::vector<Shown>& shown() const { return shown_; }
  [[nodiscard]] const MessageBox& last() const;

 protected:
  MsgBoxResult present(const MessageBox& box) override;

 private:
  std::shared_ptr<Script> script_;
  std::vector<Shown> shown_;
};

}  // namespace zeltapj::ui
