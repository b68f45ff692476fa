// PendingBytes: 8-bit text collected until it can be decoded in one piece in its code page.
#include "richtext/rtf/PendingBytes.h"

#include <string_view>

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

bool isDoubleBytePage(std::uint32_t codePage) {
  return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950 || codePage == 1361;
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

bool PendingBytes::decodeKnownCharacters(automation::BStr& out, const platform::CodePages& codePages) {
  const std::size_t start = out.size();
  for (std::size_t i = 0; i < bytes_.size();) {
    const std::size_t length = isLeadByte(codePage_, static_cast<std::uint8_t>(bytes_[i])) ? 2 : 1;
    if (i + length > bytes_.size()) break;
    std::uint64_t key = static_cast<std::uint64_t>(codePage_) << 32 | length << 16 | static_cast<std::uint8_t>(bytes_[i]);
    if (length == 2) key |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes_[i + 1])) << 8;
    auto [found, added] = doubleByte_.try_emplace(key, u'\0');
    if (added) {
      const automation::BStr decoded = codePages.decode(codePage_, std::string_view(bytes_).substr(i, length));
      if (decoded.size() == 1 && decoded[0] != u'\uFFFD') found->second = decoded[0];
    }
    if (found->second == 0) break;
    out.push_back(found->second);
    i += length;
    if (i == bytes_.size()) return true;
  }
  out.resize(start);
  return false;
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
    // Double-byte text comes a few characters at a time: most of them have been met before.
    const bool known = isDoubleBytePage(codePage_) && decodeKnownCharacters(out, codePages);
    if (!known) out += codePages.decode(codePage_, bytes_);
  } else {
    for (const char c : bytes_) out.push_back(static_cast<char16_t>(static_cast<std::uint8_t>(c)));
  }
  bytes_.clear();
  awaitsTrail_ = false;
}

}  // namespace zeltapj::richtext::rtf
