// RtfCodes: the scanner that parts RTF into text and codes, and the follower of codes.
#include "lexaro/RtfCodes.h"

#include "lexaro/MachineCodePages.h"
#include "lexaro/PlainText.h"
#include "platform/CodePages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

namespace zeltapj::peers::lexaro {
namespace {

using automation::BStr;
using automation::BStrView;

// Splits RTF into shown characters and codes, and helps join codes and UTF-8 text into RTF again.
// The scanner walks the RTF once, keeping per open group the settings that decode its bytes; line
// breaks at the outer ends of the text are then moved into codes. On the way back, the follower
// must see each code before the text after it, because appendRtfText takes the fallback count and
// the open word from it and reports its own ending back. Both directions use the same lists of
// hidden groups and character words.
bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Groups whose content is never shown: they travel whole inside a code.
constexpr std::array<std::u16string_view, 27> kHiddenDestinations = {
    u"fonttbl",   u"colortbl",  u"stylesheet", u"info",         u"pict",     u"object",
    u"header",    u"headerl",   u"headerr",    u"headerf",      u"footer",   u"footerl",
    u"footerr",   u"footerf",   u"footnote",   u"fldinst",      u"listtable", u"listoverridetable",
    u"rsidtbl",   u"generator", u"xmlnstbl",   u"themedata",    u"filetbl",  u"revtbl",
    u"latentstyles", u"datastore", u"colorschememapping"};

bool isHiddenDestination(std::u16string_view word) {
  for (const auto d : kHiddenDestinations)
    if (d == word) return true;
  return false;
}

// Words that stand for one character.
char16_t characterOfWord(std::u16string_view word) {
  static const std::map<std::u16string_view, char16_t> words = {
      {u"tab", u'\t'},         {u"emdash", u'\u2014'},    {u"endash", u'\u2013'},
      {u"emspace", u'\u2003'}, {u"enspace", u'\u2002'},   {u"qmspace", u'\u2005'},
      {u"bullet", u'\u2022'},  {u"lquote", u'\u2018'},    {u"rquote", u'\u2019'},
      {u"ldblquote", u'\u201c'}, {u"rdblquote", u'\u201d'}};
  const auto it = words.find(word);
  // 0 can mean "not a character word" because no word in the map stands for character 0.
  return it == words.end() ? 0 : it->second;
}


// Settings a group inherits when it opens and drops when it closes. uc starts at RTF's default of
// 1. A font of -1 means none chosen yet; readFonts stores no entry for it, so textCodePage falls
// back to the document's code page.
struct GroupState {
  int uc = 1;
  bool asianMode = false;
  int westernFont = -1;
  int asianFont = -1;
};

// Parts an RTF text into text and codes.
class Scanner {
 public:
  explicit Scanner(BStrView rtf) : rtf_(rtf) {}

  // Works once per Scanner, since it uses up i_ and gives pieces_ away. At most one of text_ and
  // code_ is pending at a time, because addText flushes the code and addCode the text, so the two
  // final flushes cannot swap pieces.
  std::vector<RtfPiece> scan() {
    while (i_ < rtf_.size()) step();
    flushText();
    flushCode();
    return std::move(pieces_);
  }

 private:
  struct Word {
    // A view into the scanned text, valid only as long as that text is.
    std::u16string_view name;
    // Tells "\b" from "\b0", which both leave parameter at 0.
    bool hasParameter = false;
    long parameter = 0;
    std::size_t end = 0;  // after the word and its delimiting blank
  };

