// clsLXRCommunicate, the match display: stepping through the matches and showing the current
// score with those of its neighbours on the navigation buttons.
#include "tmlink/clsLXRCommunicate.h"

#include "core/Component.h"
#include "editor/EditorWindowSeat.h"
#include "tmlink/LXMemory.h"
#include "tmlink/LXTranslationUnit.h"

#include <string>

namespace zeltapj::tmlink {

namespace {

// Shows the current match's score on the middle button and its neighbours' scores on the left and
// right ones. Stepping left or right moves the unit's current match, and the buttons are redrawn
// only if the step succeeded. UpdateLXRButtons() has to move the same position to read the
// neighbours, so it steps back after each successful step and leaves the current match as it found
// it.
automation::BStr percent(std::int32_t score) { return automation::fromUtf8(std::to_string(score)) + u"%"; }

void setButton(ui::CommandButton& button, automation::BStrView caption, bool enabled) {
  button.setCaption(caption);
  button.setEnabled(enabled);
}

}  // namespace

void clsLXRCommunicate::NavigateLeft() {
  // Holds a shared reference so that this object outlives the calls out to Lexaro. lock() gives
  // null, where shared_from_this() would throw, if no shared_ptr owns it.
  const auto keep = weak_from_this().lock();
  if (!EnsureLXRReady()) return;
  if (LXTranslationUnit(component_.connection.TranslationUnit).PreviousMatch()) UpdateLXRButtons();
}

void clsLXRCommunicate::NavigateRight() {
  const auto keep = weak_from_this().lock();
  if (!EnsureLXRReady()) return;
  if (LXTranslationUnit(component_.connection.TranslationUnit).NextMatch()) UpdateLXRButtons();
}

void clsLXRCommunicate::UpdateLXRButtons() {
  const auto keep = weak_from_this().lock();
  if (!EnsureLXRReady()) return;
  const auto seat = editorSeat();
  editor::frmPPWindow& window = seat->window();
  const core::LexaroConnection& connection = component_.connection;
  const LXTranslationUnit unit(connection.TranslationUnit);
  ui::ToolbarButton& get = window.ToolsLX().button(u"Get");
  if (LXMemory(connection.TranslationMemory).HitCount() == 0) {
    get.setEnabled(false);
    setButton(window.Navigate(0), u"<", false);
    setButton(window.Navigate(1), u">", false);
    setButton(window.Navigate(2), u"", false);
  } else {
    get.setEnabled(true);
    // The current score is read before any step moves the unit. With scores 100, 85 and 70 and the
    // second match current, the buttons read "100% <", "85%" and "> 70%".
    setButton(window.Navigate(2), percent(unit.MatchScore()), true);
    // The neighbours' scores are read by stepping to them and back.
    if (unit.NextMatch()) {
      setButton(window.Navigate(1), u"> " + percent(unit.MatchScore()), true);
      (void)unit.PreviousMatch();
    } else {
      setButton(window.Navigate(1), u">", false);
    }
    // Relies on the unit being back at the current match; without the step back above, this would
    // show the current score as the previous one.
    if (unit.PreviousMatch()) {
      setButton(window.Navigate(0), percent(unit.MatchScore()) + u" <", true);
      (void)unit.NextMatch();
    } else {
      setButton(window.Navigate(0), u"<", false);
    }
  }
  UpdateLXRPlaceButtons();
}

}  // namespace zeltapj::tmlink
