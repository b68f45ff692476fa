// FakeCodePages: 1252's upper half by table, Latin-1 and ASCII by value.
#include "platform/fakes/FakeCodePages.h"

#include "automation/Error.h"

#include <utility>

namespace zeltapj::platform::fakes {

namespace {

// Converts text for code pages 1252, 28591 and 20127. Both directions first refuse any other code
// page through requireKnown and then rest on decodeByte: decode applies it to each byte, while
// tryEncode searches the 256 byte values for one that decodes to the wanted character, so the two
// cannot disagree.
constexpr char16_t kHole = u'\uFFFD';
// 0x80..0x9F of code page 1252; the five unassigned bytes decode as U+FFFD.
constexpr char16_t k1252High[32] = {
    u'\u20AC', kHole,     u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', kHole,     u'\u017D', kHole,
    kHole,     u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', kHole,     u'\u017E', u'\u0178'};

char16_t decodeByte(std::uint32_t codePage, unsigned char byte) {
  if (byte < 0x80) return byte;
  if (codePage == 20127) return kHole;
  if (codePage == 1252 && byte < 0xA0) return k1252High[byte - 0x80];
  // Here the byte equals its code point: 0xE9 gives U+00E9 in 28591 and in 1252.
  return byte;
}

void requireKnown(const FakeCodePages& pages, std::uint32_t codePage) {
  if (!pages.supports(codePage)) {
    throw automation::Error(automation::errc::InvalidProcedureCall, u"Code page is not supported");
  }
}

}  // namespace

bool FakeCodePages::supports(std::uint32_t codePage) const {
  return codePage == 1252 || codePage == 28591 || codePage == 20127;
}

automation::BStr FakeCodePages::decode(std::uint32_t codePage, std::string_view bytes) const {
  requireKnown(*this, codePage);
  automation::BStr text;
  for (char byte : bytes) text += decodeByte(codePage, static_cast<unsigned char>(byte));
  return text;
}

bool FakeCodePages::tryEncode(std::uint32_t codePage, automation::BStrView text, std::string& bytes) const {
  requireKnown(*this, codePage);
  std::string encoded;
  for (char16_t c : text) {
    bool found = false;
    for (unsigned byte = 0; byte < 256 && !found; ++byte) {
      // kHole marks bytes without a character, so it never counts as a match; otherwise U+FFFD
      // would encode as 0x81 in 1252.
      if (decodeByte(codePage, static_cast<unsigned char>(byte)) == c && c != kHole) {
        encoded += static_cast<char>(byte);
        found = true;
      }
    }
    if (!found) return false;
  }
  // Assigned only once every character has a byte, so the caller's bytes stay unchanged when the
  // result is false.
  bytes = std::move(encoded);
  return true;
}

}  // namespace zeltapj::platform::fakes
