// LexaroApplication: the members of the application object.
#include "lexaro/LexaroApplication.h"

#include "automation/Conversions.h"
#include "automation/Error.h"
#include "lexaro/LexaroErrors.h"

namespace zeltapj::peers::lexaro {

using automation::Arguments;
using automation::Variant;

// Serves the application object's members from a table of small functions that work on the state
// shared with the controller. The bodies begin with enter, which counts the call and raises for an
// ended run or an injected failure before anything is changed. What clients set here is what the
// controller's accessors report, and the memory object handed out is the one the controller last
// gave through setMemory.
const automation::DispatchTable<LexaroApplication>& LexaroApplication::dispatchTable() {
  using Self = LexaroApplication;
  // Built at the first call and shared by all application objects. The functions capture nothing
  // and get their object as self, so the table holds no tie to a particular run.
  static const automation::DispatchTable<Self> table = [] {
    automation::DispatchTable<Self> t;
    t.method(u"RegisterClient", 1,
             [](Self& self, Arguments& a) {
               self.enter(u"RegisterClient");
               // The call is already counted when the argument is converted, so a conversion that
               // raises leaves a counted call but no registered client.
               self.state_->registeredClients.push_back(automation::cLng(a[0]));
               return Variant();
             })
        .getter(u"EnableInteraction", 2,
                [](Self& self, Arguments&) {
                  self.enter(u"EnableInteraction");
                  return Variant(self.state_->enableInteraction);
                })
        .setter(u"EnableInteraction", 2,
                [](Self& self, Arguments& a) {
                  self.enter(u"EnableInteraction");
                  // Converted before either field is written, so the setting and its history
                  // change together or not at all.
                  const bool enabled = automation::cBool(a.newValue());
                  self.state_->enableInteraction = enabled;
                  // Records each write, including one that repeats the current value.
                  self.state_->enableInteractionHistory.push_back(enabled);
                  return Variant();
                })
        .method(u"Clear", 3,
                [](Self& self, Arguments&) {
                  self.enter(u"Clear");
                  // Only the search result is dropped; the concordance hits and the record of
                  // searched texts stay.
                  self.state_->result = SearchResult();
                  return Variant();
                })
        .getter(u"CopySource", 4,
                [](Self& self, Arguments&) {
                  self.enter(u"CopySource");
                  return self.state_->copySource;
                })
        .setter(u"CopySource", 4,
                [](Self& self, Arguments& a) {
                  self.enter(u"CopySource");
                  const Variant& value = a.newValue();
                  // Null is kept as a third value beside True and False; anything else is stored
                  // as a Boolean, so the getter can return a different type from the one written.
                  self.state_->copySource =
                      value.isNull() ? Variant::null() : Variant(automation::cBool(value));
                  return Variant();
                })
        .getter(u"TranslationMemory", 5, [](Self& self, Arguments&) {
          self.enter(u"TranslationMemory");
          // Checked after enter, so an object of an ended run reports the disconnection rather
          // than a missing memory.
          if (!self.state_->memoryOpen || !self.memory_)
            throw automation::Error(errors::kNoMemoryOpen, u"No translation memory is open.",
                                    u"Lexaro");
          return Variant(self.memory_);
        });
    return t;
  }();
  return table;
}

}  // namespace zeltapj::peers::lexaro
