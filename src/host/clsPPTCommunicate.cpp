// The macro bridge: lookup of PowerPoint and the four workflow macros.
#include "host/clsPPTCommunicate.h"

#include "automation/Conversions.h"
#include "automation/Error.h"
#include "core/Component.h"
#include "core/IgnoreErrors.h"
#include "host/AddinMacros.h"
#include "typelib/DispatchBinding.h"
#include "typelib/ZLTError.h"
#include "typelib/ZeltaPjLibrary.h"

namespace zeltapj::host {

using automation::Arguments;
using automation::Variant;

clsPPTCommunicate::clsPPTCommunicate(core::Component& component) {
  try {
    // When the lookup raises, the member stays empty and construction still succeeds, so the
    // caller learns of it from the component's error value, not from an exception.
    PowerPointApp = PowerPointApplication(component.runtime().getObject(PowerPointApplication::kProgId));
  } catch (const automation::Error&) {
    component.setErrorValue(typelib::ZLT_Err_NoPowerPoint);
  }
}

// The table is built on the first call and shared by all instances; each handler therefore
// receives its instance as `self` and must not capture one. The handlers ignore their arguments.
const automation::DispatchTable<clsPPTCommunicate>& clsPPTCommunicate::dispatchTable() {
  static const typelib::DispatchBinding<clsPPTCommunicate> binding = [] {
    typelib::DispatchBinding<clsPPTCommunicate> b(u"_clsPPTCommunicate");
    b.method(u"NextSegment", [](clsPPTCommunicate& self, Arguments&) -> Variant {
      return self.NextSegment();
    });
    b.method(u"SaveSegment", [](clsPPTCommunicate& self, Arguments&) -> Variant {
      return self.SaveSegment();
    });
    b.method(u"ExpandSegment", [](clsPPTCommunicate& self, Arguments&) -> Variant {
      return self.ExpandSegment();
    });
    // This method has no result of its own, so automation callers get an empty Variant where the
    // other three return a Boolean.
    b.method(u"SavePresentation", [](clsPPTCommunicate& self, Arguments&) -> Variant {
      self.SavePresentation();
      return {};
    });
    return b;
  }();
  // The reference stays valid after the return because the binding is static.
  return binding.table();
}

const typelib::CoClass& clsPPTCommunicate::coClass() {
  // The class entry is looked up once and its reference kept for later calls.
  static const typelib::CoClass& entry = typelib::zeltaPjClass(u"clsPPTCommunicate");
  return entry;
}

automation::BStr clsPPTCommunicate::className() { return automation::BStr(coClass().name); }

bool clsPPTCommunicate::NextSegment() { return runForBoolean(AddinMacros::interNextSegment); }

bool clsPPTCommunicate::SaveSegment() { return runForBoolean(AddinMacros::interSaveSegment); }

bool clsPPTCommunicate::ExpandSegment() { return runForBoolean(AddinMacros::interExpandSegment); }

void clsPPTCommunicate::SavePresentation() {
  // Holds the instance and its PowerPoint through the macro, for the reason given in
  // runForBoolean. For an instance that no shared_ptr owns, lock() gives null and the call goes
  // ahead without that hold.
  const std::shared_ptr<automation::Object> keep = weak_from_this().lock();
  const PowerPointApplication app = PowerPointApp;
  (void)core::ignoreErrors([&] { (void)app.Run(AddinMacros::interSaveActivePresentation); });
}

bool clsPPTCommunicate::runForBoolean(automation::BStrView macroPath) {
  // The macro calls back into the component, which may replace this instance as the
  // component's macro bridge; this instance and its PowerPoint stay alive until it returns.
  const std::shared_ptr<automation::Object> keep = weak_from_this().lock();
  const PowerPointApplication app = PowerPointApp;
  // Assigned only after both the macro and the conversion have succeeded, so an error in either
  // leaves false.
  bool result = false;
  (void)core::ignoreErrors([&] { result = automation::cBool(app.Run(macroPath)); });
  return result;
}

}  // namespace zeltapj::host
