// Tokenizer: splits RTF text into groups, control words, control symbols, hex bytes and text.
#pragma once

#include "automation/BStr.h"

#include <cstddef>
#include <cstdint>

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

}  // namespace zeltapj::richtext::rtf
