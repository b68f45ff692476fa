// LexaroTermList: the members of the term list.
#include "lexaro/LexaroTermList.h"

namespace zeltapj::peers::lexaro {

using automation::Arguments;
using automation::Variant;

// Maps three term-list members to handlers that act on the search result in the shared
// LexaroState. A handler first calls enter, which passes the member's name to enterMemory with the
// run and memory given at construction, and then reads or moves the term cursor. The table is
// built on the first call and reused afterwards.
const automation::DispatchTable<LexaroTermList>& LexaroTermList::dispatchTable() {
  static const automation::DispatchTable<LexaroTermList> table = [] {
    automation::DispatchTable<LexaroTermList> t;
    t.getter(u"TermText", 2,
             [](LexaroTermList& self, Arguments&) {
               self.enter(u"TermText");
               return Variant(self.state_->result.currentTerm());
             })
        .method(u"MoveNextTerm", 4,
                [](LexaroTermList& self, Arguments&) {
                  self.enter(u"MoveNextTerm");
                  self.state_->result.moveNextTerm();
                  return Variant();
                })
        .method(u"MovePrevTerm", 5, [](LexaroTermList& self, Arguments&) {
          self.enter(u"MovePrevTerm");
          self.state_->result.movePreviousTerm();
          return Variant();
        });
    return t;
  }();
  return table;
}

}  // namespace zeltapj::peers::lexaro