  Word wordAt(std::size_t at) const {  // at: the backslash
    Word w;
    std::size_t j = at + 1;
    while (j < rtf_.size() && isLetter(rtf_[j])) ++j;
    w.name = rtf_.substr(at + 1, j - at - 1);
    std::size_t digits = j;
    // The minus is only looked past here. It joins the word if digits follow: "\f-12 x" gives f,
    // -12 and an end at the x, while in "\b-x" the word ends before the minus, which is then read
    // as text.
    if (digits < rtf_.size() && rtf_[digits] == u'-') ++digits;
    std::size_t k = digits;
    while (k < rtf_.size() && isDigit(rtf_[k]) && k - digits < 10) ++k;
    if (k > digits) {
      w.hasParameter = true;
      for (std::size_t d = digits; d < k; ++d) w.parameter = w.parameter * 10 + (rtf_[d] - u'0');
      if (digits > j) w.parameter = -w.parameter;
      j = k;
    }
    // One blank after a word belongs to the word; a second one is text.
    if (j < rtf_.size() && rtf_[j] == u' ') ++j;
    w.end = j;
    return w;
  }

  // The end of the group opened at `at`, past its "}" (or the end of the text).
  std::size_t groupEnd(std::size_t at) const {
    int depth = 0;
    std::size_t j = at;
    while (j < rtf_.size()) {
      const char16_t c = rtf_[j];
      // Escapes are stepped over whole, so the brace in "\}" or "\{" does not change the depth.
      // Words go through wordAt to end exactly where step() would end them.
      if (c == u'\\' && j + 1 < rtf_.size()) {
        if (isLetter(rtf_[j + 1])) {
          j = wordAt(j).end;
          continue;
        }
        j += 2;
        continue;
      }
      ++j;
      if (c == u'{') ++depth;
      if (c == u'}' && --depth == 0) return j;
    }
    return j;
  }

  // The font table's code pages, read from the group at [from, to).
  void readFonts(std::size_t from, std::size_t to) {
    // The font that the following words describe; the words are ignored until the first \fN sets
    // it.
    int font = -1;
    for (std::size_t j = from; j < to;) {
      if (rtf_[j] == u'\\' && j + 1 < to && isLetter(rtf_[j + 1])) {
        const Word w = wordAt(j);
        if (w.name == u"f" && w.hasParameter) font = static_cast<int>(w.parameter);
        if (font >= 0 && w.name == u"fcharset" && !codePages_.contains(font))
          codePages_[font] = platform::codePageOfCharset(static_cast<int>(w.parameter));
        // An explicit \cpg replaces what \fcharset gave, and the contains check above keeps a
        // later \fcharset from undoing it, so the order of the two words does not matter.
        if (font >= 0 && w.name == u"cpg") codePages_[font] = static_cast<std::uint32_t>(w.parameter);
        j = w.end;
      } else {
        ++j;
      }
    }
  }

  std::uint32_t textCodePage() const {
    const GroupState& g = state();
    // In Asian mode the bytes belong to the Asian font: after "\f1\dbch\f2" font 2's code page
    // decodes them, and after a following \loch font 1's does. A font without an entry, or with
    // code page 0, falls through to the \ansicpg page.
    const int font = g.asianMode ? g.asianFont : g.westernFont;
    if (const auto it = codePages_.find(font); it != codePages_.end() && it->second != 0)
      return it->second;
    return ansiCodePage_;
  }

  GroupState& state() { return groups_.back(); }
  const GroupState& state() const { return groups_.back(); }

  void addCode(RtfPieceKind kind, BStrView rtf) {
    flushText();
    // Words lengthen whatever code is pending, so "{\b\i " becomes a single Open piece. A brace
    // always starts a new piece, which keeps each Open and Close separate.
    if (kind != RtfPieceKind::Words || !haveCode_) {
      flushCode();
      code_ = RtfPiece{kind, BStr()};
      haveCode_ = true;
    }
    code_.text.append(rtf);
  }
  void addText(char16_t c) {
    flushCode();
    // A segment's text is XML's: characters it cannot hold are written as U+FFFD.
    const bool xmlCharacter = c >= 0x20 ? c < 0xFFFE : c == u'\t' || c == u'\r' || c == u'\n';
    text_.push_back(xmlCharacter ? c : u'\uFFFD');
  }
  void flushText() {
    if (!text_.empty()) pieces_.push_back(RtfPiece{RtfPieceKind::Text, std::move(text_)});
    // A moved-from string has no promised content, so it is emptied before new text is added.
    text_.clear();
  }
  void flushCode() {
    if (haveCode_) pieces_.push_back(std::move(code_));
    haveCode_ = false;
  }

