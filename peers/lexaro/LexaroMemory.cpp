// LexaroMemory: the members of the memory object.
#include "lexaro/LexaroMemory.h"

#include "automation/Conversions.h"

namespace zeltapj::peers::lexaro {

using automation::Arguments;
using automation::BStr;
using automation::Variant;

// Gives automation clients their way into the open memory through a dispatch table. Each member
// first passes the state's check for this object's run and memory, then works on the shared state:
// Search replaces the result that HitCount counts, and Concordance fills the window. The
// translation unit is built from the state_ member, as the parameter has already been moved from.
LexaroMemory::LexaroMemory(std::shared_ptr<LexaroState> state, std::uint64_t run,
                           std::uint64_t memory)
    : state_(std::move(state)),
      run_(run),
      memory_(memory),
      unit_(std::make_shared<LexaroTranslationUnit>(state_, run, memory)) {}

const automation::DispatchTable<LexaroMemory>& LexaroMemory::dispatchTable() {
  using Self = LexaroMemory;
  // Built once on first use and shared by all memory objects, which is why the handlers receive
  // the object as self and capture nothing.
  static const automation::DispatchTable<Self> table = [] {
    automation::DispatchTable<Self> t;
    t.getter(u"FileName", 1,
             [](Self& self, Arguments&) {
               self.enter(u"FileName");
               return Variant(self.state_->fileName);
             })
        .getter(u"HitCount", 2,
                [](Self& self, Arguments&) {
                  self.enter(u"HitCount");
                  return Variant(static_cast<std::int32_t>(self.state_->result.matches().size()));
                })
        .method(u"Search", 3,
                [](Self& self, Arguments& a) {
                  self.enter(u"Search");
                  BStr text = automation::cStr(a[0]);
                  // Stored before the listener is called, so a listener that reads the shared
                  // state sees this search.
                  self.state_->result = self.state_->store.search(text);
                  if (self.state_->listener.searched) self.state_->listener.searched(text, self.state_->result);
                  // Moved last because the search and the listener still need the text; if either
                  // throws, the search is not recorded.
                  self.state_->searches.push_back(std::move(text));
                  return Variant();
                })
        .method(u"Concordance", 4,
                [](Self& self, Arguments& a) {
                  self.enter(u"Concordance");
                  // Passed by reference and left as it was; the hits are shown, not returned.
                  BStr text = automation::cStr(a.ref(0));
                  self.state_->concordances.push_back(text);
                  self.state_->concordanceWindow.show(text, self.state_->store);
                  return Variant();
                })
        .getter(u"TranslationUnit", 5, [](Self& self, Arguments&) {
          self.enter(u"TranslationUnit");
          return Variant(self.unit_);
        });
    return t;
  }();
  return table;
}

}  // namespace zeltapj::peers::lexaro
