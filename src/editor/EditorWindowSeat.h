// EditorWindowSeat: the editor window installed as the component's one editor window, so that
// the bridge loads, shows and unloads it and the TM guard hides it.
#pragma once

#include "automation/Error.h"
#include "core/Component.h"
#include "core/EditorWindow.h"
#include "editor/WindowCommands.h"
#include "editor/frmPPWindow.h"
#include "ui/Desktop.h"

#include <memory>
#include <string>

namespace zeltapj::editor {

// While the seat stands, a failed event handler of any form on the desktop is shown with the
// component's message boxes and written to the component's log.
class EditorWindowSeat final : public core::EditorWindow {
 public:
  EditorWindowSeat(ui::Desktop& desktop, core::Component& component, WindowSetup setup)
      : desktop_(desktop), messageBoxes_(&component.messageBoxes()), window_(desktop, component, std::move(setup)) {
    desktop.setEventFailureReport(
        {&component.messageBoxes(), [&component](automation::BStrView event, const automation::Error& error) {
           component.log().writeRecord(automation::BStr(event) + u" failed : ",
                                       u"Run-time error " + automation::fromUtf8(std::to_string(error.number())) +
                                           u": " + error.description());
         }});
  }
  ~EditorWindowSeat() override {
    if (desktop_.eventFailureReport().messageBoxes == messageBoxes_) {
      desktop_.setEventFailureReport({});
    }
  }
  EditorWindowSeat(const EditorWindowSeat&) = delete;
  EditorWindowSeat& operator=(const EditorWindowSeat&) = delete;

  void load() override { window_.load(); }
  void showModal() override { window_.showModal(); }
  void hide() override {
    if (window_.isLoaded()) window_.hide();
  }
  // The component's own code unloads it: the user is not asked.
  void unload() override { (void)window_.unload(ui::UnloadMode::vbFormCode); }
  [[nodiscard]] bool isLoaded() const override { return window_.isLoaded(); }

  [[nodiscard]] frmPPWindow& window() { return window_; }

 private:
  ui::Desktop& desktop_;
  ui::MessageBoxService* messageBoxes_;
  frmPPWindow window_;
};

// Makes the window and installs it on the component; the desktop must outlive the component's
// reference to it.
inline std::shared_ptr<EditorWindowSeat> installEditorWindow(ui::Desktop& desktop, core::Component& component,
                                                             WindowSetup setup) {
  auto seat = std::make_shared<EditorWindowSeat>(desktop, component, std::move(setup));
  component.setEditorWindow(seat);
  return seat;
}

// The component's editor window, created and loaded first if it is not loaded. The seat is
// returned so that a caller can hold the window across calls that re-enter the component.
// A component without this layer's window installed raises 445.
inline std::shared_ptr<EditorWindowSeat> loadedEditorWindow(core::Component& component) {
  std::shared_ptr<EditorWindowSeat> seat = std::dynamic_pointer_cast<EditorWindowSeat>(component.editorWindow());
  if (!seat)
    throw automation::Error(automation::errc::ActionNotSupported, u"The editor window is not available in this build.");
  seat->load();
  return seat;
}

}  // namespace zeltapj::editor
