// ctrlRTFBox: the rich-text box control of the editor window: content, formats, selection,
// editing keys, clipboard, undo and the format painter.
#pragma once

#include "automation/BStr.h"
#include "platform/Clipboard.h"
#include "platform/CodePages.h"
#include "platform/FontService.h"
#include "richtext/AltCodeEntry.h"
#include "richtext/BoxEvents.h"
#include "richtext/BoxModel.h"
#include "richtext/CharactersObject.h"
#include "richtext/DisplayObject.h"
#include "richtext/Document.h"
#include "richtext/FixedFontMetrics.h"
#include "richtext/FontMetrics.h"
#include "richtext/FormatObject.h"
#include "richtext/Layout.h"
#include "richtext/SelectionObject.h"
#include "richtext/TextLayout.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace zeltapj::richtext {

// The content is a Document: one item per character, paragraph break (text CR LF) or line
// break (text code 11), then the end mark (text CR LF), so an empty box has a Characters
// Count of 1 and the text of all items together always ends in CR LF. Positions (SelStart,
// SelEnd) count items from 0; the end mark cannot be selected.
//
// Inserted and typed text takes the whole insertion format, both of its fonts included, and
// the Selection's AsianText flag; the flag decides which of the two fonts draws a character.
// New content and Clear set the flag back to false, and so does the user's first action after
// them (the flag is for what member calls insert).
//
// Fonts. Each format keeps a Western and an Asian font (both travel through RTF). Callers that
// know one font per text use AsianFont as "the font": writing CurrentFormat.AsianFont.Name (or
// a Charset that is not double-byte) sets both fonts of the selected characters and of the
// text inserted next, Latin and Asian alike, unless WesternFont is written on its own
// afterwards; reading it reports the font the text at the selection is drawn in (the Western
// font for Latin text, the Asian font for Asian text). An item's Format reports its two fonts
// as they are. See FontObject.
// An emptied box has a real face: the last font name a caller wrote into a format (an empty
// name is none), else the face the box was given at construction (the platform's dialog font
// through the font service), else kFallbackFontName. Text typed after Clear, and RTF or plain
// text that names no font, take that face.
//
// Text given in pieces reads as it would in one: a line feed given right after a carriage
// return that the last SelText or InsertRTF ended with, at the insertion point, completes that
// paragraph break.
//
// Member objects (Selection, Characters and their items, CurrentFormat, Format) are live:
// they read and write the box when used and keep its content alive while they exist.
//
// Undo: every change is recorded; a step gathers the changes until it is closed. A step is
// closed by CommitEdit, by the user moving the caret or selecting, by the focus coming or
// going, by undo and redo, and by a change of another kind (typing, deleting, a member
// call); cut, paste, deleting a selection, painting and each insertion by a member call
// (SelText, InsertRTF: a term, a placeable) are each a step of their own; other member
// changes (formats) join the open step of member calls.
// Handed-over content is where undo stops: TextRTF written and Clear start a new history, and
// what member calls do after them (SelText, InsertRTF, formats, the end mark's format) belongs
// to that content until the user acts (a key, a mouse selection, the focus coming or going)
// or CommitEdit is called. Undo and redo restore the selection and the insertion format with
// the text.
//
// View: every change of the content, the selection, Zoom, BackColour or ShowMarks makes the
// view stale. Refresh redraws it; Display.Update redraws it when it is stale. redrawCount()
// and displayCurrent() show what was drawn, for a realisation and for tests.
//
// Format painter: PaintFormat arms it with the CurrentFormat of that moment. The next
// selection the user makes (a mouse selection, Shift released after extending with the
// keys, Ctrl+A) takes that whole format as one undo step, and FormatPainted fires. Escape,
// an edit by the user, Clear, or new content ends it without painting, and FormatPainted
// fires as well, so that a painter button always comes up again.
//
// Alt codes: while Alt is held the box collects the keypad digits of the key-down events;
// AltKeyUp (Alt released with NumLock on) types the character they stand for (see
// AltCodeEntry). Any other key pressed while Alt is held drops the digits.
//
// Ctrl+B, Ctrl+I and Ctrl+U toggle bold, italic and underline of the selection and of the
// insertion format: on unless the selection's first character (with nothing selected, the
// insertion format) has it, then the same for all. Each is an undo step of its own, and
// FormatChanged tells the form, so that its toolbar can follow. The control character that
// comes after a Ctrl+letter the box used (a tab after Ctrl+I) is not typed.
//
// The box refuses every user edit while ReadOnly is set; member calls still change it.
//
// Layout: the text is laid out (see TextLayout) at the client width and the zoom, and laid out
// again when the content, the zoom, the client width or the font measures change. Home and End
// go to the ends of the visual line, Up and Down and Page Up and Page Down move by visual lines
// keeping the caret's x, Ctrl+Home and Ctrl+End to the ends of the text. Ctrl+Backspace and
// Ctrl+Delete remove from the caret to the start of the word before or of the next one (the
// words of Ctrl+Left and Ctrl+Right), a selection as Backspace does; undo treats them as it
// treats Backspace.
//
// Mouse: a press places the caret at the nearest position (Shift extends the selection from
// its anchor), moving with the button held selects from where it was pressed, and the release
// completes the selection the user made, which the format painter takes.
class ctrlRTFBox {
 public:
  // The box's face for empty content is kFallbackFontName until a caller names a font.
  ctrlRTFBox(platform::Clipboard& clipboard, const platform::CodePages& codePages);
  // The face for empty content is the platform's dialog font (kFallbackFontName when the
  // service names none) until a caller names a font.
  ctrlRTFBox(platform::Clipboard& clipboard, const platform::CodePages& codePages,
             const platform::FontService& fonts);
  ctrlRTFBox(const ctrlRTFBox&) = delete;
  ctrlRTFBox& operator=(const ctrlRTFBox&) = delete;

