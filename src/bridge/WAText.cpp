// The bridge's WA text members: the source and target handed over and read back as WA text.
#include "bridge/clsInCommunicate.h"

#include "bridge/SegmentWindow.h"
#include "bridge/WATextBox.h"
#include "richtext/FormatObject.h"

namespace zeltapj::bridge {

using automation::BStr;

void clsInCommunicate::setSourceWAText(const BStr& waText) {
  const SegmentWindow w(*component_);
  writeWAText(w.source(), waText);
  w.searchSource();
}

BStr clsInCommunicate::SourceWAText() {
  const SegmentWindow w(*component_);
  return readWAText(w.source());
}

void clsInCommunicate::setTargetWAText(const BStr& waText) {
  const SegmentWindow w(*component_);
  richtext::ctrlRTFBox& target = w.target();
  writeWAText(target, waText);
  if (waText.empty()) {
    // The end mark keeps its format; only text typed next looks like the source.
    target.Clear();
    richtext::copyFormat(w.modelFormat(), target.CurrentFormat());
    target.Refresh();
  }
  target.Display().Update();
}

BStr clsInCommunicate::TargetWAText() {
  const SegmentWindow w(*component_);
  if (w.target().Characters().Count() <= 1) return {};
  return readWAText(w.target());
}

}  // namespace zeltapj::bridge