  // Skips the fallback of a \uN: uc characters, a \'hh or a word counting as one.
  std::size_t skipFallback(std::size_t j) const {
    for (int n = state().uc; n > 0 && j < rtf_.size(); --n) {
      // A brace ends the fallback early; skipping it would put groups_ out of step with the text.
      if (rtf_[j] == u'{' || rtf_[j] == u'}') break;
      if (rtf_[j] == u'\\' && j + 1 < rtf_.size()) {
        if (rtf_[j + 1] == u'\'') j = std::min(rtf_.size(), j + 4);
        else if (isLetter(rtf_[j + 1])) j = wordAt(j).end;
        else j += 2;
      } else {
        ++j;
      }
    }
    return j;
  }

  void step() {
    const char16_t c = rtf_[i_];
    if (c == u'{') {
      if (i_ + 1 < rtf_.size() && rtf_[i_ + 1] == u'\\') {
        const bool starred = i_ + 2 < rtf_.size() && rtf_[i_ + 2] == u'*';
        const bool hidden = starred || (i_ + 2 < rtf_.size() && isLetter(rtf_[i_ + 2]) &&
                                        isHiddenDestination(wordAt(i_ + 1).name));
        if (hidden) {
          // The whole group, closing brace included, becomes one code, so no state is pushed for
          // it and nothing inside reaches track().
          const std::size_t end = groupEnd(i_);
          // The fonts must be read now, since the table is skipped whole and later \'hh bytes need
          // its code pages.
          if (!starred && wordAt(i_ + 1).name == u"fonttbl") readFonts(i_, end);
          addCode(RtfPieceKind::Words, rtf_.substr(i_, end - i_));
          i_ = end;
          return;
        }
      }
      // The new group starts with a copy of the current settings, so changes inside it end at its
      // closing brace.
      groups_.push_back(state());
      addCode(RtfPieceKind::Open, u"{");
      ++i_;
      return;
    }
    if (c == u'}') {
      // The outermost state stays even when there are too many closing braces, because state()
      // needs an entry to return.
      if (groups_.size() > 1) groups_.pop_back();
      addCode(RtfPieceKind::Close, u"}");
      ++i_;
      return;
    }
    if (c != u'\\') {
      // Raw line breaks count as text here too; withOuterBreaksAsCode later turns the outer ones
      // into code.
      addText(c);
      ++i_;
      return;
    }
    if (i_ + 1 >= rtf_.size()) {
      addCode(RtfPieceKind::Words, u"\\");
      ++i_;
      return;
    }
    const char16_t next = rtf_[i_ + 1];
    if (next == u'\'') {
      // Neighbouring \'hh bytes are gathered before decoding because one character may take
      // several: in code page 932, "\'82\'a0" is one Japanese character, not two.
      std::string bytes;
      std::size_t j = i_;
      while (j + 3 < rtf_.size() + 0 && j + 1 < rtf_.size() && rtf_[j] == u'\\' && rtf_[j + 1] == u'\'') {
        const int high = hexValue(j + 2 < rtf_.size() ? rtf_[j + 2] : u'x');
        const int low = hexValue(j + 3 < rtf_.size() ? rtf_[j + 3] : u'x');
        if (high < 0 || low < 0) break;
        bytes.push_back(static_cast<char>(high * 16 + low));
        j += 4;
      }
      if (bytes.empty()) {  // a broken \' is a code of its own
        const std::size_t end = std::min(rtf_.size(), i_ + 2);
        addCode(RtfPieceKind::Words, rtf_.substr(i_, end - i_));
        i_ = end;
        return;
      }
      const std::uint32_t page = textCodePage();
      BStr decoded;
      if (page != 0 && machineCodePages().supports(page)) {
        // Memories are written by several threads; the converter is not known to be safe for
        // that, so they take turns.
        static std::mutex converting;
        const std::lock_guard lock(converting);
        decoded = machineCodePages().decode(page, bytes);
      } else {
        // Without a usable code page each byte becomes the character of the same number, so \'e9
        // gives U+00E9. The unsigned cast keeps bytes from 0x80 up from turning negative.
        for (const char b : bytes) decoded.push_back(static_cast<char16_t>(static_cast<unsigned char>(b)));
      }
      for (const char16_t d : decoded) addText(d);
      i_ = j;
      return;
    }
    if (next == u'\\' || next == u'{' || next == u'}') {
      addText(next);
      i_ += 2;
      return;
    }
    if (next == u'~' || next == u'_' || next == u'-') {
      addText(next == u'~' ? u'\u00a0' : next == u'_' ? u'\u2011' : u'\u00ad');
      i_ += 2;
      return;
    }
    if (!isLetter(next)) {
      // Any other symbol, such as a backslash before a line break, is kept as a two-character
      // code.
      addCode(RtfPieceKind::Words, rtf_.substr(i_, 2));
      i_ += 2;
      return;
    }
    const Word w = wordAt(i_);
    if (w.name == u"u" && w.hasParameter) {
      addText(static_cast<char16_t>(w.parameter < 0 ? w.parameter + 65536 : w.parameter));
      // The fallback is dropped, not kept as text; appendUnicodeWord writes a new one on the way
      // back.
      i_ = skipFallback(w.end);
      return;
    }
    if (const char16_t shown = characterOfWord(w.name); shown != 0 && !w.hasParameter) {
      addText(shown);
      i_ = w.end;
      return;
    }
    // \bin data is not skipped: a segment's RTF holds none, and the codes written for it are
    // read back the same way.
    track(w);
    addCode(RtfPieceKind::Words, rtf_.substr(i_, w.end - i_));
    i_ = w.end;
  }

