// Reader: turns RTF (our own and that of other programs) into a document of character items.
#pragma once

#include "automation/BStr.h"
#include "platform/CodePages.h"
#include "richtext/Document.h"
#include "richtext/Format.h"
#include "richtext/rtf/ColourDirectory.h"
#include "richtext/rtf/FontDirectory.h"
#include "richtext/rtf/PendingBytes.h"
#include "richtext/rtf/ReaderState.h"
#include "richtext/rtf/ResolvedFormats.h"
#include "richtext/rtf/Tokenizer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zeltapj::richtext::rtf {

// One reader reads one document. The mapping of RTF's fonts onto the two fonts of a format is
// described with read() in Rtf.h.
class Reader {
 public:
  // unstatedFont: the font of text whose font the RTF leaves open (see read() in Rtf.h).
  explicit Reader(const platform::CodePages& codePages, FontSpec unstatedFont = {})
      : codePages_(codePages), unstatedFont_(std::move(unstatedFont)) {}

  // Reads RTF that begins with "{\rtf". Malformed input never throws: whatever could be read
  // is kept.
  [[nodiscard]] Document read(automation::BStrView rtf);

 private:
  [[nodiscard]] const GroupState& state() const { return groups_.back(); }
  // The state to change: a group nested beyond the kept ones saves the state it began with first.
  [[nodiscard]] GroupState& changeState();
  void openGroup();
  void closeGroup();
  // Ends the innermost group; `outer` is the state of the group around it when that one is
  // not on the stack.
  void leaveGroup(std::optional<GroupState> outer);
  void controlWord(const Token& token);
  void bodyWord(const ControlWordInfo& info, const Token& token);
  void controlSymbol(char16_t symbol);
  void hexByte(std::uint8_t byte);
  void text(automation::BStrView run);
  void unicode(std::int32_t value);
  // A character of the text itself (not an 8-bit byte), in the current destination.
  void character(char16_t c);
  void characters(automation::BStrView text);
  void appendToBody(automation::BStrView text);
  void releaseHeldSurrogate();
  void paragraph();
  void decodePending();
  void commitFont();
  void changed() { formatStale_ = true; }
  void refreshFormat();
  // Drops the paragraph break that the last \par of the body gave, when it is the last item.
  void dropClosingParagraph();
  [[nodiscard]] std::uint32_t textCodePage();
  [[nodiscard]] static FontSpec fontSpec(const FontEntry& entry) { return FontSpec{entry.name, entry.charset}; }
  [[nodiscard]] const FontEntry* font(std::int32_t number) const;
  // Consumes one unit of the fallback text after \u; true when the token is to be dropped.
  [[nodiscard]] bool skipFallback();

  const platform::CodePages& codePages_;
  FontSpec unstatedFont_;
  Document document_;
  std::vector<GroupState> groups_;
  std::size_t groupsBeyondLimit_ = 0;  // groups nested deeper than the stack keeps
  // For the deeper groups that changed the state: their depth beyond the kept ones and the
  // state they began with, innermost last.
  std::vector<std::pair<std::size_t, GroupState>> deepStates_;
  bool ignorable_ = false;             // the last token was \*
  std::int32_t fallbackToSkip_ = 0;

  FontDirectory fonts_;
  ColourDirectory colours_;
  std::int32_t defaultFont_ = -1;
  std::uint32_t ansiCodePage_ = 1252;

  // the font entry being read in the font table
  bool fontOpen_ = false;
  std::int32_t fontNumber_ = 0;
  FontEntry fontEntry_;
  automation::BStr fontName_;  // the name of that entry so far
  // the colour entry being read in the colour table
  std::int32_t red_ = 0, green_ = 0, blue_ = 0;
  bool colourGiven_ = false;

  PendingBytes bytes_;
  automation::BStr decoded_;

  // What the character properties met since the font and colour tables and the document's
  // code page last changed resolve to, so that text switching between formats it has used
  // before resolves none of them again.
  using Resolved = ResolvedFormats::Entry;
  [[nodiscard]] Format resolveFormat(const CharacterProperties& p) const;
  void resolveMode(const CharacterProperties& p, Resolved& out) const;
  // The font or colour table or the document's code page changed: formats resolve anew.
  void tablesChanged();

  ResolvedFormats resolved_;
  bool formatStale_ = true;
  Resolved* current_ = nullptr;  // the resolution of the current group's properties
  Resolved unkept_;              // it, when the table holds no more
  bool currentAsian_ = false;
  std::uint32_t currentCodePage_ = 1252;

  // Body text of one format collected as item units (a paragraph break as kParagraphUnit)
  // and appended in one piece when the format changes or something else needs the document.
  automation::BStr pendingUnits_;
  ItemFormat pendingFormat_;
  void queueText(automation::BStrView text, ItemFormat format);
  // Units that are items as they stand (no line break, no surrogate), in the current format.
  void queueUnits(automation::BStrView units, ItemFormat format);
  void bodyUnits(automation::BStrView units);
  void flushText();
  // Makes room in the document for `units` more and a run more, growing it to the text and
  // runs that the rest of the input is likely to hold: as much per unit of input as the body
  // so far has held.
  void makeRoomForText(std::size_t units);
  // What to grow to when `needed` are held or coming and there is room for `capacity`.
  [[nodiscard]] std::size_t expectedTotal(std::size_t needed, std::size_t capacity) const;
  // Notes where the body's text begins, for the estimate.
  void bodyTextBegins() {
    if (bodyStarted_) return;
    bodyStarted_ = true;
    bodyStart_ = tokenStart_;
  }
  const Tokenizer* tokenizer_ = nullptr;
  std::size_t inputSize_ = 0;
  std::size_t tokenStart_ = 0;  // where in the input the token being read began
  std::size_t bodyStart_ = 0;   // where the token that began the body's text began
  bool bodyStarted_ = false;
  // a high surrogate that ended the text appended last, held until its low half may follow
  char16_t heldHighSurrogate_ = 0;
  ItemFormat heldFormat_;
  bool lastIsParagraphWord_ = false;  // the last body text was a \par (or "\" + line break)
};

}  // namespace zeltapj::richtext::rtf
