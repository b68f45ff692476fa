// UnattendedMessageBoxes: no guessing at answers — a retry or save question answered by its
// default button could loop or lose work.
#include "UnattendedMessageBoxes.h"

#include "automation/BStr.h"

#include <string>

namespace zeltapj::apps {

ui::MsgBoxResult UnattendedMessageBoxes::present(const ui::MessageBox& box) {
  if (box.style.buttons == ui::MsgBoxButtons::vbOKOnly) return ui::MsgBoxResult::vbOK;
  std::string prompt = automation::toUtf8(box.prompt);
  for (char& c : prompt) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  throw UnansweredQuestion("the session asked \"" + automation::toUtf8(box.shownTitle()) + ": " + prompt +
                           "\", which an unattended run does not answer");
}

}  // namespace zeltapj::apps
