// LexaroConnection: the component-wide connection objects of the running Lexaro — its
// application object, the open memory, the memory's translation unit and its term list.
#pragma once

#include "automation/Variant.h"

namespace zeltapj::core {

struct LexaroConnection {
  automation::ObjectPtr LXApp;
  automation::ObjectPtr TranslationMemory;
  automation::ObjectPtr TranslationUnit;
  automation::ObjectPtr TermList;

  // The TM link that assigned these objects last, compared by identity only. A link that is
  // replaced after a newer one has connected must not disconnect the newer one's objects.
  const void* owner = nullptr;

  // Releases LXApp and TranslationMemory, then the translation unit and TermList, and forgets
  // the owner. Each reference is cleared before the object goes, so a release that calls back
  // finds it empty.
  void releaseAll() noexcept;
};

}  // namespace zeltapj::core
