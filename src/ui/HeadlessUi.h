// HeadlessUi: the toolkit set up without a screen — one script feeding both the scripted
// user of the forms and the message boxes.
#pragma once

#include "platform/Clock.h"
#include "platform/InProcessKeyboard.h"
#include "ui/Desktop.h"
#include "ui/HeadlessMessageBoxes.h"
#include "ui/Script.h"
#include "ui/ScriptedUser.h"

#include <memory>

namespace zeltapj::ui {

// Build the script through `script` (or replace its steps with Script::load), hand
// `desktop` to the forms and `messageBoxes` to the component, then show the first form.
struct HeadlessUi {
  explicit HeadlessUi(std::shared_ptr<platform::Clock> clock,
                      std::shared_ptr<platform::InProcessKeyboard> keyboard = nullptr)
      : script(std::make_shared<Script>()),
        user(std::make_shared<ScriptedUser>(script, std::move(keyboard))),
        messageBoxes(std::make_shared<HeadlessMessageBoxes>(script)),
        desktop(std::move(clock), user) {}

  std::shared_ptr<Script> script;
  std::shared_ptr<ScriptedUser> user;
  std::shared_ptr<HeadlessMessageBoxes> messageBoxes;
  Desktop desktop;
};

}  // namespace zeltapj::ui
