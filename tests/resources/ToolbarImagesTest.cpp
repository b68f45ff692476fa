// Tests of the toolbar images: a file for every image key of both toolbars, each a valid
// 16 x 16 PNG, and the style letters varying with the language.
#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zeltapj {
namespace {

namespace fs = std::filesystem;

const fs::path kImages = ZELTAPJ_TOOLBAR_IMAGES_DIR;

// The image keys the formatting toolbar's image list holds: each icon in four languages.
std::vector<std::string> formattingKeys() {
  std::vector<std::string> keys;
  for (const char* icon : {"Bold", "Emboss", "FormatPainter", "Help", "Italic", "Shadow", "ShowAll",
                           "SubSuper", "TextColour", "Underline"})
    for (const char* language : {"1033", "1031", "1034", "1036"})
      keys.push_back(std::string(icon) + language);
  return keys;
}

// The image keys of the translation-memory toolbar's buttons, left to right.
const std::vector<std::string> kTranslationMemoryKeys{
    "Open", "OpenGet", "Get", "Preview", "RestoreSource", "CopySource", "SetCloseNextOpenGet",
    "TranslateToFuzzy", "SetClose", "Close", "Concordance", "GetPreviousPlaceable",
    "GetCurrentPlaceable", "GetNextPlaceable", "GetPreviousTerm", "GetCurrentTerm",
    "GetNextTerm"};

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t bigEndian(const std::string& data, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | std::uint8_t(data[at + i]);
  return value;
}

// The decoded scan lines (each with its filter byte) of a 16 x 16 8-bit RGB or RGBA PNG, or
// nothing when the file is not one: the signature, IHDR first, every chunk's CRC, the image
// data inflating to exactly the rows' size with known filters, IEND last.
std::optional<std::vector<unsigned char>> decode16x16(const std::string& png) {
  static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
  if (png.compare(0, 8, kSignature) != 0) return std::nullopt;
  std::size_t at = 8;
  std::string idat;
  std::size_t bytesPerPixel = 0;
  bool first = true;
  while (at + 12 <= png.size()) {
    const std::uint32_t length = bigEndian(png, at);
    if (at + 12 + length > png.size()) return std::nullopt;
    const std::string type = png.substr(at + 4, 4);
    const std::string body = png.substr(at + 8, length);
    const std::string typeAndBody = png.substr(at + 4, 4 + length);
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typeAndBody.data()),
                           static_cast<uInt>(typeAndBody.size()));
    if (crc != bigEndian(png, at + 8 + length)) return std::nullopt;
    at += 12 + length;
    if (first != (type == "IHDR")) return std::nullopt;
    first = false;
    if (type == "IHDR") {
      if (length != 13 || bigEndian(body, 0) != 16 || bigEndian(body, 4) != 16 || body[8] != 8 ||
          body[10] != 0 || body[11] != 0 || body[12] != 0)
        return std::nullopt;
      if (body[9] != 2 && body[9] != 6) return std::nullopt;
      bytesPerPixel = body[9] == 2 ? 3 : 4;
    } else if (type == "IDAT") {
      idat += body;
    } else if (type == "IEND") {
      if (at != png.size()) return std::nullopt;
      const std::size_t rowSize = 1 + 16 * bytesPerPixel;
      std::vector<unsigned char> rows(16 * rowSize + 1);  // one spare byte shows extra data
      uLongf size = static_cast<uLongf>(rows.size());
      if (uncompress(rows.data(), &size, reinterpret_cast<const Bytef*>(idat.data()),
                     static_cast<uLong>(idat.size())) != Z_OK ||
          size != 16 * rowSize)
        return std::nullopt;
      rows.resize(size);
      for (std::size_t row = 0; row < 16; ++row)
        if (rows[row * rowSize] > 4) return std::nullopt;
      return rows;
    }
  }
  return std::nullopt;
}

TEST(ToolbarImages, EveryImageKeyHasAValid16x16PngAndNoFileIsAStray) {
  const std::array<std::pair<const char*, std::vector<std::string>>, 2> lists{{
      {"ImgPPIcons", formattingKeys()},
      {"imgLXIcons", kTranslationMemoryKeys},
  }};
  for (const auto& [list, keys] : lists) {
    std::set<std::string> expected;
    for (const std::string& key : keys) {
      expected.insert(key + ".png");
      const fs::path file = kImages / list / (key + ".png");
      EXPECT_TRUE(decode16x16(readFile(file))) << file;
    }
    std::set<std::string> present;
    for (const fs::directory_entry& entry : fs::directory_iterator(kImages / list))
      present.insert(entry.path().filename().string());
    EXPECT_EQ(present, expected) << list;
  }
}

TEST(ToolbarImages, StyleIconsShowTheLettersOfTheirLanguage) {
  const auto pixels = [](const std::string& key) {
    return decode16x16(readFile(kImages / "ImgPPIcons" / (key + ".png"))).value_or(
        std::vector<unsigned char>{});
  };
  // Same letter, same picture; another letter, another picture.
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const std::vector<Case> cases{
      {"Bold1033", "Bold1031", false},          {"Bold1031", "Bold1036", false},
      {"Italic1033", "Italic1036", true},       {"Italic1033", "Italic1031", false},
      {"Underline1033", "Underline1031", true}, {"Underline1033", "Underline1036", false},
      {"Shadow1033", "Shadow1031", true},       {"Shadow1033", "Shadow1036", false},
      {"Bold1033", "Italic1033", false},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(pixels(c.a).empty()) << c.a;
    EXPECT_EQ(pixels(c.a) == pixels(c.b), c.same) << c.a << " " << c.b;
  }
}

}  // namespace
}  // namespace zeltapj
