// RtfCodes: an RTF text parted into the characters it shows and its codes, and the codes
// followed again while text is put back into RTF; the two halves of TmxSegment's mapping.
#pragma once

#include "automation/BStr.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zeltapj::peers::lexaro {

enum class RtfPieceKind { Text, Open, Close, Words };
struct RtfPiece {
  RtfPieceKind kind;
  automation::BStr text;  // characters for Text, RTF for the codes
};

// The RTF in reading order as text, groups opened ("{" with the words after it), groups closed
// ("}" with the words after it) and words between, codes side by side joined. Groups that show
// nothing (font table, \* groups, ...) are words whole; \'hh, \uN and character words are
// text; line breaks before the first character or after the last are words.
[[nodiscard]] std::vector<RtfPiece> rtfPieces(automation::BStrView rtf);

// Follows the codes of an RTF text being rebuilt (UTF-8): the \uc in effect, whether the text
// so far ends in a word that a following letter or digit would lengthen, and whether a code
// shows a break.
class RtfCodeFollower {
 public:
  // Returns whether the code shows a break (a paragraph, line, cell or section word).
  bool follow(std::string_view code);
  [[nodiscard]] int uc() const { return stack_.back(); }
  [[nodiscard]] bool openWord() const { return openWord_; }
  // Inside a group that shows nothing (a font table left open): text here is not shown.
  [[nodiscard]] bool hidden() const { return hidden_ > 0; }
  // Whether a code held what the RTF shows as text (a character, \'hh, \uN), which only
  // reading the RTF itself can place; and whether the last code held a raw line break.
  [[nodiscard]] bool textInCode() const { return textInCode_; }
  [[nodiscard]] bool takeBreakInCode() { return std::exchange(breakInCode_, false); }
  void wrote(bool openWord) { openWord_ = openWord; }

 private:
  std::vector<int> stack_{1};
  int hidden_ = 0;  // depth inside a group that shows nothing
  bool openWord_ = false;
  bool textInCode_ = false;
  bool breakInCode_ = false;
};

// Appends UTF-8 text to RTF being rebuilt: braces escaped, a tab as \tab, a backslash and
// anything beyond ASCII as \uN with the fallback the \uc in effect asks for, a blank before a
// character that would lengthen the word before it.
void appendRtfText(std::string& out, std::string_view text, RtfCodeFollower& codes);

}  // namespace zeltapj::peers::lexaro
