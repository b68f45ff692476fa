// TmxSegment: the RTF scanner that parts text from codes, the markup it writes, and the RTF
// rebuilt from a segment's pieces.
#include "lexaro/TmxSegment.h"

#include "lexaro/PlainText.h"
#include "platform/CodePages.h"
#include "richtext/rtf/Rtf.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace zeltapj::peers::lexaro {
namespace {

using automation::BStr;
using automation::BStrView;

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
  return it == words.end() ? 0 : it->second;
}

enum class PieceKind { Text, Open, Close, Words };
struct Piece {
  PieceKind kind;
  BStr text;  // characters for Text, RTF for the codes
};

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

  std::vector<Piece> scan() {
    while (i_ < rtf_.size()) step();
    flushText();
    flushCode();
    return std::move(pieces_);
  }

 private:
  struct Word {
    std::u16string_view name;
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
    if (digits < rtf_.size() && rtf_[digits] == u'-') ++digits;
    std::size_t k = digits;
    while (k < rtf_.size() && isDigit(rtf_[k]) && k - digits < 10) ++k;
    if (k > digits) {
      w.hasParameter = true;
      for (std::size_t d = digits; d < k; ++d) w.parameter = w.parameter * 10 + (rtf_[d] - u'0');
      if (digits > j) w.parameter = -w.parameter;
      j = k;
    }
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
    int font = -1;
    for (std::size_t j = from; j < to;) {
      if (rtf_[j] == u'\\' && j + 1 < to && isLetter(rtf_[j + 1])) {
        const Word w = wordAt(j);
        if (w.name == u"f" && w.hasParameter) font = static_cast<int>(w.parameter);
        if (font >= 0 && w.name == u"fcharset" && !codePages_.contains(font))
          codePages_[font] = platform::codePageOfCharset(static_cast<int>(w.parameter));
        if (font >= 0 && w.name == u"cpg") codePages_[font] = static_cast<std::uint32_t>(w.parameter);
        j = w.end;
      } else {
        ++j;
      }
    }
  }

  std::uint32_t textCodePage() const {
    const GroupState& g = state();
    const int font = g.asianMode ? g.asianFont : g.westernFont;
    if (const auto it = codePages_.find(font); it != codePages_.end() && it->second != 0)
      return it->second;
    return ansiCodePage_;
  }

  GroupState& state() { return groups_.back(); }
  const GroupState& state() const { return groups_.back(); }

  void addCode(PieceKind kind, BStrView rtf) {
    flushText();
    if (kind != PieceKind::Words || !haveCode_) {
      flushCode();
      code_ = Piece{kind, BStr()};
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
    if (!text_.empty()) pieces_.push_back(Piece{PieceKind::Text, std::move(text_)});
    text_.clear();
  }
  void flushCode() {
    if (haveCode_) pieces_.push_back(std::move(code_));
    haveCode_ = false;
  }

  // Skips the fallback of a \uN: uc characters, a \'hh or a word counting as one.
  std::size_t skipFallback(std::size_t j) const {
    for (int n = state().uc; n > 0 && j < rtf_.size(); --n) {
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
          const std::size_t end = groupEnd(i_);
          if (!starred && wordAt(i_ + 1).name == u"fonttbl") readFonts(i_, end);
          addCode(PieceKind::Words, rtf_.substr(i_, end - i_));
          i_ = end;
          return;
        }
      }
      groups_.push_back(state());
      addCode(PieceKind::Open, u"{");
      ++i_;
      return;
    }
    if (c == u'}') {
      if (groups_.size() > 1) groups_.pop_back();
      addCode(PieceKind::Close, u"}");
      ++i_;
      return;
    }
    if (c != u'\\') {
      addText(c);
      ++i_;
      return;
    }
    if (i_ + 1 >= rtf_.size()) {
      addCode(PieceKind::Words, u"\\");
      ++i_;
      return;
    }
    const char16_t next = rtf_[i_ + 1];
    if (next == u'\'') {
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
        addCode(PieceKind::Words, rtf_.substr(i_, end - i_));
        i_ = end;
        return;
      }
      const std::uint32_t page = textCodePage();
      BStr decoded;
      if (page != 0 && lexaroCodePages().supports(page)) {
        // Memories are written by several threads; the converter is not known to be safe for
        // that, so they take turns.
        static std::mutex converting;
        const std::lock_guard lock(converting);
        decoded = lexaroCodePages().decode(page, bytes);
      } else {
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
      addCode(PieceKind::Words, rtf_.substr(i_, 2));
      i_ += 2;
      return;
    }
    const Word w = wordAt(i_);
    if (w.name == u"u" && w.hasParameter) {
      addText(static_cast<char16_t>(w.parameter < 0 ? w.parameter + 65536 : w.parameter));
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
    addCode(PieceKind::Words, rtf_.substr(i_, w.end - i_));
    i_ = w.end;
  }

  void track(const Word& w) {
    GroupState& g = state();
    const int parameter = static_cast<int>(w.parameter);
    if (w.name == u"uc" && w.hasParameter && w.parameter >= 0 && w.parameter < 10) g.uc = parameter;
    else if (w.name == u"ansicpg" && w.hasParameter) ansiCodePage_ = static_cast<std::uint32_t>(w.parameter);
    else if (w.name == u"dbch") g.asianMode = true;
    else if (w.name == u"loch" || w.name == u"hich" || w.name == u"plain") g.asianMode = false;
    else if ((w.name == u"f" || w.name == u"af") && w.hasParameter) {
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
  std::vector<GroupState> groups_{GroupState{}};
  std::map<int, std::uint32_t> codePages_;
  std::uint32_t ansiCodePage_ = 0;
  std::vector<Piece> pieces_;
  BStr text_;
  Piece code_{PieceKind::Words, BStr()};
  bool haveCode_ = false;
};

// Line breaks before the first character and after the last are how the RTF was laid out, not
// text of the segment: they join the codes around them. Codes side by side become one.
std::vector<Piece> withOuterBreaksAsCode(std::vector<Piece> pieces) {
  auto isBreak = [](char16_t c) { return c == u'\r' || c == u'\n'; };
  auto first = std::find_if(pieces.begin(), pieces.end(), [](const Piece& p) { return p.kind == PieceKind::Text; });
  if (first != pieces.end()) {
    std::size_t n = 0;
    while (n < first->text.size() && isBreak(first->text[n])) ++n;
    if (n > 0) {
      BStr breaks = first->text.substr(0, n);
      first->text.erase(0, n);
      first = pieces.insert(first, Piece{PieceKind::Words, std::move(breaks)});
    }
  }
  auto last = std::find_if(pieces.rbegin(), pieces.rend(), [](const Piece& p) { return p.kind == PieceKind::Text; });
  if (last != pieces.rend()) {
    std::size_t n = last->text.size();
    while (n > 0 && isBreak(last->text[n - 1])) --n;
    if (n < last->text.size()) {
      BStr breaks = last->text.substr(n);
      last->text.resize(n);
      pieces.insert(last.base(), Piece{PieceKind::Words, std::move(breaks)});
    }
  }
  std::vector<Piece> merged;
  for (Piece& piece : pieces) {
    if (piece.kind == PieceKind::Text && piece.text.empty()) continue;
    if (piece.kind == PieceKind::Words && !merged.empty() && merged.back().kind == PieceKind::Words)
      merged.back().text += piece.text;
    else
      merged.push_back(std::move(piece));
  }
  return merged;
}

void appendElement(std::string& out, std::string_view name, std::string_view attributes,
                   const BStr& content) {
  out += '<';
  out += name;
  out += attributes;
  if (content.empty()) {
    out += "/>";
    return;
  }
  out += '>';
  appendXmlEscaped(out, automation::toUtf8(content));
  out += "</";
  out += name;
  out += '>';
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool isHiddenDestination(std::string_view word) {
  if (word.size() > 20) return false;
  std::u16string wide(word.begin(), word.end());
  return isHiddenDestination(std::u16string_view(wide));
}

// Follows the codes of a rebuilt RTF text (UTF-8): the \uc in effect, whether the text so far
// ends in a word that a following letter or digit would lengthen, and whether a code shows a
// break.
class CodeFollower {
 public:
  // Returns whether the code shows a break (a paragraph, line, cell or section word).
  bool follow(std::string_view code) {
    bool shows = false;
    int& hidden = hidden_;
    openWord_ = false;
    for (std::size_t j = 0; j < code.size(); ++j) {
      const char c = code[j];
      openWord_ = false;
      if (c == '{') {
        stack_.push_back(stack_.back());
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

// The code point of the UTF-8 sequence at text[j], and its length; U+FFFD for a broken one.
std::pair<char32_t, std::size_t> codePointAt(std::string_view text, std::size_t j) {
  const auto lead = static_cast<unsigned char>(text[j]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1 || j + length > text.size()) return {0xFFFD, 1};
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

void appendRtfText(std::string& out, std::string_view text, CodeFollower& codes) {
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
      open = uc == 0;
      j += length;
      continue;
    }
    ++j;
  }
  codes.wrote(open);
}

}  // namespace

void appendXmlEscaped(std::string& out, std::string_view utf8, bool attribute) {
  for (std::size_t j = 0; j < utf8.size(); ++j) {
    const auto c = static_cast<unsigned char>(utf8[j]);
    switch (c) {
      case '&': out += "&amp;"; continue;
      case '<': out += "&lt;"; continue;
      case '>': out += "&gt;"; continue;
      case '\r': out += "&#xD;"; continue;
      default: break;
    }
    if (attribute && (c == '"' || c == '\n' || c == '\t')) {
      out += c == '"' ? "&quot;" : c == '\n' ? "&#xA;" : "&#x9;";
      continue;
    }
    if (c < 0x20 && c != '\t' && c != '\n') {
      out += "\xEF\xBF\xBD";
      continue;
    }
    // toUtf8 already turned unpaired surrogates into U+FFFD; U+FFFE and U+FFFF are not XML.
    if (c == 0xEF && j + 2 < utf8.size() && static_cast<unsigned char>(utf8[j + 1]) == 0xBF &&
        static_cast<unsigned char>(utf8[j + 2]) >= 0xBE) {
      out += "\xEF\xBF\xBD";
      j += 2;
      continue;
    }
    out += static_cast<char>(c);
  }
}

std::string segmentMarkup(BStrView rtfOrText) {
  std::string out;
  if (!richtext::rtf::isRtf(rtfOrText)) {
    appendXmlEscaped(out, automation::toUtf8(rtfOrText));
    return out;
  }
  const std::vector<Piece> pieces = withOuterBreaksAsCode(Scanner(rtfOrText).scan());
  // Pair each "{" with its "}"; unpaired ones are isolated.
  std::vector<int> partner(pieces.size(), -1);
  std::vector<std::size_t> open;
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    if (pieces[p].kind == PieceKind::Open) open.push_back(p);
    if (pieces[p].kind == PieceKind::Close && !open.empty()) {
      partner[p] = static_cast<int>(open.back());
      partner[open.back()] = static_cast<int>(p);
      open.pop_back();
    }
  }
  std::vector<int> id(pieces.size(), 0);
  int nextId = 1;
  int runId = 0;  // the formatting run waiting for its text to end
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    const Piece& piece = pieces[p];
    switch (piece.kind) {
      case PieceKind::Text:
        appendXmlEscaped(out, automation::toUtf8(piece.text));
        if (runId != 0) out += "<ept i=\"" + std::to_string(runId) + "\"/>";
        runId = 0;
        break;
      case PieceKind::Open:
        if (partner[p] < 0) {
          appendElement(out, "it", " pos=\"begin\"", piece.text);
        } else {
          id[p] = nextId++;
          appendElement(out, "bpt", " i=\"" + std::to_string(id[p]) + "\"", piece.text);
        }
        break;
      case PieceKind::Close:
        if (partner[p] < 0)
          appendElement(out, "it", " pos=\"end\"", piece.text);
        else
          appendElement(out, "ept", " i=\"" + std::to_string(id[static_cast<std::size_t>(partner[p])]) + "\"", piece.text);
        break;
      case PieceKind::Words:
        if (p + 1 < pieces.size() && pieces[p + 1].kind == PieceKind::Text) {
          runId = nextId++;
          appendElement(out, "bpt", " i=\"" + std::to_string(runId) + "\"", piece.text);
        } else {
          appendElement(out, "ph", "", piece.text);
        }
        break;
    }
  }
  return out;
}

SegmentTexts textsOfSegment(const std::vector<SegmentPiece>& pieces) {
  SegmentTexts texts;
  texts.rtf = !pieces.empty() && pieces.front().code && pieces.front().content.starts_with("{\\rtf");
  std::string unit;
  if (!texts.rtf) {
    for (const SegmentPiece& piece : pieces) unit += piece.content;
    texts.unit = automation::fromUtf8(unit);
    texts.shown = texts.unit;
    return texts;
  }
  std::string shown;
  CodeFollower codes;
  bool textBefore = false;   // text shown so far
  bool breakBetween = false;  // a raw line break in a code after it
  bool readAgain = false;
  for (const SegmentPiece& piece : pieces) {
    if (piece.code) {
      unit += piece.content;
      if (codes.follow(piece.content)) shown += ' ';
      if (codes.takeBreakInCode() && textBefore) breakBetween = true;
    } else {
      appendRtfText(unit, piece.content, codes);
      if (codes.hidden() || piece.content.empty()) continue;
      shown += piece.content;
      textBefore = true;
      readAgain = readAgain || breakBetween;  // such a break shows as a blank between texts
    }
  }
  // Raw line breaks show only in RTF whose paragraph words were taken out (PlainText).
  if (unit.find("\\par") != std::string::npos)
    std::erase_if(shown, [](char c) { return c == '\r' || c == '\n'; });
  texts.unit = automation::fromUtf8(unit);
  // Codes of another tool may hold text: then the RTF itself tells what is shown.
  texts.shown = readAgain || codes.textInCode() ? shownTextOfRtf(texts.unit) : automation::fromUtf8(shown);
  return texts;
}

BStr shownTextOfRtf(BStrView rtf) {
  BStr shown;
  CodeFollower codes;
  for (const Piece& piece : withOuterBreaksAsCode(Scanner(rtf).scan())) {
    if (piece.kind == PieceKind::Text) shown += piece.text;
    else if (codes.follow(automation::toUtf8(piece.text))) shown.push_back(u' ');
  }
  if (rtf.find(u"\\par") != BStrView::npos)
    std::erase_if(shown, [](char16_t c) { return c == u'\r' || c == u'\n'; });
  return automation::fromUtf8(automation::toUtf8(shown));  // unpaired surrogates as U+FFFD
}

}  // namespace zeltapj::peers::lexaro
