// clsLXRCommunicate, concordance: Lexaro's concordance search for the text selected in the
// editor window's active box; Lexaro shows the hits itself.
#include "tmlink/clsLXRCommunicate.h"

#include "core/Component.h"
#include "editor/EditorWindowSeat.h"
#include "tmlink/LXMemory.h"

namespace zeltapj::tmlink {

void clsLXRCommunicate::Concordance() {
  const auto keep = weak_from_this().lock();
  if (!EnsureLXRReady()) return;
  const auto seat = editorSeat();
  const richtext::ctrlRTFBox* box = seat->window().ActiveBox();
  if (box == nullptr)
    throw automation::Error(automation::errc::ObjectNotSet, u"No box of the editor window has had the focus.",
                            u"clsLXRCommunicate");
  const richtext::SelectionObject selection = box->Selection();
  if (selection.SelLength() != 0) LXMemory(component_.connection.TranslationMemory).Concordance(selection.SelText());
}

}  // namespace zeltapj::tmlink
