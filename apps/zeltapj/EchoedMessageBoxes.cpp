// EchoedMessageBoxes: the box's title and prompt on one line each, then the button pressed.
#include "EchoedMessageBoxes.h"

#include "automation/BStr.h"

#include <string>

namespace zeltapj::apps {

namespace {

const char* nameOf(ui::MsgBoxResult answer) {
  switch (answer) {
    case ui::MsgBoxResult::vbOK: return "OK";
    case ui::MsgBoxResult::vbCancel: return "Cancel";
    case ui::MsgBoxResult::vbAbort: return "Abort";
    case ui::MsgBoxResult::vbRetry: return "Retry";
    case ui::MsgBoxResult::vbIgnore: return "Ignore";
    case ui::MsgBoxResult::vbYes: return "Yes";
    case ui::MsgBoxResult::vbNo: return "No";
  }
  return "?";
}

// Prompts join their lines with carriage returns; a console shows them as line breaks.
std::string printable(automation::BStrView text) {
  std::string out = automation::toUtf8(text);
  for (char& c : out) {
    if (c == '\r') c = '\n';
  }
  return out;
}

}  // namespace

ui::MsgBoxResult EchoedMessageBoxes::present(const ui::MessageBox& box) {
  last_ = box;
  if (out_ != nullptr) *out_ << "[" << printable(box.shownTitle()) << "] " << printable(box.prompt) << '\n';
  const ui::MsgBoxResult answer = answering_->show(box.prompt, box.style, box.title);
  if (out_ != nullptr) *out_ << "  -> " << nameOf(answer) << '\n';
  return answer;
}

}  // namespace zeltapj::apps
