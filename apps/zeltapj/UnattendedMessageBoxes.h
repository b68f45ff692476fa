// UnattendedMessageBoxes: the message boxes of a session nobody sits at — a box that only
// informs (OK alone) is acknowledged, a box that asks for a decision stops the session.
#pragma once

#include "ui/HeadlessMessageBoxes.h"
#include "ui/MessageBoxService.h"

namespace zeltapj::apps {

// Raised for a box with a choice; a ScriptError, so that no error guard of the component
// swallows it and the session ends with it.
class UnansweredQuestion : public ui::MessageBoxScriptError {
 public:
  using ui::MessageBoxScriptError::MessageBoxScriptError;
};

class UnattendedMessageBoxes final : public ui::MessageBoxService {
 protected:
  ui::MsgBoxResult present(const ui::MessageBox& box) override;
};

}  // namespace zeltapj::apps
