// HeadlessMessageBoxes: recording each box and checking the scripted answer against it.
#include "ui/HeadlessMessageBoxes.h"

#include <algorithm>
#include <string>

namespace zeltapj::ui {

namespace {

std::string describe(const MessageBox& box) {
  return "message box \"" + automation::toUtf8(box.prompt) + "\" (title \"" + automation::toUtf8(box.shownTitle()) +
         "\", style " + std::to_string(box.style.toVb()) + ")";
}

}  // namespace

const MessageBox& HeadlessMessageBoxes::last() const {
  if (shown_.empty()) throw MessageBoxScriptError("no message box has been shown");
  return shown_.back().box;
}

MsgBoxResult HeadlessMessageBoxes::present(const MessageBox& box) {
  shown_.push_back(Shown{box, std::nullopt});
  // A step may lead to further boxes before it answers, so this box is kept by its place.
  const std::size_t index = shown_.size() - 1;
  const ScriptStep* next = script_->next();
  if (next == nullptr) throw UnansweredMessageBox("no answer queued for " + describe(box));
  if (next->kind != ScriptStep::Kind::Answer) {
    throw UnansweredMessageBox("no answer queued for " + describe(box) + "; the script's next step is " +
                               next->describe());
  }
  const ScriptStep step = script_->take();
  const MsgBoxResult result = step.answerBy ? step.answerBy() : step.answer;
  const auto allowed = answersOf(box.style.buttons);
  if (std::find(allowed.begin(), allowed.end(), result) == allowed.end()) {
    throw ImpossibleMessageBoxAnswer("answer " + std::to_string(static_cast<int>(result)) + " is no button of " +
                                     describe(box));
  }
  shown_[index].answer = result;
  return result;
}

}  // namespace zeltapj::ui
