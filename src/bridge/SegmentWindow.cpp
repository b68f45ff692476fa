// The bridge's shared access to the editor window, the source lookup and the model format.
#include "bridge/SegmentWindow.h"

#include "automation/Error.h"
#include "tmlink/clsLXRCommunicate.h"

namespace zeltapj::bridge {

void SegmentWindow::searchSource() const {
  // Held across the call: the guard's dialogs may let a bridge object end and drop the link.
  const std::shared_ptr<tmlink::clsLXRCommunicate> link = component_.tmLink;
  if (!link)
    throw automation::Error(automation::errc::ObjectNotSet, u"No TM link: no bridge object has connected.");
  (void)link->Search();
}

richtext::FormatObject SegmentWindow::modelFormat() const {
  richtext::ctrlRTFBox& box = source();
  if (box.Characters().Count() > 0) return box.Characters().Item(1).Format();
  return box.CurrentFormat();
}

}  // namespace zeltapj::bridge
