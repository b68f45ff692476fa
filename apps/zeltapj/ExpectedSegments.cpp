// ExpectedSegments: the add-in's own walk over the parts the sequence names.
#include "ExpectedSegments.h"

#include "addin/zeltaj/SegmentWalk.h"
#include "addin/zeltaj/TranslationParts.h"
#include "core/ComponentSettings.h"
#include "host/TranslationSequenceStore.h"

namespace zeltapj::apps {

std::size_t expectedSegments(const peers::powerpoint::presentation::Presentation& deck,
                             platform::SettingsStore& settings) {
  namespace zeltaj = peers::addin::zeltaj;
  const core::ComponentSettings stored(settings);
  // The sequence comes from the stored settings, so the same deck can give another count after the
  // user changes which parts are translated or in what order.
  const zeltaj::SegmentWalk walk(zeltaj::translationParts(deck, zeltaj::translationSequence(host::readStoredSequence(stored))));
  std::size_t count = 0;
  // Both first() and after() give an empty optional when there is nothing more, so a deck without
  // segments counts as 0.
  for (std::optional<zeltaj::SegmentPlace> place = walk.first(); place; place = walk.after(*place)) ++count;
  return count;
}

}  // namespace zeltapj::apps
