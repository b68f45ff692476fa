// PendingBytes: 8-bit text collected until it can be decoded in one piece in its code page.
#include "richtext/rtf/PendingBytes.h"

namespace zeltapj::richtext::rtf {

namespace {

bool isLeadByte(std::uint32_t codePage, std::uint8_t b) {
  switch (codePage) {
    case 932: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936:
    case 949:
    case 950: return b >= 0x81 && b <= 0xFE;
    case 1361: return (b >= 0x84 && b <= 0xD3) || (b >= 0xD8 && b <= 0xDE) || (b >= 0xE0 && b <= 0xF9);
    default: return false;
  }
}

// Pages where every byte is one character on its own (the Windows, DOS and Mac Roman pages);
// any other page is decoded a piece at a time.
bool isSingleBytePage(std::uint32_t codePage) {
  return (codePage >= 1250 && codePage <= 1258) || codePage == 874 || codePage == 437 || codePage == 850 ||
         codePage == 10000;
}

}  // namespace

char16_t PendingBytes::characterOf(std::uint8_t byte, const platform::CodePages& codePages) {
  ByteCharacters& page = singleByte_[codePage_];
  if (!page.known[byte]) {
    const automation::BStr decoded = codePages.decode(codePage_, std::string(1, static_cast<char>(byte)));
    page.characters[byte] = decoded.size() == 1 ? decoded[0] : u'\uFFFD';
    page.known[byte] = true;
  }
  return page.characters[byte];
}

void PendingBytes::add(std::uint8_t byte, std::uint32_t codePage) {
  codePage_ = codePage;
  awaitsTrail_ = !awaitsTrail_ && isLeadByte(codePage, byte);
  bytes_.push_back(static_cast<char>(byte));
}

void PendingBytes::decodeInto(automation::BStr& out, const platform::CodePages& codePages) {
  if (bytes_.empty()) return;
  if (isSingleBytePage(codePage_) && codePages.supports(codePage_)) {
    for (const char c : bytes_) out.push_back(characterOf(static_cast<std::uint8_t>(c), codePages));
  } else if (codePage_ != 0 && codePages.supports(codePage_)) {
    out += codePages.decode(codePage_, bytes_);
  } else {
    for (const char c : bytes_) out.push_back(static_cast<char16_t>(static_cast<std::uint8_t>(c)));
  }
  bytes_.clear();
  awaitsTrail_ = false;
}

}  // namespace zeltapj::richtext::rtf
