// CompoundFile: the header, the allocation table's sectors it lists and the directory chain.
#include "powerpoint/pptx/CompoundFile.h"

#include <cstdint>
#include <vector>

namespace zeltapj::peers::powerpoint::pptx {
namespace {

constexpr std::string_view kSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::size_t kHeaderSize = 512;
constexpr std::size_t kDirectoryEntrySize = 128;
// The allocation-table sectors the header lists itself; larger files chain more, which a
// directory near the start of a document never needs.
constexpr std::size_t kHeaderFatSectors = 109;

std::uint32_t le32(std::string_view bytes, std::size_t at) {
  if (at + 4 > bytes.size()) return kEndOfChain;
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

std::uint16_t le16(std::string_view bytes, std::size_t at) {
  if (at + 2 > bytes.size()) return 0;
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

bool namesEncryptionInfo(std::string_view entry) {
  static constexpr std::u16string_view kName = u"EncryptionInfo";
  if (le16(entry, 0x40) != (kName.size() + 1) * 2) return false;
  for (std::size_t i = 0; i < kName.size(); ++i)
    if (le16(entry, i * 2) != kName[i]) return false;
  return true;
}

}  // namespace

bool isCompoundFile(std::string_view bytes) { return bytes.substr(0, kSignature.size()) == kSignature; }

bool holdsEncryptedPackage(std::string_view bytes) {
  if (!isCompoundFile(bytes) || bytes.size() < kHeaderSize) return false;
  const std::uint16_t shift = le16(bytes, 0x1E);
  if (shift != 9 && shift != 12) return false;
  const std::size_t sectorSize = std::size_t{1} << shift;
  const std::size_t sectors = (bytes.size() - kHeaderSize + sectorSize - 1) / sectorSize;
  auto sectorAt = [&](std::uint32_t sector) { return kHeaderSize + static_cast<std::size_t>(sector) * sectorSize; };

  std::vector<std::uint32_t> fat;
  for (std::size_t i = 0; i < kHeaderFatSectors; ++i) {
    const std::uint32_t fatSector = le32(bytes, 0x4C + i * 4);
    if (fatSector >= sectors) continue;
    for (std::size_t at = sectorAt(fatSector); at < sectorAt(fatSector) + sectorSize; at += 4)
      fat.push_back(le32(bytes, at));
  }
  std::uint32_t sector = le32(bytes, 0x30);
  // A chain is never longer than the file has sectors: that bounds a loop in a damaged one.
  for (std::size_t steps = 0; sector < sectors && steps <= sectors; ++steps) {
    for (std::size_t at = sectorAt(sector); at + kDirectoryEntrySize <= std::min(sectorAt(sector) + sectorSize, bytes.size());
         at += kDirectoryEntrySize)
      if (namesEncryptionInfo(bytes.substr(at, kDirectoryEntrySize))) return true;
    sector = sector < fat.size() ? fat[sector] : kEndOfChain;
  }
  return false;
}

}  // namespace zeltapj::peers::powerpoint::pptx
