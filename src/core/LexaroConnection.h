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

  // Releases LXApp and TranslationMemory, then the translation unit and TermList. Each
  // reference is cleared before the object goes, so a release that calls back finds it empty.
  void releaseAll() noexcept;
};

}  // namespace zeltapj::core
