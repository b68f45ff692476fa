// Reading a bitmap's headers for a button face.
#include "powerpoint/ButtonFaceReader.h"

#include <cstdint>
#include <cstdlib>

namespace zeltapj::peers::powerpoint {

namespace {

// Checks that a byte string holds a whole uncompressed Windows bitmap and turns it into a
// ButtonFace with its size and colour depth. readButtonFace first makes sure the fixed headers are
// present, then reads their fields through littleEndian and last measures the pixel data.
// littleEndian checks no bounds, so the length test has to stay ahead of the first read.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  // Goes from the highest byte down, so the bytes 28 00 give 0x28, which is 40. The unsigned cast
  // keeps a byte above 0x7F from spreading its sign over the upper bits.
  for (std::size_t i = size; i-- > 0;) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

}  // namespace

std::optional<ButtonFace> readButtonFace(const std::string& pictureBytes) {
  constexpr std::size_t kFileHeader = 14;
  if (pictureBytes.size() < kFileHeader + 40 || pictureBytes.compare(0, 2, "BM") != 0) return std::nullopt;
  const std::uint32_t pixelOffset = littleEndian(pictureBytes, 10, 4);
  const std::uint32_t infoSize = littleEndian(pictureBytes, kFileHeader, 4);
  const auto width = static_cast<std::int32_t>(littleEndian(pictureBytes, kFileHeader + 4, 4));
  const auto height = static_cast<std::int32_t>(littleEndian(pictureBytes, kFileHeader + 8, 4));
  const std::uint32_t planes = littleEndian(pictureBytes, kFileHeader + 12, 2);
  const std::uint32_t bits = littleEndian(pictureBytes, kFileHeader + 14, 2);
  const std::uint32_t compression = littleEndian(pictureBytes, kFileHeader + 16, 4);
  if (infoSize < 40 || planes != 1 || compression != 0 || width <= 0 || width > 4096 || height == 0 ||
      std::abs(height) > 4096)
    return std::nullopt;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;
  // Rows are padded to whole 32-bit words; a negative height stores them top-down.
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
  // A 16 by 16 picture at 24 bits has rows of 48 bytes and so needs 768 bytes of pixels.
  const std::size_t pixelBytes = rowBytes * static_cast<std::size_t>(std::abs(height));
  // The offset is compared with the size before the subtraction, which is unsigned and would wrap.
  // Extra bytes after the last row are accepted.
  if (pixelOffset < kFileHeader + infoSize || pixelOffset > pictureBytes.size() ||
      pictureBytes.size() - pixelOffset < pixelBytes)
    return std::nullopt;
  return ButtonFace{pictureBytes, width, std::abs(height), static_cast<std::int32_t>(bits)};
}

}  // namespace zeltapj::peers::powerpoint
