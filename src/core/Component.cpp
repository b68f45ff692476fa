// The component-wide state.
#include "core/Component.h"

#include "automation/Error.h"
#include "core/Pause.h"

namespace zeltapj::core {

// Builds and tears down the state that the component's objects share, and forwards small requests
// to the platform services. The settings are built from the services, and the log from both, so
// the header must go on declaring services_, settings_ and log_ in that order. The settings,
// textFiles and fileSystem services are dereferenced here and must not be null.
Component::Component(automation::Runtime& runtime, platform::Services services,
                     std::shared_ptr<ui::MessageBoxService> messageBoxes)
    : runtime_(runtime),
      services_(std::move(services)),
      messageBoxes_(std::move(messageBoxes)),
      settings_(*services_.settings),
      log_(settings_, *services_.textFiles, *services_.fileSystem),
      catalogue_(services_.fileSystem) {}

Component::~Component() {
  // Links first: their destruction still uses the connection objects and the services.
  tmLink.reset();
  macroBridge.reset();
  connection.releaseAll();
  editorWindow_.reset();
}

const automation::BStr& Component::Messages(int index) const { return catalogue_.Messages(index); }

void Component::Pause(float seconds) { core::Pause(*services_.clock, seconds); }

void Component::MakeTopmost(const std::int32_t& hWnd) {
  // The window service may be absent, which raises an error here instead of dereferencing null.
  if (!services_.windows)
    throw automation::Error(automation::errc::ActionNotSupported, u"Windows cannot be placed in this build.");
  services_.windows->placeTopmost(hWnd);
}

automation::BStr Component::componentFolder() const { return services_.fileSystem->componentFolder(); }

}  // namespace zeltapj::core
