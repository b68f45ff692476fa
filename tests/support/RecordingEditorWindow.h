// RecordingEditorWindow: an editor window for tests of the layers below the editor — it records
// each call, and a modal show returns at once, as if the translator had closed the window.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/EditorWindow.h"

namespace zeltapj::testing {

class RecordingEditorWindow final : public core::EditorWindow {
 public:
  void load() override {
    calls.push_back("load");
    loaded_ = true;
  }
  void showModal() override {
    calls.push_back("showModal");
    loaded_ = true;
  }
  void hide() override { calls.push_back("hide"); }
  void unload() override {
    calls.push_back("unload");
    loaded_ = false;
  }
  [[nodiscard]] bool isLoaded() const override { return loaded_; }

  [[nodiscard]] long count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }

  std::vector<std::string> calls;

 private:
  bool loaded_ = false;
};

}  // namespace zeltapj::testing
