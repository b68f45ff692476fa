// clsLXRCommunicate, terms and placeables: the current, next or previous one inserted at the
// target box's cursor, and the six buttons enabled while there is something to insert.
#include "tmlink/clsLXRCommunicate.h"

#include "core/Component.h"
#include "core/IgnoreErrors.h"
#include "editor/EditorWindowSeat.h"
#include "richtext/Content.h"
#include "tmlink/LXTermList.h"
#include "tmlink/LXTranslationUnit.h"
#include "tmlink/RtfSplice.h"

namespace zeltapj::tmlink {

namespace {

// The positions of a box count items, and a surrogate pair or a paragraph break is one.
std::int32_t itemCount(automation::BStrView text) {
  return static_cast<std::int32_t>(richtext::Content(text, richtext::ItemFormat{}).size());
}

void enableButtons(ui::Toolbar& toolbar, std::initializer_list<automation::BStrView> keys, bool enabled) {
  for (const automation::BStrView key : keys) toolbar.button(key).setEnabled(enabled);
}

}  // namespace

void clsLXRCommunicate::GetTerm() {
  const auto keep = weak_from_this().lock();
  if (!EnsureLXRReady()) return;
  const automation::BStr term = LXTermList(component_.connection.TermList).TermText();
  if (term.empty()) return;
  const auto seat = editorSeat();
  richtext::ctrlRTFBox& target = seat->window().TargetText();
  // The term goes in flagged as Asian text but drawn in the Western font, so that it takes
  // the Western face and character set whatever script the target is written in.
  const richtext::FormatObject format = target.CurrentFormat();
  const automation::BStr asianName = format.AsianFont().Name();
  const std::int16_t asianCharset = format.AsianFont().Charset();
  const automation::BStr westernName = format.WesternFont().Name();
  const std::int16_t westernCharset = format.WesternFont().Charset();
  format.AsianFont().setName(format.WesternFont().Name());
  format.AsianFont().setCharset(format.WesternFont().Charset());
  const richtext::SelectionObject selection = target.Selection();
  selection.setAsianText(true);
  selection.setSelText(term);
  selection.setSelStart(selection.SelStart() - itemCount(term));
  selection.setAsianText(false);
  format.AsianFont().setName(asianName);
  format.AsianFont().setCharset(asianCharset);
  // Restoring the Asian name gives it to the Western font too: put that one back as well.
  format.WesternFont().setName(westernName);
  format.WesternFont().setCharset(westernCharset);
  target.Refresh();
}

void clsLXRCommunicate::GetNextTerm() {
  const auto keep = weak_from_this().lock();
  if (!EnsureLXRReady()) return;
  LXTermList(component_.connection.TermList).MoveNextTerm();
  GetTerm();
}

void clsLXRCommunicate::GetPreviousTerm() {
  const auto keep = weak_from_this().lock();
  if (!EnsureLXRReady()) return;
  LXTermList(component_.connection.TermList).MovePrevTerm();
  GetTerm();
}

void clsLXRCommunicate::GetPlaceable() { insertPlaceable(0); }
void clsLXRCommunicate::GetNextPlaceable() { insertPlaceable(1); }
void clsLXRCommunicate::GetPrevPlaceable() { insertPlaceable(-1); }

void clsLXRCommunicate::insertPlaceable(std::int32_t direction) {
  const auto keep = weak_from_this().lock();
  if (!EnsureLXRReady()) return;
  const automation::BStr placeable = LXTranslationUnit(component_.connection.TranslationUnit).PlaceableRTF(direction);
  const auto seat = editorSeat();
  editor::frmPPWindow& window = seat->window();
  const automation::BStr rtf = spliceBeforeStyleSheet(placeable, window.SourceText().HeaderRTF());
  if (rtf.empty()) return;
  richtext::ctrlRTFBox& target = window.TargetText();
  const richtext::SelectionObject selection = target.Selection();
  // The cursor ends where the placeable begins: the start of a replaced selection.
  const std::int32_t at = selection.SelLength() > 0 ? selection.SelStart() : selection.SelEnd();
  target.InsertRTF(rtf);
  selection.setSelStart(at);
  target.Refresh();
}

void clsLXRCommunicate::UpdateLXRPlaceButtons() {
  const auto keep = weak_from_this().lock();
  // Called from the window's timer as well: a failure leaves the buttons as far as they got.
  (void)core::ignoreErrors([&] {
    if (!EnsureLXRReady()) return;
    const auto seat = editorSeat();
    ui::Toolbar& toolbar = seat->window().ToolsLX();
    const LXTranslationUnit unit(component_.connection.TranslationUnit);
    enableButtons(toolbar, {u"PrevPlace", u"CurrentPlace", u"NextPlace"}, unit.PlaceableCount() > 0);
    enableButtons(toolbar, {u"PrevTerm", u"CurrentTerm", u"NextTerm"}, unit.TermCount() > 0);
  });
}

}  // namespace zeltapj::tmlink
