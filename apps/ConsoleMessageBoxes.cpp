// Printing message boxes on the console.
#include "ConsoleMessageBoxes.h"

#include <string>

namespace zeltapj::apps {

ui::MsgBoxResult ConsoleMessageBoxes::present(const ui::MessageBox& box) {
  const auto answers = ui::answersOf(box.style.buttons);
  // Default buttons count from 1: button 2 gives index 1. A 0 wraps round to a huge index, which
  // fails the bound check, and the first answer is used.
  const auto index = static_cast<std::size_t>(box.style.defaultButton - 1);
  const ui::MsgBoxResult answer = index < answers.size() ? answers[index] : answers.front();
  std::string prompt = automation::toUtf8(box.prompt);
  // A bare carriage return would send the cursor back and let each line overwrite the one before.
  for (char& c : prompt)
    if (c == '\r') c = '\n';
  out_ << "  [message box \"" << automation::toUtf8(box.shownTitle()) << "\"] " << prompt
       << "  -> answered " << static_cast<int>(answer) << '\n';
  return answer;
}

}  // namespace zeltapj::apps