  void track(const Word& w) {
    GroupState& g = state();
    const int parameter = static_cast<int>(w.parameter);
    // follow() applies the same limit of 0 to 9, so both directions count the same fallback.
    if (w.name == u"uc" && w.hasParameter && w.parameter >= 0 && w.parameter < 10) g.uc = parameter;
    else if (w.name == u"ansicpg" && w.hasParameter) ansiCodePage_ = static_cast<std::uint32_t>(w.parameter);
    else if (w.name == u"dbch") g.asianMode = true;
    else if (w.name == u"loch" || w.name == u"hich" || w.name == u"plain") g.asianMode = false;
    else if ((w.name == u"f" || w.name == u"af") && w.hasParameter) {
      // \f sets the font of the current mode only, so a run can hold a Western and an Asian font
      // at once.
      if (g.asianMode) g.asianFont = parameter;
      else g.westernFont = parameter;
    }
  }

  static int hexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
  }

  BStrView rtf_;
  std::size_t i_ = 0;
  // Never empty: the first entry is the state outside all groups.
  std::vector<GroupState> groups_{GroupState{}};
  std::map<int, std::uint32_t> codePages_;
  // 0 until \ansicpg is read.
  std::uint32_t ansiCodePage_ = 0;
  std::vector<RtfPiece> pieces_;
  BStr text_;
  RtfPiece code_{RtfPieceKind::Words, BStr()};
  bool haveCode_ = false;
};

// Line breaks before the first character and after the last are how the RTF was laid out, not
// text of the segment: they join the codes around them. Codes side by side become one.
std::vector<RtfPiece> withOuterBreaksAsCode(std::vector<RtfPiece> pieces) {
  auto isBreak = [](char16_t c) { return c == u'\r' || c == u'\n'; };
  auto first = std::find_if(pieces.begin(), pieces.end(), [](const RtfPiece& p) { return p.kind == RtfPieceKind::Text; });
  if (first != pieces.end()) {
    std::size_t n = 0;
    while (n < first->text.size() && isBreak(first->text[n])) ++n;
    if (n > 0) {
      BStr breaks = first->text.substr(0, n);
      first->text.erase(0, n);
      // insert may move the vector's storage, so the old iterator is replaced and the second
      // search starts afresh.
      first = pieces.insert(first, RtfPiece{RtfPieceKind::Words, std::move(breaks)});
    }
  }
  auto last = std::find_if(pieces.rbegin(), pieces.rend(), [](const RtfPiece& p) { return p.kind == RtfPieceKind::Text; });
  if (last != pieces.rend()) {
    std::size_t n = last->text.size();
    while (n > 0 && isBreak(last->text[n - 1])) --n;
    if (n < last->text.size()) {
      BStr breaks = last->text.substr(n);
      last->text.resize(n);
      // base() points just past the last text piece, which puts the breaks directly behind it.
      pieces.insert(last.base(), RtfPiece{RtfPieceKind::Words, std::move(breaks)});
    }
  }
  std::vector<RtfPiece> merged;
  for (RtfPiece& piece : pieces) {
    // Text that was only line breaks is now empty. Dropping it first lets the words on both sides
    // meet and join.
    if (piece.kind == RtfPieceKind::Text && piece.text.empty()) continue;
    if (piece.kind == RtfPieceKind::Words && !merged.empty() && merged.back().kind == RtfPieceKind::Words)
      merged.back().text += piece.text;
    else
      merged.push_back(std::move(piece));
  }
  return merged;
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool isHiddenDestination(std::string_view word) {
  // The longest listed word has 18 letters, so longer ones are turned away before a wide copy is
  // made.
  if (word.size() > 20) return false;
  std::u16string wide(word.begin(), word.end());
  return isHiddenDestination(std::u16string_view(wide));
}

}  // namespace

std::vector<RtfPiece> rtfPieces(BStrView rtf) { return withOuterBreaksAsCode(Scanner(rtf).scan()); }

bool RtfCodeFollower::follow(std::string_view code) {
  bool shows = false;
  int& hidden = hidden_;
  openWord_ = false;
  for (std::size_t j = 0; j < code.size(); ++j) {
    const char c = code[j];
    openWord_ = false;
    if (c == '{') {
      stack_.push_back(stack_.back());
      // Inside a hidden group every nested brace is counted, so that hidden_ returns to 0 only at
      // the brace closing the outermost one.
      if (hidden > 0 || code.substr(j + 1, 2) == "\\*") {
        ++hidden;
      } else if (j + 1 < code.size() && code[j + 1] == '\\') {
        std::size_t k = j + 2;
        while (k < code.size() && isAsciiLetter(code[k])) ++k;
        if (isHiddenDestination(code.substr(j + 2, k - j - 2))) ++hidden;
      }
    } else if (c == '}') {
      if (stack_.size() > 1) stack_.pop_back();
      if (hidden > 0) --hidden;
    } else if (c == '\\' && j + 1 < code.size()) {
      if (!isAsciiLetter(code[j + 1])) {
        // A backslash before a raw line break is RTF's paragraph symbol, so it shows a break just
        // as \par does.
        if (hidden == 0 && (code[j + 1] == '\r' || code[j + 1] == '\n')) shows = true;
        if (hidden == 0 && std::string_view("'~_-\\{}").find(code[j + 1]) != std::string_view::npos)
          textInCode_ = true;
        ++j;
        continue;
      }
      std::size_t k = j + 1;
      while (k < code.size() && isAsciiLetter(code[k])) ++k;
      const std::string_view name = code.substr(j + 1, k - j - 1);
      std::size_t digits = k;
      if (digits < code.size() && code[digits] == '-') ++digits;
      std::size_t end = digits;
      long parameter = 0;
      while (end < code.size() && isAsciiDigit(code[end]) && end - digits < 10)
        parameter = parameter * 10 + (code[end++] - '0');
      // A minus without digits is no parameter; going back to k leaves it to be read as a
      // character.
      if (end == digits) end = k;
      // As the scanner takes it: \uc0 to \uc9, others ignored.
      if (name == "uc" && end > k && digits == k && parameter < 10) stack_.back() = static_cast<int>(parameter);
      if (hidden == 0 && ((name == "u" && end > k) ||
                          (end == k && characterOfWord(std::u16string(name.begin(), name.end())) != 0)))
        textInCode_ = true;
      if (hidden == 0 && (name == "par" || name == "line" || name == "page" || name == "row" ||
                          name == "sect" || name == "cell"))
        shows = true;
      if (end < code.size() && code[end] == ' ') {
        j = end;
      } else {
        // The loop's ++j then lands on the first character after the word. The word stays open
        // only if the code ends with it: "\b" does, "\b " does not.
        j = end - 1;
        openWord_ = end == code.size();
      }
    } else if (hidden == 0) {
      if (c == '\r' || c == '\n') breakInCode_ = true;
      else textInCode_ = true;
    }
  }
  return shows;
}

namespace {

// The code point of the UTF-8 sequence at text[j], and its length; U+FFFD for a broken one.
std::pair<char32_t, std::size_t> codePointAt(std::string_view text, std::size_t j) {
  const auto lead = static_cast<unsigned char>(text[j]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // Callers handle ASCII themselves, so length 1 here means a stray continuation byte. A broken
  // sequence uses up one byte only, and reading resumes at the next.
  if (length == 1 || j + length > text.size()) return {0xFFFD, 1};
  // The mask keeps the lead byte's own bits, 0x0F for three bytes: E2 80 94 gives 2, then 128,
  // then 8212, U+2014.
  char32_t cp = lead & (0x3F >> (length - 1));
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[j + k]);
    if ((next & 0xC0) != 0x80) return {0xFFFD, 1};
    cp = (cp << 6) | (next & 0x3F);
  }
  return {cp, length};
}

void appendUnicodeWord(std::string& out, char16_t unit, int uc) {
  out += "\\u";
  out += std::to_string(unit < 0x8000 ? static_cast<int>(unit) : static_cast<int>(unit) - 65536);
  out.append(static_cast<std::size_t>(uc), '?');
}

}  // namespace

