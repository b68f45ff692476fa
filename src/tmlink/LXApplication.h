// LXApplication: the typed view of Lexaro's application object, called by name.
#pragma once

#include "automation/BStr.h"
#include "automation/Runtime.h"
#include "automation/Variant.h"

#include <cstdint>
#include <utility>

namespace zeltapj::tmlink {

// Every member raises 91 when no object is held; Lexaro's own errors pass unchanged.
class LXApplication {
 public:
  // Lexaro is only ever attached to as a running instance under this name, never started.
  static constexpr automation::BStrView kProgId = u"Lexaro.Application.5";

  explicit LXApplication(automation::ObjectPtr application) : app_(std::move(application)) {}

  // The running instance; 429 when Lexaro does not run.
  [[nodiscard]] static LXApplication running(const automation::Runtime& runtime);

  [[nodiscard]] const automation::ObjectPtr& object() const { return app_; }

  void RegisterClient(std::int32_t clientNumber) const;
  [[nodiscard]] bool EnableInteraction() const;
  void setEnableInteraction(bool enabled) const;
  void Clear() const;
  // A Null setting counts as false.
  [[nodiscard]] bool CopySource() const;
  // The open memory; Lexaro raises when none is open.
  [[nodiscard]] automation::ObjectPtr TranslationMemory() const;

 private:
  automation::ObjectPtr app_;
};

}  // namespace zeltapj::tmlink
