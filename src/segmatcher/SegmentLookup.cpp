// SegmentLookup: one search in the memory and the reading of its best match.
#include "segmatcher/SegmentLookup.h"

#include "automation/Conversions.h"
#include "automation/Object.h"

namespace zeltapj::segmatcher {

using automation::Variant;

LookupResult lookUp(const automation::ObjectPtr& memory, automation::BStrView segment,
                    std::int32_t minimumScore) {
  automation::call(memory, u"Search", {Variant(segment)});
  LookupResult result;
  result.hits = automation::cLng(automation::get(memory, u"HitCount"));
  const automation::ObjectPtr unit = automation::cObj(automation::get(memory, u"TranslationUnit"));
  result.terms = automation::cLng(automation::get(unit, u"TermCount"));
  if (result.hits <= 0) return result;
  result.score = automation::cLng(automation::get(unit, u"MatchScore"));
  result.found = result.score >= minimumScore;
  result.translationRtf = automation::cStr(automation::get(unit, u"TranslationRTF"));
  return result;
}

}  // namespace zeltapj::segmatcher
