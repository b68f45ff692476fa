// clsLXRCommunicate, retrieval: the search for the source segment, the current match's
// translation into the target box, and the current score.
#include "tmlink/clsLXRCommunicate.h"

#include "core/Component.h"
#include "core/TextUtils.h"
#include "editor/EditorWindowSeat.h"
#include "tmlink/LXApplication.h"
#include "tmlink/LXMemory.h"
#include "tmlink/LXTranslationUnit.h"
#include "tmlink/RtfSplice.h"

namespace zeltapj::tmlink {

// Sends the source segment to the memory and brings the current match back into the target box.
// Search() has to run first: it sets the hits and the translation unit that GetTranslation() and
// CurrentScore() read. Its own result is 0 on both paths, so whether anything was found shows only
// in HitCount().
std::int32_t clsLXRCommunicate::Search() {
  const auto keep = weak_from_this().lock();
  if (!EnsureLXRReady()) return 0;
  const auto seat = editorSeat();
  const automation::BStr rtf = core::RemoveAll(seat->window().SourceText().TextRTF(), u"\\par", true);
  LXMemory(component_.connection.TranslationMemory).Search(rtf);
  UpdateLXRButtons();
  return 0;
}

// False means only that Lexaro was not ready. With no hits and CopySource off, the target text
// stays as it was and the result is still true.
bool clsLXRCommunicate::GetTranslation() {
  const auto keep = weak_from_this().lock();
  if (!EnsureLXRReady()) return false;
  const auto seat = editorSeat();
  editor::frmPPWindow& window = seat->window();
  richtext::ctrlRTFBox& target = window.TargetText();
  const core::LexaroConnection& connection = component_.connection;
  if (LXMemory(connection.TranslationMemory).HitCount() != 0) {
    const automation::BStr translation = LXTranslationUnit(connection.TranslationUnit).TranslationRTF();
    target.setTextRTF(spliceAfterAnsi(translation, window.SourceText().HeaderRTF()));
    // The end mark carries the format of what is typed at the end: that of the last character.
    const richtext::CharactersObject characters = target.Characters();
    const std::int32_t count = characters.Count();
    // Item(count) is the end mark. With five characters Count is 6, and item 6 takes the format of
    // item 5; a Count of 1 is the mark alone, with nothing to copy from.
    if (count > 1) characters.Item(count).setFormatIndex(characters.Item(count - 1).FormatIndex());
  } else if (LXApplication(connection.LXApp).CopySource()) {
    target.setTextRTF(window.SourceText().TextRTF());
  }
  target.Refresh();
  return true;
}

std::int16_t clsLXRCommunicate::CurrentScore() {
  const auto keep = weak_from_this().lock();
  if (!EnsureLXRReady()) return 0;
  const core::LexaroConnection& connection = component_.connection;
  if (LXMemory(connection.TranslationMemory).HitCount() <= 0) return 0;
  const std::int32_t score = LXTranslationUnit(connection.TranslationUnit).MatchScore();
  // Checked before the cast, which would otherwise wrap: 40000 would come out as -25536.
  if (score < INT16_MIN || score > INT16_MAX)
    throw automation::Error(automation::errc::Overflow, u"The match score does not fit an Integer.",
                            u"clsLXRCommunicate");
  return static_cast<std::int16_t>(score);
}

}  // namespace zeltapj::tmlink
