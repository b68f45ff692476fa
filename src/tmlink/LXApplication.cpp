// LXApplication: late-bound calls on Lexaro's application object.
#include "tmlink/LXApplication.h"

#include "automation/Conversions.h"
#include "automation/Object.h"

namespace zeltapj::tmlink {

// Members are looked up by name on the held object at each call, and the Variant that comes back
// is converted to the type the caller asked for. Nothing is cached, so a read gives the setting as
// it stands at that moment.
LXApplication LXApplication::running(const automation::Runtime& runtime) {
  return LXApplication(runtime.getObject(kProgId));
}

void LXApplication::RegisterClient(std::int32_t clientNumber) const {
  automation::call(app_, u"RegisterClient", {automation::Variant(clientNumber)});
}

bool LXApplication::EnableInteraction() const {
  return automation::cBool(automation::get(app_, u"EnableInteraction"));
}

void LXApplication::setEnableInteraction(bool enabled) const {
  automation::put(app_, u"EnableInteraction", automation::Variant(enabled));
}

void LXApplication::Clear() const { automation::call(app_, u"Clear"); }

bool LXApplication::CopySource() const {
  const automation::Variant value = automation::get(app_, u"CopySource");
  // The && stops at a Null, so cBool is only given a value that it can convert.
  return !value.isNull() && automation::cBool(value);
}

automation::ObjectPtr LXApplication::TranslationMemory() const {
  return automation::cObj(automation::get(app_, u"TranslationMemory"));
}

}  // namespace zeltapj::tmlink
