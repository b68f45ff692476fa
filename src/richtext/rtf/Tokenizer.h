// Tokenizer: splits RTF text into groups, control words, control symbols, hex bytes and text.
#pragma once

#include "automation/BStr.h"
#include "richtext/rtf/UnitScan.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace zeltapj::richtext::rtf {

enum class TokenKind : std::uint8_t {
  End,            // no more input
  GroupOpen,      // {
  GroupClose,     // }
  ControlWord,    // \name or \nameN; name in `text`
  ControlSymbol,  // \ followed by one non-letter, in `symbol`; \ + CR or LF gives '\n'
  HexByte,        // \'hh, in `byte`
  Text,           // a run of literal characters, in `text`
  Binary,         // the data of \binN, in `text`; it carries no RTF syntax
};

struct Token {
  TokenKind kind = TokenKind::End;
  automation::BStrView text;
  bool hasParameter = false;
  std::int32_t parameter = 0;  // saturated to the 32-bit range
  char16_t symbol = 0;
  std::uint8_t byte = 0;
};

// Knows only RTF's lexical rules: what the words mean is the reader's business. \bin is the one
// word with a lexical effect (the bytes after it are data), so it is resolved here. Raw CR and
// LF outside \bin data are not text in RTF and never appear in a Text token. Malformed input
// (a lone backslash, \' without two hex digits, endless digits) yields what can be recovered
// and never stops the scan.
class Tokenizer {
 public:
  explicit Tokenizer(automation::BStrView input) : input_(input) {}

  [[nodiscard]] Token next();
  [[nodiscard]] std::size_t position() const { return pos_; }

 private:
  [[nodiscard]] Token controlWord();
  [[nodiscard]] Token text();

  automation::BStrView input_;
  std::size_t pos_ = 0;
};

// Defined here, so that the reader's loop takes tokens without a call each.
namespace tokenizer_detail {

inline bool isLetter(char16_t c) { return static_cast<char16_t>((c | 0x20) - u'a') < 26; }
inline bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

inline int hexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

inline Token tokenOf(TokenKind kind) {
  Token t;
  t.kind = kind;
  return t;
}

}  // namespace tokenizer_detail

inline Token Tokenizer::next() {
  using namespace tokenizer_detail;
  while (pos_ < input_.size()) {
    const char16_t c = input_[pos_];
    if (c == u'\r' || c == u'\n') {
      ++pos_;
      continue;
    }
    if (c == u'{') {
      ++pos_;
      return tokenOf(TokenKind::GroupOpen);
    }
    if (c == u'}') {
      ++pos_;
      return tokenOf(TokenKind::GroupClose);
    }
    if (c != u'\\') return text();

    if (pos_ + 1 >= input_.size()) {  // a backslash that ends the input means nothing
      pos_ = input_.size();
      break;
    }
    const char16_t s = input_[pos_ + 1];
    if (isLetter(s)) return controlWord();
    if (s == u'\'') {
      const int high = pos_ + 2 < input_.size() ? hexValue(input_[pos_ + 2]) : -1;
      const int low = pos_ + 3 < input_.size() ? hexValue(input_[pos_ + 3]) : -1;
      if (high >= 0 && low >= 0) {
        pos_ += 4;
        Token t = tokenOf(TokenKind::HexByte);
        t.byte = static_cast<std::uint8_t>(high * 16 + low);
        return t;
      }
      pos_ += 2;  // bad hex: drop the escape, keep what follows as ordinary input
      continue;
    }
    pos_ += 2;
    Token t = tokenOf(TokenKind::ControlSymbol);
    t.symbol = (s == u'\r' || s == u'\n') ? u'\n' : s;
    return t;
  }
  return tokenOf(TokenKind::End);
}

inline Token Tokenizer::controlWord() {
  using namespace tokenizer_detail;
  const std::size_t nameStart = pos_ + 1;
  std::size_t p = nameStart;
  const char16_t* units = input_.data();
  const std::size_t size = input_.size();
  while (p < size && isLetter(units[p])) ++p;
  Token t = tokenOf(TokenKind::ControlWord);
  t.text = input_.substr(nameStart, p - nameStart);

  bool negative = false;
  if (p < input_.size() && input_[p] == u'-' && p + 1 < input_.size() && isDigit(input_[p + 1])) {
    negative = true;
    ++p;
  }
  if (p < input_.size() && isDigit(input_[p])) {
    // Every digit is consumed however many there are, so a huge number cannot leave digits
    // behind as text; the value saturates.
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    while (p < input_.size() && isDigit(input_[p])) {
      if (value <= limit) value = value * 10 + (input_[p] - u'0');
      ++p;
    }
    if (value > limit) value = limit + (negative ? 1 : 0);
    t.hasParameter = true;
    t.parameter = static_cast<std::int32_t>(negative ? -value : value);
  }
  if (p < input_.size() && input_[p] == u' ') ++p;  // the delimiting space belongs to the word
  pos_ = p;

  if (t.text.size() == 3 && t.text[0] == u'b' && t.text[1] == u'i' && t.text[2] == u'n') {
    const std::size_t length = t.hasParameter && t.parameter > 0 ? static_cast<std::size_t>(t.parameter) : 0;
    const std::size_t available = input_.size() - pos_;
    Token data = tokenOf(TokenKind::Binary);
    data.text = input_.substr(pos_, length < available ? length : available);
    pos_ += data.text.size();
    return data;
  }
  return t;
}

inline Token Tokenizer::text() {
  using namespace tokenizer_detail;
  const std::size_t start = pos_;
  const char16_t* units = input_.data();
  const std::size_t size = input_.size();
  pos_ += literalLength(units + pos_, size - pos_);
  Token t = tokenOf(TokenKind::Text);
  t.text = input_.substr(start, pos_ - start);
  return t;
}

}  // namespace zeltapj::richtext::rtf
