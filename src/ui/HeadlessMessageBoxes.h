// HeadlessMessageBoxes: message boxes that record what was shown and answer from a script.
#pragma once

#include "ui/MessageBoxService.h"

#include <deque>
#include <optional>
#include <stdexcept>
#include <vector>

namespace zeltapj::ui {

// A script that does not fit the boxes the component shows. Deliberately not an
// automation::Error, so no error guard of the component can swallow it: it ends the test.
class MessageBoxScriptError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A box was shown with no answer queued: a real user would be asked, a test would hang.
class UnansweredMessageBox : public MessageBoxScriptError {
 public:
  using MessageBoxScriptError::MessageBoxScriptError;
};

// The queued answer is not one of the box's buttons (Yes for an OK-only box).
class ImpossibleMessageBoxAnswer : public MessageBoxScriptError {
 public:
  using MessageBoxScriptError::MessageBoxScriptError;
};

class HeadlessMessageBoxes final : public MessageBoxService {
 public:
  struct Shown {
    MessageBox box;
    std::optional<MsgBoxResult> answer;  // absent when the script had none that fits
  };

  // Queues the answer for the next box shown; answers are taken in order.
  void answer(MsgBoxResult result) { answers_.push_back(result); }
  [[nodiscard]] std::size_t pendingAnswers() const { return answers_.size(); }

  // Every box shown so far, the failed ones included, oldest first.
  [[nodiscard]] const std::vector<Shown>& shown() const { return shown_; }
  [[nodiscard]] const MessageBox& last() const;

 protected:
  MsgBoxResult present(const MessageBox& box) override;

 private:
  std::deque<MsgBoxResult> answers_;
  std::vector<Shown> shown_;
};

}  // namespace zeltapj::ui
