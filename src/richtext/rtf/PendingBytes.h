// PendingBytes: 8-bit text collected until it can be decoded in one piece in its code page.
#pragma once

#include "automation/BStr.h"
#include "platform/CodePages.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace zeltapj::richtext::rtf {

// A double-byte character arrives as two \'hh escapes (or an escape and a literal trail byte),
// so bytes are held back until something other than text ends the run and are then decoded
// together. Code page 0, or one the converter does not know, takes bytes as Latin-1, so that
// no byte is lost and none is silently read as another character than its own value.
class PendingBytes {
 public:
  // Bytes of one piece share one code page: the caller decodes before the page changes.
  void add(std::uint8_t byte, std::uint32_t codePage);
  [[nodiscard]] bool empty() const { return bytes_.empty(); }
  // Whether the bytes end in the first byte of a double-byte character, so that a following
  // ASCII character is its second byte.
  [[nodiscard]] bool awaitsTrailByte() const { return awaitsTrail_; }
  // Decodes and appends the bytes to `out`, and forgets them.
  void decodeInto(automation::BStr& out, const platform::CodePages& codePages);

 private:
  // The characters of a single-byte code page's bytes, looked up once each: such a page
  // decodes byte by byte, and most 8-bit text is a byte or two between ASCII.
  struct ByteCharacters {
    std::array<char16_t, 256> characters{};
    std::array<bool, 256> known{};
  };
  [[nodiscard]] char16_t characterOf(std::uint8_t byte, const platform::CodePages& codePages);
  // Decodes a double-byte page's bytes character by character from the characters met
  // before; false, with nothing appended, when one of them does not decode to one character
  // on its own (the bytes then decode in one piece).
  [[nodiscard]] bool decodeKnownCharacters(automation::BStr& out, const platform::CodePages& codePages);

  std::string bytes_;
  std::uint32_t codePage_ = 0;
  bool awaitsTrail_ = false;
  std::unordered_map<std::uint32_t, ByteCharacters> singleByte_;
  // The character of each byte or byte pair of a double-byte page decoded so far, by page and
  // bytes; 0 for one that does not decode to one character on its own.
  std::unordered_map<std::uint64_t, char16_t> doubleByte_;
};

}  // namespace zeltapj::richtext::rtf
