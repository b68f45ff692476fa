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
  if (answers_.empty()) throw UnansweredMessageBox("no answer queued for " + describe(box));
  const MsgBoxResult result = answers_.front();
  answers_.pop_front();
  const auto allowed = answersOf(box.style.buttons);
  if (std::find(allowed.begin(), allowed.end(), result) == allowed.end()) {
    throw ImpossibleMessageBoxAnswer("answer " + std::to_string(static_cast<int>(result)) + " is no button of " +
                                     describe(box));
  }
  shown_.back().answer = result;
  return result;
}

}  // namespace zeltapj::ui
