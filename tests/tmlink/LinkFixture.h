// LinkFixture: a component with fake services, a scripted user answering message boxes, a
// fake editor window and the Lexaro stand-in in the same automation runtime.
#pragma once

#include "automation/Runtime.h"
#include "core/Component.h"
#include "core/EditorWindow.h"
#include "lexaro/Lexaro.h"
#include "platform/fakes/FakeServices.h"
#include "tmlink/clsLXRCommunicate.h"
#include "ui/MessageBoxService.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace zeltapj::tmlink::testing {

// Each box runs the next scripted step — which may change the world, as a user starting
// Lexaro would — and answers with its result. A box with no step left fails the test.
class ScriptedUser final : public ui::MessageBoxService {
 public:
  void then(std::function<ui::MsgBoxResult()> step) { steps_.push_back(std::move(step)); }
  void answer(ui::MsgBoxResult result) {
    then([result] { return result; });
  }
  [[nodiscard]] const std::vector<ui::MessageBox>& shown() const { return shown_; }
  [[nodiscard]] std::size_t pending() const { return steps_.size(); }

 protected:
  ui::MsgBoxResult present(const ui::MessageBox& box) override;

 private:
  std::deque<std::function<ui::MsgBoxResult()>> steps_;
  std::vector<ui::MessageBox> shown_;
};

class FakeEditorWindow final : public core::EditorWindow {
 public:
  void load() override { loaded = true; }
  void showModal() override { loaded = true; }
  void hide() override { ++hides; }
  void unload() override { loaded = false; }
  [[nodiscard]] bool isLoaded() const override { return loaded; }

  bool loaded = true;
  int hides = 0;
};

class LinkFixture : public ::testing::Test {
 protected:
  LinkFixture();
  ~LinkFixture() override;

  void startLexaroWithMemory(automation::BStrView fileName = u"C:\\TM\\project.tm");
  // The message box style of both dialogs: Retry and Cancel with the warning icon.
  [[nodiscard]] static ui::MsgBoxStyle retryCancelWarning();
  // The two prompts joined as the dialogs show them, in the catalogue's current language.
  [[nodiscard]] automation::BStr joined(int first, int second) const;
  [[nodiscard]] std::uint64_t pausedMs() const { return fakes.clock->sleptMs(); }

  automation::Runtime runtime;
  platform::fakes::FakeServices fakes;
  std::shared_ptr<ScriptedUser> user = std::make_shared<ScriptedUser>();
  std::shared_ptr<FakeEditorWindow> window = std::make_shared<FakeEditorWindow>();
  // Declared before the component, so Lexaro is still there while the component's links go.
  peers::lexaro::Lexaro lexaro;
  core::Component component;
};

}  // namespace zeltapj::tmlink::testing
