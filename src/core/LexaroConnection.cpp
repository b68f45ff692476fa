// Releasing the connection objects.
#include "core/LexaroConnection.h"

#include <utility>

namespace zeltapj::core {

void LexaroConnection::releaseAll() noexcept {
  // An empty slot goes through unharmed, so a second call or a partly filled connection needs no
  // check.
  for (automation::ObjectPtr* slot : {&LXApp, &TranslationMemory, &TranslationUnit, &TermList}) {
    automation::ObjectPtr released = std::exchange(*slot, nullptr);
    released.reset();
  }
}

}  // namespace zeltapj::core
