// The bridge object's creation, destruction and ShowForm.
#include "bridge/clsInCommunicate.h"

#include <utility>

#include "automation/Conversions.h"
#include "automation/Error.h"
#include "core/DestructionStep.h"
#include "host/clsPPTCommunicate.h"
#include "tmlink/clsLXRCommunicate.h"
#include "typelib/ZLTError.h"
#include "typelib/ZeltaPjLibrary.h"
#include "ui/MessageBoxService.h"

namespace zeltapj::bridge {

using automation::Variant;

namespace {

// Replaces a component-wide link so that the earlier one is released only after the new one
// exists: the earlier one's destruction then finds the new connection in place.
template <class T>
void replaceLink(std::shared_ptr<T>& slot, std::shared_ptr<T> fresh) {
  std::shared_ptr<T> earlier = std::exchange(slot, std::move(fresh));
  earlier.reset();
}

}  // namespace

std::shared_ptr<clsInCommunicate> clsInCommunicate::create(std::shared_ptr<core::Component> component) {
  core::Component& c = *component;
  c.catalogue().LoadMessages(c.settings().GetLanguage());
  c.log().open();

  replaceLink(c.tmLink, tmlink::clsLXRCommunicate::create(c));
  if (c.errorValue() == typelib::ZLT_Err_OK) {
    replaceLink(c.macroBridge, host::clsPPTCommunicate::create(c));
    // Held across the load: its handler calls out and may drop the component's reference.
    if (c.errorValue() == typelib::ZLT_Err_OK)
      if (const std::shared_ptr<core::EditorWindow> window = c.editorWindow()) window->load();
  }
  return std::make_shared<clsInCommunicate>(std::move(component));
}

clsInCommunicate::clsInCommunicate(std::shared_ptr<core::Component> component)
    : component_(std::move(component)) {}

clsInCommunicate::~clsInCommunicate() {
  core::Component& c = *component_;
  core::Log& log = c.log();
  core::guardDestructionStep(log, u"Unloading the editor window", [&] {
    if (const auto window = c.editorWindow()) window->unload();
  });
  core::guardDestructionStep(log, u"Releasing the TM link", [&] { replaceLink(c.tmLink, {}); });
  core::guardDestructionStep(log, u"Releasing the macro bridge", [&] { replaceLink(c.macroBridge, {}); });
  c.connection.releaseAll();
  c.setErrorValue(typelib::ZLT_Err_OK);
  core::guardDestructionStep(log, u"Closing the log", [&] { log.close(); });
}

std::int32_t clsInCommunicate::ShowForm() {
  core::Component& c = *component_;
  if (c.errorValue() != typelib::ZLT_Err_OK) {
    // Message 19 keeps its trailing space, so two spaces stand between "Error" and the number.
    const automation::BStr prompt =
        c.Messages(19) + u" " + automation::cStr(Variant(c.errorValue()));
    (void)c.messageBoxes().show(prompt, ui::MsgBoxStyle{});
    return typelib::ZLT_Err_OK;
  }
  // Hold the window across the modal loop: the add-in may re-enter and replace links meanwhile.
  const std::shared_ptr<core::EditorWindow> window = c.editorWindow();
  if (!window)
    throw automation::Error(automation::errc::ActionNotSupported,
                            u"The editor window is not available in this build.", className());
  window->showModal();
  window->unload();
  return typelib::ZLT_Err_OK;
}

void registerInCommunicate(automation::InProcessRuntime& runtime, std::shared_ptr<core::Component> component) {
  const typelib::CoClass& info = typelib::zeltaPjClass(u"clsInCommunicate");
  runtime.classes().add({automation::BStr(info.progId), typelib::toString(info.clsid), info.creatable,
                         [component] { return clsInCommunicate::create(component); }});
}

}  // namespace zeltapj::bridge
