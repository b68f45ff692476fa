// The OtherUtils object's members and its class registration.
#include "host/OtherUtils.h"

#include "core/Component.h"
#include "host/CommandBarMenus.h"
#include "host/frmTranslationSequence.h"
#include "typelib/DispatchBinding.h"
#include "typelib/ZeltaPjLibrary.h"

namespace zeltapj::host {

using automation::Arguments;
using automation::Variant;

const automation::DispatchTable<OtherUtils>& OtherUtils::dispatchTable() {
  static const typelib::DispatchBinding<OtherUtils> binding = [] {
    typelib::DispatchBinding<OtherUtils> b(u"_OtherUtils");
    b.method(u"ShowTSForm", [](OtherUtils& self, Arguments&) -> Variant {
      self.ShowTSForm();
      return {};
    });
    b.method(u"UpdateToolbar", [](OtherUtils& self, Arguments&) -> Variant {
      self.UpdateToolbar();
      return {};
    });
    return b;
  }();
  return binding.table();
}

const typelib::CoClass& OtherUtils::coClass() {
  static const typelib::CoClass& entry = typelib::zeltaPjClass(u"OtherUtils");
  return entry;
}

automation::BStr OtherUtils::className() { return automation::BStr(coClass().name); }

// The host:: prefix is needed: without it the name would resolve to this member, which takes no
// arguments.
void OtherUtils::ShowTSForm() { host::ShowTSForm(desktop_, *component_); }

// Removal has to come first, as BuildCommandBars would otherwise keep the existing menu with its
// old captions and pressed states. The catalogue must be loaded before the build, which takes its
// captions from it. An error while loading leaves PowerPoint without the button and menu until a
// later rebuild.
void OtherUtils::UpdateToolbar() {
  core::Component& c = *component_;
  RemoveCommandBars(c);
  c.catalogue().LoadMessages(c.settings().GetLanguage());
  BuildCommandBars(c);
}

void registerOtherUtils(automation::InProcessRuntime& runtime, std::shared_ptr<core::Component> component,
                        ui::Desktop& desktop) {
  const typelib::CoClass& info = OtherUtils::coClass();
  // Constructs the object directly, so unlike creating an Application this runs no StartUp; all
  // objects made here share the one component.
  runtime.classes().add({automation::BStr(info.progId), typelib::toString(info.clsid), info.creatable,
                         [component, &desktop] { return std::make_shared<OtherUtils>(component, desktop); }});
}

}  // namespace zeltapj::host
