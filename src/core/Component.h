// Component: the component-wide state of one apartment — the shared error value, the log,
// the message catalogue, the TM link and the macro bridge, the Lexaro connection objects, the
// editor window, and the services and automation runtime all of them work through. Every
// public object of the component reaches the same Component; tests make a fresh one each.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "automation/BStr.h"
#include "automation/Runtime.h"
#include "core/ComponentSettings.h"
#include "core/EditorWindow.h"
#include "core/LexaroConnection.h"
#include "core/Log.h"
#include "i18n/MessageCatalogue.h"
#include "platform/Services.h"
#include "ui/MessageBoxService.h"

namespace zeltapj::tmlink {
class clsLXRCommunicate;
}
namespace zeltapj::host {
class clsPPTCommunicate;
}

namespace zeltapj::core {

class Component {
 public:
  Component(automation::Runtime& runtime, platform::Services services,
            std::shared_ptr<ui::MessageBoxService> messageBoxes);
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component();

  [[nodiscard]] automation::Runtime& runtime() { return runtime_; }
  [[nodiscard]] const platform::Services& services() const { return services_; }
  [[nodiscard]] ui::MessageBoxService& messageBoxes() { return *messageBoxes_; }
  [[nodiscard]] i18n::MessageCatalogue& catalogue() { return catalogue_; }
  [[nodiscard]] ComponentSettings& settings() { return settings_; }
  [[nodiscard]] Log& log() { return log_; }

  // A catalogue entry in the language last loaded.
  [[nodiscard]] const automation::BStr& Messages(int index) const;

  // The shared error value, a ZLTError value; any 32-bit value is stored unchecked.
  [[nodiscard]] std::int32_t errorValue() const { return errorValue_; }
  void setErrorValue(std::int32_t value) { errorValue_ = value; }

  // The one TM link and the one macro bridge, set by the bridge object's creation.
  std::shared_ptr<tmlink::clsLXRCommunicate> tmLink;
  std::shared_ptr<host::clsPPTCommunicate> macroBridge;

  // Lexaro's connection objects.
  LexaroConnection connection;

  // The palette table: up to 16 text colours (0x00BBGGRR) that the add-in hands over, the
  // first ColourCount of them valid. The editor window's palette shows them.
  std::array<std::int32_t, 16> Colours{};
  std::int16_t ColourCount = 0;

  // The editor window, once the editor layer has installed one; null until then.
  [[nodiscard]] const std::shared_ptr<EditorWindow>& editorWindow() const { return editorWindow_; }
  void setEditorWindow(std::shared_ptr<EditorWindow> window) { editorWindow_ = std::move(window); }

  // The blocking wait on the platform clock.
  void Pause(float seconds);

  // The folder that holds the component's own file.
  [[nodiscard]] automation::BStr componentFolder() const;

 private:
  automation::Runtime& runtime_;
  platform::Services services_;
  std::shared_ptr<ui::MessageBoxService> messageBoxes_;
  ComponentSettings settings_;
  Log log_;
  i18n::MessageCatalogue catalogue_;
  std::int32_t errorValue_ = 0;
  std::shared_ptr<EditorWindow> editorWindow_;
};

}  // namespace zeltapj::core
