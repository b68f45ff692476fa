// The editor window's segment lookup through the segment matcher control it hosts.
#include "editor/frmPPWindow.h"

#include "automation/Variant.h"
#include "core/IgnoreErrors.h"
#include "tmlink/ClientNumber.h"

namespace zeltapj::editor {

namespace {

constexpr automation::DispId kMatcherFindSegment = 5;
constexpr automation::DispId kMatcherRegister = 6;
// The control fails now and then while the memory is busy; a few tries get through.
constexpr int kLookupAttempts = 5;

}  // namespace

automation::Variant frmPPWindow::myFindSegment(automation::Variant& S, automation::Variant& NC,
                                               automation::Variant& NF, automation::Variant& NT) {
  using automation::InvokeKind;
  using automation::Variant;
  // Held across the calls: the control may call out, and the window may be unloaded meanwhile.
  const automation::ObjectPtr matcher = SegmentMatcher();
  Variant result;
  (void)core::ignoreErrors([&] {
    (void)automation::invoke(matcher, kMatcherRegister, InvokeKind::Method, {Variant(tmlink::ClientNumber)});
  });
  for (int attempt = 0; attempt < kLookupAttempts; ++attempt) {
    const bool completed = core::ignoreErrors([&] {
      result = automation::invoke(matcher, kMatcherFindSegment, InvokeKind::Method,
                                  {Variant::byRef(S), Variant::byRef(NC), Variant::byRef(NF), Variant::byRef(NT)});
    });
    if (completed) break;
  }
  return result;
}

}  // namespace zeltapj::editor
