// ConcordanceWindow: the hits of a concordance turned into the lines the window shows.
#include "lexaro/ConcordanceWindow.h"

#include "lexaro/PlainText.h"

namespace zeltapj::peers::lexaro {

void ConcordanceWindow::show(automation::BStrView text, const TranslationStore& store) {
  text_ = readSegment(text).text;
  hits_ = store.concordance(text);
  lines_.clear();
  lines_.reserve(hits_.size());
  const std::vector<Unit>& units = store.units();
  for (const ConcordanceHit& hit : hits_) {
    const Unit& unit = units.at(hit.unit);
    lines_.push_back({hit.unit, readSegment(unit.sourceRtf).text, readSegment(unit.translationRtf).text, hit.inSource,
                      hit.inTranslation});
  }
  // A copy, so that a watcher that replaces itself does not destroy what is running.
  if (const Watcher watcher = watcher_) watcher(*this);
}

void ConcordanceWindow::clear() {
  text_.clear();
  hits_.clear();
  lines_.clear();
}

}  // namespace zeltapj::peers::lexaro
