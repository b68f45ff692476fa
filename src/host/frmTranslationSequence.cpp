// The translation sequence dialog: its design, loading, moves, the exclusion rule and OK.
#include "host/frmTranslationSequence.h"

#include "core/Component.h"
#include "core/IgnoreErrors.h"
#include "host/TranslationSequenceStore.h"
#include "ui/MsgBoxStyle.h"

#include <utility>
#include <vector>

namespace zeltapj::host {

using automation::BStr;

namespace {

// These are indices into the message catalogue, not texts, so each is looked up only when it is
// shown, in whatever language onLoad has loaded by then.
constexpr int kCaption = 8;        // "Translation Sequence"
constexpr int kMoveUpTip = 9;      // "Move Up"
constexpr int kMoveDownTip = 10;   // "Move Down"
constexpr int kOK = 6;
constexpr int kCancel = 7;
constexpr int kNothingChecked = 29;  // "Must select at least one translation sequence section."
constexpr int kProductTitle = 27;    // "KORVAL Zelta J for PowerPoint"

// Sets a flag for the length of a scope, also when the scope is left by an error.
class FlagScope {
 public:
  // Remembers the flag's earlier value instead of assuming false, because scopes nest: moveClicked
  // sets Moving, MoveUp sets it again, and leaving MoveUp must put back true, not false.
  explicit FlagScope(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;
  ~FlagScope() { flag_ = before_; }

 private:
  bool& flag_;
  bool before_;
};

}  // namespace

frmTranslationSequence::frmTranslationSequence(ui::Desktop& desktop, core::Component& component)
    : Form(desktop, "frmTranslationSequence", ui::BorderStyle::FixedDialog, [this](Form&) { design(); }),
      component_(component) {
  // The handler only runs once the form loads. Until design has run, the control pointers are
  // null, which is why the accessors load the form first.
  Load = [this] { onLoad(); };
}

void frmTranslationSequence::design() {
  move({0, 0, 4080, 2715});
  setStartUpPosition(ui::StartUpPosition::CenterOwner);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);

  lstSorter_ = &add<ui::ListBox>("lstSorter", {120, 120, 2535, 2010});
  lstSorter_->setStyle(ui::ListStyle::Checkbox);
  lstSorter_->Click = [this] { lineClicked(); };

