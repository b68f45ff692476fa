// LXMemory: late-bound calls on Lexaro's memory object.
#include "tmlink/LXMemory.h"

#include "automation/Conversions.h"
#include "automation/Object.h"

namespace zeltapj::tmlink {

using automation::Variant;

// Calls go to the held memory object by member name, and results are converted to plain C++ types
// on the way back. Search() leaves its outcome in the object, to be read afterwards through
// HitCount() and TranslationUnit().
automation::BStr LXMemory::FileName() const {
  return automation::cStr(automation::get(memory_, u"FileName"));
}

std::int32_t LXMemory::HitCount() const {
  return automation::cLng(automation::get(memory_, u"HitCount"));
}

void LXMemory::Search(automation::BStrView rtf) const {
  automation::call(memory_, u"Search", {Variant(rtf)});
}

void LXMemory::Concordance(automation::BStrView text) const {
  // byRef needs a variable to refer to, so the text sits in a named local that lives until the
  // call returns.
  Variant argument(text);
  automation::call(memory_, u"Concordance", {Variant::byRef(argument)});
}

automation::ObjectPtr LXMemory::TranslationUnit() const {
  return automation::cObj(automation::get(memory_, u"TranslationUnit"));
}

}  // namespace zeltapj::tmlink