  // Content.
  [[nodiscard]] automation::BStr TextRTF() const;
  // Replaces the whole content; the insertion point goes to the start.
  void setTextRTF(automation::BStrView rtf);
  // The header groups (font table, colour table) of TextRTF, for splicing into another
  // document's header.
  [[nodiscard]] automation::BStr HeaderRTF() const;
  // Inserts an RTF document at the selection, replacing it; the insertion point follows it.
  // Plain text (not beginning with "{\rtf") goes in as SelText puts it, in the current format.
  void InsertRTF(automation::BStrView rtf);
  // Empties the box: no items, the default format (in the box's face) everywhere, the
  // insertion point at 0, the AsianText flag false.
  void Clear();
  // Redraws the box, whether or not anything changed.
  void Refresh();
  [[nodiscard]] DisplayObject Display() const { return DisplayObject(model_); }
  [[nodiscard]] CharactersObject Characters() const { return CharactersObject(model_); }
  [[nodiscard]] FormatObject CurrentFormat() const { return FormatObject(FormatRef{model_, FormatTarget{}}); }
  [[nodiscard]] SelectionObject Selection() const { return SelectionObject(model_); }
  // Returns in `index` the position of the format in this box's format table, adding it.
  void GetFormatIndex(const FormatObject& format, std::int32_t& index);
  // Closes the current undo step: what was typed so far is undone as one.
  void CommitEdit();

  // Display properties.
  [[nodiscard]] std::int32_t Zoom() const { return zoom_; }
  // Percent; a zoom below 1 raises error 5.
  void setZoom(std::int32_t percent);
  [[nodiscard]] std::int32_t BackColour() const { return backColour_; }
  void setBackColour(std::int32_t colour);
  [[nodiscard]] bool ShowMarks() const { return showMarks_; }
  void setShowMarks(bool show);
  [[nodiscard]] bool ReadOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
  // Whether the view shows the box as it is (Refresh or Display.Update since the last change).
  [[nodiscard]] bool displayCurrent() const { return model_->displayCurrent(); }
  // How often the view has been drawn.
  [[nodiscard]] std::uint64_t redrawCount() const { return model_->redrawCount(); }
  // Grows with every change of what the view shows (content, selection, display settings).
  [[nodiscard]] std::uint64_t revision() const { return model_->revision(); }
  // The selection's anchor and caret (the end that moves), which SelStart and SelEnd order.
  [[nodiscard]] SelectionState selectionState() const { return model_->selection(); }

