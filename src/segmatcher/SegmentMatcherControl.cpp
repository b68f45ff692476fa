// SegmentMatcherControl: the members of the segment matcher control.
#include "segmatcher/SegmentMatcherControl.h"

#include "automation/Conversions.h"
#include "segmatcher/SegmentMatcherErrors.h"

namespace zeltapj::segmatcher {

using automation::Arguments;
using automation::Variant;

bool SegmentMatcherControl::findSegment(Arguments& a) {
  a.expectAtMost(4);
  if (!client_)
    throw automation::Error(errors::kNotRegistered, u"The client has not registered.",
                            u"SegmentMatcher");
  if (!memory_)
    throw automation::Error(errors::kNoMemory, u"No translation memory has been set.",
                            u"SegmentMatcher");
  // Read every argument before anything is written, and write only after the lookup
  // succeeded, so that a failed attempt leaves the caller's variables as they were.
  const automation::BStr segment = automation::cStr(a.ref(0));
  const std::int32_t minimumScore = automation::cLng(a.ref(2));
  (void)a.ref(1);  // NC and NT are only written, but all four arguments are required
  (void)a.ref(3);
  const automation::ObjectPtr memory = memory_;  // held across the calls out
  LookupResult result = lookUp(memory, segment, minimumScore);
  if (result.found) a.ref(0).assign(Variant(result.translationRtf));
  a.ref(1).assign(Variant(result.hits));
  a.ref(2).assign(Variant(result.score));
  a.ref(3).assign(Variant(result.terms));
  const bool found = result.found;
  if (records_) records_->lookups.push_back(Lookup{segment, minimumScore, std::move(result)});
  return found;
}

const automation::DispatchTable<SegmentMatcherControl>& SegmentMatcherControl::dispatchTable() {
  using Self = SegmentMatcherControl;
  static const automation::DispatchTable<Self> table = [] {
    automation::DispatchTable<Self> t;
    t.getter(u"MemoryObject", kMemoryObject,
             [](Self& self, Arguments&) {
               self.enter(u"MemoryObject");
               return Variant(self.memory_);
             })
        .setterRef(u"MemoryObject", kMemoryObject,
                   [](Self& self, Arguments& a) {
                     self.enter(u"MemoryObject");
                     self.memory_ = automation::cObj(a.newValue());
                     return Variant();
                   })
        .getter(u"ApplicationObject", kApplicationObject,
                [](Self& self, Arguments&) {
                  self.enter(u"ApplicationObject");
                  return Variant(self.application_);
                })
        .setterRef(u"ApplicationObject", kApplicationObject,
                   [](Self& self, Arguments& a) {
                     self.enter(u"ApplicationObject");
                     self.application_ = automation::cObj(a.newValue());
                     return Variant();
                   })
        .method(u"FindSegment", kFindSegment,
                [](Self& self, Arguments& a) {
                  self.enter(u"FindSegment");
                  return Variant(self.findSegment(a));
                })
        .method(u"RegisterClient", kRegisterClient, [](Self& self, Arguments& a) {
          self.enter(u"RegisterClient");
          a.expectAtMost(1);
          const std::int32_t number = automation::cLng(a[0]);
          self.client_ = number;
          if (self.records_) self.records_->registeredClients.push_back(number);
          return Variant();
        });
    return t;
  }();
  return table;
}

}  // namespace zeltapj::segmatcher
