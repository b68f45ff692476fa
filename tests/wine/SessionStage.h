// SessionStage: what the stand-in host sets up for the end-to-end editor session — the
// presentation of SessionTexts built in PowerPoint's model and made the active one, the
// memory's units in Lexaro, and the add-in ZeltaJ loaded, so that PowerPoint's Run reaches its
// macros and they create the component's objects through COM in this process, as in real life.
#pragma once

#include "automation/BStr.h"
#include "automation/com/ComRuntime.h"
#include "lexaro/Lexaro.h"
#include "powerpoint/PowerPoint.h"

#include <memory>

namespace zeltapj::peers::addin::zeltaj {
class ZeltaJAddin;
}

namespace zeltapj::wine_tests {

class SessionStage {
 public:
  // PowerPoint and Lexaro must run, Lexaro with a memory open; `addinFile` must exist, as
  // PowerPoint loads only an add-in file it finds.
  SessionStage(peers::powerpoint::PowerPoint& powerPoint, peers::lexaro::Lexaro& lexaro, automation::BStrView addinFile);
  ~SessionStage();
  SessionStage(const SessionStage&) = delete;
  SessionStage& operator=(const SessionStage&) = delete;

 private:
  automation::com::ComRuntime runtime_;
  std::unique_ptr<peers::addin::zeltaj::ZeltaJAddin> addin_;
};

}  // namespace zeltapj::wine_tests
