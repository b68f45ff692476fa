// The rich-text box: the keys a translator edits with.
#include "richtext/ctrlRTFBox.h"

#include "richtext/Navigation.h"

#include <utility>

namespace zeltapj::richtext {

namespace {

namespace key {
constexpr std::int16_t Backspace = 8;
constexpr std::int16_t Enter = 13;
constexpr std::int16_t Shift = 16;
constexpr std::int16_t Alt = 18;
constexpr std::int16_t Escape = 27;
constexpr std::int16_t PageUp = 33;
constexpr std::int16_t PageDown = 34;
constexpr std::int16_t End = 35;
constexpr std::int16_t Home = 36;
constexpr std::int16_t Left = 37;
constexpr std::int16_t Up = 38;
constexpr std::int16_t Right = 39;
constexpr std::int16_t Down = 40;
constexpr std::int16_t Insert = 45;
constexpr std::int16_t Delete = 46;
constexpr std::int16_t A = 65;
constexpr std::int16_t B = 66;
constexpr std::int16_t C = 67;
constexpr std::int16_t I = 73;
constexpr std::int16_t U = 85;
constexpr std::int16_t V = 86;
constexpr std::int16_t X = 88;
constexpr std::int16_t Y = 89;
constexpr std::int16_t Z = 90;
// The keypad digits have consecutive codes, so a code less Keypad0 is the digit itself: 101 gives
// 5.
constexpr std::int16_t Keypad0 = 96;
constexpr std::int16_t Keypad9 = 105;
}  // namespace key

constexpr std::int16_t kShiftMask = 1;
constexpr std::int16_t kCtrlMask = 2;
constexpr std::int16_t kAltMask = 4;

// The two halves of a UTF-16 pair. keyPress gets a character above U+FFFF as two calls, high half
// first: U+1F600 comes as D83D, then DE00.
bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

// Sorts a key by its modifiers, Alt before Ctrl before plain keys, so Ctrl and Alt together count
// as Alt. The result comes from the command that ran: a key that changed nothing, such as
// Backspace at position 0, is reported as unused.
bool ctrlRTFBox::keyDown(std::int16_t keyCode, std::int16_t shift) {
  model_->endHandOver();  // a key is the user's: what the window's command inserts is undoable
  if (const auto handler = model_->events().KeyDown) handler(keyCode, shift);
  // Forgotten at each key, so that a control character that never arrived cannot swallow one typed
  // later, such as a real tab.
  controlCharacter_ = 0;
  if (keyCode == 0) return false;

  const bool withShift = (shift & kShiftMask) != 0;
  const bool withCtrl = (shift & kCtrlMask) != 0;
  if ((shift & kAltMask) != 0) {
    // Alt combinations are the window's commands; the box only collects keypad codes.
    if (keyCode >= key::Keypad0 && keyCode <= key::Keypad9) {
      altCode_.addDigit(keyCode - key::Keypad0);
      return true;
    }
    // Alt's own key-down may repeat while it is held, so it must leave the collected digits alone.
    if (keyCode != key::Alt) altCode_.reset();
    return false;
  }
  // Alt going down without its mask set begins a new entry, so digits left from an earlier one are
  // dropped.
  if (keyCode == key::Alt) {
    altCode_.reset();
    return false;
  }
  if (withCtrl) {
    const bool used = controlKey(keyCode, withShift);
    // Ctrl and a letter also come as that letter's control character: Ctrl+I as a tab.
    if (used && keyCode >= key::A && keyCode <= key::Z) controlCharacter_ = static_cast<char16_t>(keyCode - key::A + 1);
    return used;
  }

  switch (keyCode) {
    case key::Escape:
      if (!painterArmed()) return false;
      endPainter();
      return true;
    case key::Backspace: {
      if (readOnly_) return false;
      if (model_->selLength() > 0) return deleteSelection();
      const std::size_t caret = model_->selStart();
      if (caret == 0) return false;
      // Called only once it is certain that something will be erased, so a refused key does not
      // count as an edit.
      userEdited();
      model_->erase(caret - 1, 1, EditKind::Deleting);
      return true;
    }
    case key::Delete: {
      if (withShift) return cut();
      if (readOnly_) return false;
      if (model_->selLength() > 0) return deleteSelection();
      const std::size_t caret = model_->selStart();
      // At length() only the end mark follows the caret, and that cannot be deleted.
      if (caret >= model_->document().length()) return false;
      userEdited();
      model_->erase(caret, 1, EditKind::Deleting);
      return true;
    }
    case key::Insert:
      return withShift && paste();
    case key::Enter:
      return typeText(withShift ? kLineBreakText : kParagraphText);
    default:
      // Every other key without Ctrl or Alt ends up here; moveCaret returns false for those that
      // do not move the caret, letters included.
      return moveCaret(keyCode, withShift, false);
  }
}

bool ctrlRTFBox::controlKey(std::int16_t keyCode, bool withShift) {
  switch (keyCode) {
    case key::A:
      model_->select(0, model_->document().length(), true);
      // Ctrl+A completes a selection in one stroke, so an armed painter is applied at once instead
      // of waiting for Shift to be released.
      paintSelection();
      return true;
    case key::C:
    case key::Insert:
      copy();
      return true;
    case key::X:
      return cut();
    case key::V:
      return paste();
    case key::B:
      return toggleStyle(&Format::bold);
    case key::I:
      return toggleStyle(&Format::italic);
    case key::U:
      return toggleStyle(&Format::underline);
    case key::Z:
      return undo();
    case key::Y:
      return redo();
    case key::Enter:
      return typeText(kParagraphText);
    case key::Backspace:
      return deleteWord(false);
    case key::Delete:
      return deleteWord(true);
    case key::PageUp:
    case key::PageDown:
      return false;  // no page-wise meaning of its own: left to the window
    default:
      return moveCaret(keyCode, withShift, true);
  }
}

// Works out the new caret from the old one, then selects from the kept anchor (extend) or from the
// caret itself, which leaves nothing selected. A movement key counts as used even when the caret
// is already at the limit.
bool ctrlRTFBox::moveCaret(std::int16_t keyCode, bool extend, bool byWord) {
  const Document& doc = model_->document();
  const SelectionState sel = model_->selection();
  const std::size_t start = model_->selStart();
  const std::size_t end = model_->selEnd();
  // Without Shift, an arrow first leaves the selection at the side it points to: with 3 to 8
  // selected, Left gives 3 and Right gives 8, with no further step. Ctrl+Left and Ctrl+Right start
  // from the caret instead.
  const bool collapsing = !extend && start != end;
  std::size_t caret = sel.caret;
  switch (keyCode) {
    case key::Left:
      if (collapsing && !byWord) caret = start;
      else if (byWord) caret = navigation::wordLeft(doc, caret);
      else if (caret > 0) --caret;
      break;
    case key::Right:
      if (collapsing && !byWord) caret = end;
      else if (byWord) caret = navigation::wordRight(doc, caret);
      else if (caret < doc.length()) ++caret;
      break;
    case key::Up:
      caret = navigation::lineUp(layout(), collapsing ? start : caret);
      break;
    case key::Down:
      caret = navigation::lineDown(layout(), collapsing ? end : caret);
      break;
    case key::PageUp:
      caret = navigation::pageUp(layout(), collapsing ? start : caret, clientHeight_);
      break;
    case key::PageDown:
      caret = navigation::pageDown(layout(), collapsing ? end : caret, clientHeight_);
      break;
    case key::Home:
      // With Ctrl, byWord stands for the whole text here, so the layout is not needed.
      caret = byWord ? 0 : navigation::lineStart(layout(), caret);
      break;
    case key::End:
      caret = byWord ? doc.length() : navigation::lineEnd(layout(), caret);
      break;
    default:
      // Returns before select, so an unknown key leaves the selection as it is.
      return false;
  }
  model_->select(extend ? sel.anchor : caret, caret, true);
  return true;
}

// Painting waits for Shift to come up because each extending key selects anew; painting earlier
// would format only the first piece.
bool ctrlRTFBox::keyUp(std::int16_t keyCode, std::int16_t /*shift*/) {
  if (keyCode != key::Shift || !painterArmed() || model_->selLength() == 0) return false;
  paintSelection();
  return true;
}

bool ctrlRTFBox::keyPress(char16_t character) {
  // The exchange clears the remembered character whatever comes, so it can swallow only the very
  // next one.
  if (character != 0 && character == std::exchange(controlCharacter_, 0)) return true;
  if (isHighSurrogate(character)) {
    pendingHighSurrogate_ = character;
    return true;
  }
  const char16_t high = pendingHighSurrogate_;
  // Cleared whether or not the other half follows: a high half followed by an ordinary character
  // is dropped and that character is typed alone.
  pendingHighSurrogate_ = 0;
  if (isLowSurrogate(character)) {
    if (high == 0) return false;
    const char16_t pair[] = {high, character, 0};
    return typeText(pair);
  }
  // Control characters come with their keys (Enter, Backspace, Ctrl+letter) and are handled
  // there; Tab is typed as a character.
  if ((character < 0x20 && character != u'\t') || character == 0x7F) return false;
  const char16_t single[] = {character, 0};
  return typeText(single);
}

// Checks the whole text before touching anything, so refused text leaves the selection in place.
// Tab, CR, LF and code 11 pass, since Enter and Shift+Enter send their breaks through here.
bool ctrlRTFBox::typeText(automation::BStrView text) {
  if (readOnly_) return false;
  for (const char16_t c : text) {
    if ((c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n' && c != u'\v') || c == 0x7F) return false;
  }
  userEdited();
  model_->replaceSelection(text, EditKind::Typing);
  return true;
}

bool ctrlRTFBox::typeComposed(automation::BStrView text) {
  if (readOnly_ || text.empty()) return false;
  // Stricter than typeText: tabs and breaks are refused too.
  for (const char16_t c : text) {
    if (c < 0x20 || c == 0x7F) return false;
  }
  model_->endHandOver();
  userEdited();
  // A half still waiting from keyPress must not pair with a low half that arrives after this text.
  pendingHighSurrogate_ = 0;
  // A step of its own: undo takes back what the input method gave, not the typing before it.
  model_->closeUndoStep();
  model_->replaceSelection(Content(text, ItemFormat{model_->insertionFormat(), true}), EditKind::Typing);
  // Closed again, because typing that follows has the same kind and would otherwise join this
  // step.
  model_->closeUndoStep();
  return true;
}

bool ctrlRTFBox::toggleStyle(bool Format::*attribute) {
  if (readOnly_) return false;
  userEdited();
  // As in any rich-text box: the selection's first character (or the insertion format) decides,
  // and the whole selection then takes the opposite, whatever mixture it held.
  const bool on = !(model_->format(FormatTarget{}).*attribute);
  // Only the one attribute is written, so other differences within a mixed selection remain.
  model_->changeFormat(FormatTarget{}, [&](Format& format) { format.*attribute = on; }, EditKind::Command);
  // Raised after the change, so a handler that reads CurrentFormat sees the new state.
  model_->raise(model_->events().FormatChanged);
  return true;
}

bool ctrlRTFBox::deleteWord(bool forward) {
  if (readOnly_) return false;
  if (model_->selLength() > 0) return deleteSelection();
  const Document& doc = model_->document();
  const std::size_t caret = model_->selStart();
  const std::size_t from = forward ? caret : navigation::wordLeft(doc, caret);
  const std::size_t to = forward ? navigation::wordRight(doc, caret) : caret;
  // Equal at the start or end of the text, where there is no word to remove. Otherwise, with the
  // caret at 9 and the word starting at 6, Ctrl+Backspace erases 3 items from 6.
  if (from == to) return false;
  userEdited();
  model_->erase(from, to - from, EditKind::Deleting);
  return true;
}

bool ctrlRTFBox::deleteSelection() {
  if (readOnly_ || model_->selLength() == 0) return false;
  userEdited();
  // Replacing with empty content removes the selection; Command keeps this apart from single
  // deletions, which may share a step.
  model_->replaceSelection({}, EditKind::Command, true);
  return true;
}

}  // namespace zeltapj::richtext