  Frame1_ = &add<ui::Frame>("Frame1", {2775, 60, 1095, 1095});
  for (std::int16_t index = 0; index < 2; ++index) {
    // The tops come out at 240 and 660, so with a height of 375 the two buttons stand 45 twips
    // apart and end at 1035, inside the frame's 1095.
    ui::CommandButton& button = add<ui::CommandButton>("butMove", {240, 240.0f + 420.0f * index, 615, 375}, index);
    button.setContainer(Frame1_);
    button.setGraphical(true);
    // Picture buttons without a caption: the arrow of the way each moves the current line.
    button.setGlyph(index == 0 ? ui::ButtonGlyph::ArrowUp : ui::ButtonGlyph::ArrowDown);
    // The index is captured by value because the loop variable is gone by the time a click
    // arrives.
    button.Click = [this, index] { moveClicked(index); };
    butMove_[static_cast<std::size_t>(index)] = &button;
  }
  butOK_ = &add<ui::CommandButton>("butOK", {2775, 1275, 1095, 375});
  butOK_->setDefault(true);
  butOK_->Click = [this] { okClicked(); };
  butCancel_ = &add<ui::CommandButton>("butCancel", {2775, 1755, 1095, 375});
  butCancel_->setCancel(true);
  // Leaves without calling WriteToRegistry, so the stored sequence stays as it was.
  butCancel_->Click = [this] { hide(); };
}

// The order matters: captions and section names need the loaded catalogue, and ReadFromRegistry
// rearranges lines that SetUpDefaults must have added first.
void frmTranslationSequence::onLoad() {
  component_.catalogue().LoadMessages(component_.settings().GetLanguage());
  SetCaptions();
  SetUpDefaults();
  ReadFromRegistry();
  {
    const FlagScope quiet(settingChecks_);
    lstSorter_->setListIndex(0);
  }
  // The system's dialog font where a control shows text; one that cannot take it keeps its own.
  const BStr font = component_.services().fonts->defaultGuiFontName();
  (void)core::ignoreErrors([&] { setFontName(font); });
  // Errors are ignored control by control, so one that refuses the font does not stop those after
  // it.
  for (ui::Control* control : controls()) (void)core::ignoreErrors([&] { control->setFontName(font); });
}

void frmTranslationSequence::SetCaptions() {
  setCaption(component_.Messages(kCaption));
  butMove(0).setCaption(u"");
  butMove(0).setToolTipText(component_.Messages(kMoveUpTip));
  butMove(1).setCaption(u"");
  butMove(1).setToolTipText(component_.Messages(kMoveDownTip));
  butOK().setCaption(component_.Messages(kOK));
  butCancel().setCaption(component_.Messages(kCancel));
}

// Expects an empty list, since it takes each section's number as its line index too.
void frmTranslationSequence::SetUpDefaults() {
  ui::ListBox& list = lstSorter();
  for (std::int16_t number = 0; number < section::Count; ++number) {
    list.addItem(component_.Messages(sectionCaption(number)));
    list.setItemData(number, number);
  }
  for (std::int16_t line = 0; line < section::SlidesNotes; ++line) setCheckQuietly(line, true);
}

// With nothing stored the defaults stand, whereas a stored but empty sequence clears every check.
// Stored 3, 0 puts 0 on top, then lifts 3 above it, giving 3, 0, 1, 2, 4, 5, 6 with only 3 and 0
// checked. A section stored twice ends at its first place.
void frmTranslationSequence::ReadFromRegistry() {
  const std::optional<std::vector<std::int16_t>> stored = readStoredSequence(component_.settings());
  if (!stored) return;
  ui::ListBox& list = lstSorter();
  for (std::int16_t line = 0; line < list.listCount(); ++line) setCheckQuietly(line, false);
  // The last item goes to the top first, so the checked sections end at the top in stored
  // order and the others keep their default order below them.
  for (auto it = stored->rbegin(); it != stored->rend(); ++it) {
    // Looked up afresh on each pass, as the earlier moves have shifted the lines.
    std::int16_t position = FindLocation(*it);
    // A number that names no section (a store edited by hand) is passed over rather than
    // keeping the dialog from loading at all.
    if (position < 0) continue;
    setCheckQuietly(position, true);
    for (; position > 0; --position) MoveUp(position);
  }
}

void frmTranslationSequence::WriteToRegistry() {
  ui::ListBox& list = lstSorter();
  std::vector<std::int16_t> sections;
  // Reading from the top down turns line order into sequence order; unchecked lines are left out
  // wherever they stand.
  for (std::int16_t line = 0; line < list.listCount(); ++line)
    if (list.selected(line)) sections.push_back(static_cast<std::int16_t>(list.itemData(line)));
  writeSequence(component_.settings(), sections);
}

// Needs a position of at least 1 and does not check it; both callers test this first.
void frmTranslationSequence::MoveUp(std::int16_t position) {
  const FlagScope moving(Moving);
  exchange(position, static_cast<std::int16_t>(position - 1));
  // Set after the exchange so that the selection follows the moved line, and repeated clicks carry
  // the same section further.
  lstSorter().setListIndex(position - 1);
}

void frmTranslationSequence::MoveDown(std::int16_t position) {
  const FlagScope moving(Moving);
  // The position must be below the last line; moveClicked ensures it.
  exchange(position, static_cast<std::int16_t>(position + 1));
  lstSorter().setListIndex(position + 1);
}

std::int16_t frmTranslationSequence::FindLocation(std::int16_t number) {
  ui::ListBox& list = lstSorter();
  for (std::int16_t line = 0; line < list.listCount(); ++line)
    if (list.itemData(line) == number) return line;
  return -1;
}

bool frmTranslationSequence::CanExit() {
  ui::ListBox& list = lstSorter();
  for (std::int16_t line = 0; line < list.listCount(); ++line)
    if (list.selected(line)) return true;
  return false;
}

// Only a checked current line triggers the rule, so unchecking a section never checks another.
// Checking Slides/Notes (6) clears 0 and 1; checking Slides clears 6 but leaves Notes alone.
void frmTranslationSequence::lineClicked() {
  if (Moving || settingChecks_) return;
  ui::ListBox& list = lstSorter();
  const std::int32_t current = list.listIndex();
  if (current < 0 || !list.selected(current)) return;
  const std::int32_t number = list.itemData(current);
  // Finds the line by section number, because moves change which line a section is on.
  const auto uncheck = [&](std::int16_t excluded) {
    if (const std::int16_t line = FindLocation(excluded); line >= 0) setCheckQuietly(line, false);
  };
  if (number == section::SlidesNotes) {
    uncheck(section::Slides);
    uncheck(section::Notes);
  } else if (number == section::Slides || number == section::Notes) {
    uncheck(section::SlidesNotes);
  }
}

// With no current line (-1), or at the end of the list in the button's direction, nothing moves.
void frmTranslationSequence::moveClicked(std::int16_t index) {
  const FlagScope moving(Moving);
  ui::ListBox& list = lstSorter();
  const auto current = static_cast<std::int16_t>(list.listIndex());
  if (index == 0 && current > 0) MoveUp(current);
  if (index == 1 && current >= 0 && current < list.listCount() - 1) MoveDown(current);
}

void frmTranslationSequence::okClicked() {
  // Returns before anything is written, so the dialog stays open and the stored sequence is
  // untouched.
  if (!CanExit()) {
    ui::MsgBoxStyle style;
    style.icon = ui::MsgBoxIcon::vbInformation;
    (void)component_.messageBoxes().show(component_.Messages(kNothingChecked), style,
                                         component_.Messages(kProductTitle));
    return;
  }
  WriteToRegistry();
  hide();
}

// Saves line a's three values before overwriting them with b's. Callers hold Moving, since
// changing checks here can cause clicks that lineClicked must ignore.
void frmTranslationSequence::exchange(std::int16_t a, std::int16_t b) {
  ui::ListBox& list = lstSorter();
  const BStr text = list.list(a);
  const bool checked = list.selected(a);
  const std::int32_t data = list.itemData(a);
  list.setList(a, list.list(b));
  list.setSelected(a, list.selected(b));
  list.setItemData(a, list.itemData(b));
  list.setList(b, text);
  list.setSelected(b, checked);
  list.setItemData(b, data);
}

// Setting a check can also move the current line, so the old index is put back afterwards; the
// flag covers both steps.
void frmTranslationSequence::setCheckQuietly(std::int16_t line, bool checked) {
  const FlagScope quiet(settingChecks_);
  ui::ListBox& list = lstSorter();
  const std::int32_t current = list.listIndex();
  list.setSelected(line, checked);
  if (list.listIndex() != current) list.setListIndex(current);
}

void ShowTSForm(ui::Desktop& desktop, core::Component& component) {
  frmTranslationSequence dialog(desktop, component);
  dialog.showModal();
  // OK and Cancel merely hide the dialog, so it is unloaded here once the modal call returns.
  dialog.unload();
}

}  // namespace zeltapj::host
