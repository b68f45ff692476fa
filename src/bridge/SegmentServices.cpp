// The bridge's services to the add-in: the font check, the segment lookup through the editor
// window and the fetch of the best match.
#include "bridge/clsInCommunicate.h"

#include <algorithm>
#include <vector>

#include "automation/Conversions.h"
#include "automation/Error.h"
#include "automation/Object.h"
#include "bridge/SegmentWindow.h"
#include "editor/modFontEnum.h"
#include "tmlink/clsLXRCommunicate.h"

namespace zeltapj::bridge {

bool clsInCommunicate::IsFontAvailable(const automation::BStr& fontName) {
  // The fonts are those of the editor window's screen, so asking loads the window.
  const SegmentWindow w(*component_);
  std::vector<automation::BStr> names;
  (void)editor::EnumerateFonts(*component_->services().fonts, names);
  return std::find(names.begin(), names.end(), fontName) != names.end();
}

bool clsInCommunicate::FindSegment(automation::Variant& text, automation::Variant& nc, automation::Variant& nf,
                                   automation::Variant& nt) {
  const SegmentWindow w(*component_);
  const automation::Variant found = w.window().myFindSegment(text, nc, nf, nt);
  // Empty: every attempt of the segment matcher failed.
  return !found.isEmpty() && automation::cBool(found);
}

void clsInCommunicate::GetTranslation() {
  // Held across the call: its dialogs may let a bridge object end and drop the link.
  const std::shared_ptr<tmlink::clsLXRCommunicate> link = component_->tmLink;
  if (!link)
    throw automation::Error(automation::errc::ObjectNotSet, u"No TM link: no bridge object has connected.",
                            className());
  (void)automation::call(link, u"GetTranslation");
}

}  // namespace zeltapj::bridge