  // The client area the realisation shows, in twips: lines wrap at its width (0: they do not
  // wrap), Page Up and Page Down move by its height. Negative sizes raise error 5.
  void setClientSize(std::int32_t width, std::int32_t height);
  [[nodiscard]] std::int32_t clientWidth() const { return clientWidth_; }
  [[nodiscard]] std::int32_t clientHeight() const { return clientHeight_; }
  // The measures the text is laid out with; the box keeps the reference. Until a realisation
  // gives its own, the box measures with FixedFontMetrics' defaults. Give it again after
  // changing the measures it stands for.
  void setFontMetrics(const FontMetrics& metrics);
  // Back to FixedFontMetrics' defaults, for a realisation whose measures go away before the box.
  void useDefaultFontMetrics() { setFontMetrics(defaultMetrics_); }
  // The text as it stands on screen. The reference stays valid until the box changes and the
  // layout is asked for again. Edits are laid out again where they stand (see
  // TextLayout::update); the zoom, the client width or the measures lay out the whole again.
  [[nodiscard]] const Layout& layout() const;

  // Format painter.
  void PaintFormat();
  [[nodiscard]] bool painterArmed() const { return painter_.has_value(); }
  // Disarms the painter without painting, as Escape does (FormatPainted fires), for a window
  // whose painter button is released before the user selected anything: without it the next
  // selection would still be painted.
  void cancelPainter() { endPainter(); }
  void AltKeyUp();

  [[nodiscard]] BoxEvents& events() { return model_->events(); }
  [[nodiscard]] const Document& document() const { return model_->document(); }

  // Entries for the window toolkit. Key codes are VB's; shift is the mask 1 Shift, 2 Ctrl,
  // 4 Alt. keyDown raises KeyDown first; each returns whether the box used the key.
  bool keyDown(std::int16_t keyCode, std::int16_t shift);
  bool keyPress(char16_t character);
  bool keyUp(std::int16_t keyCode, std::int16_t shift);
  // What an input method composed (a Japanese conversion, for one): typed at the selection in
  // the insertion format as Asian text, so that the format's Asian font draws it, and undone
  // as one step. False, typing nothing, for a read-only box or text with control characters.
  bool typeComposed(automation::BStrView text);
  // Whether Alt is held with keypad digits collected that its release will type.
  [[nodiscard]] bool altCodePending() const { return altCode_.pending(); }
  // A selection made with the mouse, from anchor to caret.
  void userSelect(std::int32_t anchor, std::int32_t caret);
  // The mouse, in the layout's coordinates (twips, the text's top-left corner at 0, 0; a
  // realisation that scrolls adds its offset). mouseMove and mouseUp without a press before
  // them do nothing.
  void mouseDown(std::int32_t x, std::int32_t y, bool shift);
  void mouseMove(std::int32_t x, std::int32_t y);
  void mouseUp(std::int32_t x, std::int32_t y);
  void gotFocus();
  void lostFocus();
  [[nodiscard]] bool hasFocus() const { return hasFocus_; }

  // Editing commands, as the keys run them.
  void copy();
  bool cut();
  bool paste();
  bool undo();
  bool redo();

 private:
  bool typeText(automation::BStrView text);
  bool deleteSelection();
  bool moveCaret(std::int16_t keyCode, bool extend, bool byWord);
  bool controlKey(std::int16_t keyCode, bool shift);
  bool deleteWord(bool forward);
  bool toggleStyle(bool Format::*attribute);
  void userEdited();
  void paintSelection();
  void endPainter();

  std::shared_ptr<BoxModel> model_;
  platform::Clipboard& clipboard_;
  const platform::CodePages& codePages_;
  std::int32_t zoom_ = 100;
  std::int32_t backColour_ = 0x00FFFFFF;
  bool showMarks_ = false;
  bool readOnly_ = false;
  bool hasFocus_ = false;
  std::optional<Format> painter_;
  AltCodeEntry altCode_;
  char16_t pendingHighSurrogate_ = 0;
  char16_t controlCharacter_ = 0;  // of the Ctrl+letter the box just used, which is not typed
  std::int32_t clientWidth_ = 0;
  std::int32_t clientHeight_ = 0;
  FixedFontMetrics defaultMetrics_;
  const FontMetrics* metrics_ = &defaultMetrics_;
  // The layout and what it was made from.
  struct LayoutBasis {
    std::int32_t zoom = 0;
    std::int32_t width = 0;
    friend bool operator==(const LayoutBasis&, const LayoutBasis&) = default;
  };
  mutable std::unique_ptr<TextLayout> layout_;
  mutable LayoutBasis layoutBasis_;
  std::optional<std::size_t> dragAnchor_;  // while the mouse button is held
};

}  // namespace zeltapj::richtext