void appendRtfText(std::string& out, std::string_view text, RtfCodeFollower& codes) {
  // The text may follow a code such as "\b" that has no delimiter yet.
  bool open = codes.openWord();
  const int uc = codes.uc();
  for (std::size_t j = 0; j < text.size();) {
    const char c = text[j];
    if (c == '{' || c == '}') {
      out += '\\';
      out += c;
      open = false;
    } else if (c == '\t') {
      out += "\\tab";
      open = true;
    } else if (c == '\r' || c == '\n') {
      out += c;  // RTF ignores raw line breaks, but they delimit no word
    } else if (c >= 0x20 && c < 0x7F && c != '\\') {
      // After an open "\b", the text "0" would read as "\b0", a letter would make another word,
      // and a blank would be swallowed as the delimiter. The added blank takes that role.
      if (open && (isAsciiLetter(c) || isAsciiDigit(c) || c == '-' || c == ' ')) out += ' ';
      out += c;
      open = false;
    } else {
      // A backslash too, as \u92: "\\" would turn into a word when "\par" is taken out after it.
      const auto [cp, length] = c == '\\' || static_cast<unsigned char>(c) < 0x80
                                    ? std::pair<char32_t, std::size_t>{static_cast<char32_t>(c), 1}
                                    : codePointAt(text, j);
      if (cp > 0xFFFF) {
        appendUnicodeWord(out, static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)), uc);
        appendUnicodeWord(out, static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)), uc);
      } else {
        appendUnicodeWord(out, static_cast<char16_t>(cp), uc);
      }
      // Without a fallback the word ends in its number, which a following digit would lengthen.
      open = uc == 0;
      j += length;
      continue;
    }
    ++j;
  }
  // Lets another appendRtfText call continue correctly when no code comes between.
  codes.wrote(open);
}

}  // namespace zeltapj::peers::lexaro
