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
#include "richtext/rtf/Tokenizer.h"

#include <cstddef>
#include <cstdint>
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
  [[nodiscard]] GroupState& state() { return groups_.back(); }
  void openGroup();
  void closeGroup();
  void controlWord(const Token& token);
  void bodyWord(const ControlWordInfo& info, const Token& token);
  void controlSymbol(char16_t symbol);
  void hexByte(std::uint8_t byte);
  void text(automation::BStrView run);
  void unicode(std::int32_t value);
  // A character of the text itself (not an 8-bit byte), in the current destination.
  void character(char16_t c);
  void characters(automation::BStrView text);
  void paragraph();
  void decodePending();
  void commitFont();
  void changed() { formatStale_ = true; }
  void refreshFormat();
  void flushRun();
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
  // the colour entry being read in the colour table
  std::int32_t red_ = 0, green_ = 0, blue_ = 0;
  bool colourGiven_ = false;

  PendingBytes bytes_;
  automation::BStr decoded_;

  // the text not yet appended to the document and its format
  bool formatStale_ = true;
  bool runNeedsCheck_ = true;  // the format was recomputed since the run was last compared
  Format currentFormat_;
  bool currentAsian_ = false;
  std::uint32_t currentCodePage_ = 1252;
  automation::BStr run_;
  Format runFormat_;
  bool runAsian_ = false;
  bool lastIsParagraphWord_ = false;  // the last body text was a \par (or "\" + line break)
};

}  // namespace zeltapj::richtext::rtf
