// ReaderState: the character properties and destination that each RTF group carries.
#pragma once

#include "richtext/rtf/Destinations.h"

#include <cstdint>
#include <optional>

namespace zeltapj::richtext::rtf {

// What our own Extension words carry for the text that follows: what no standard word says.
struct ExtensionProperties {
  std::optional<float> offset;         // exact baseline offset in percent
  std::optional<float> size;           // exact size in points
  std::optional<std::int32_t> colour;  // the full 32-bit colour when its high byte is used
  std::int32_t attribute3 = 0;
  std::int32_t attribute4 = 0;
  std::optional<bool> asianText;       // the flag when the font does not tell it

  friend bool operator==(const ExtensionProperties&, const ExtensionProperties&) = default;
};

// Character properties as RTF states them; the reader resolves them into a Format.
struct CharacterProperties {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool emboss = false;
  bool shadow = false;
  bool strike = false;
  enum class Script : std::uint8_t { None, Super, Sub } script = Script::None;
  std::int32_t baselineHalfPoints = 0;  // \up positive, \dn negative
  std::int32_t colourIndex = -1;        // -1: no \cf yet, the automatic colour
  std::int32_t halfPoints = 24;
  std::int32_t westernFont = -1;        // -1: the document's default font (\deff)
  std::int32_t asianFont = -1;
  bool doubleByte = false;              // \dbch is in effect (rather than \loch or \hich)
  ExtensionProperties extension;

  friend bool operator==(const CharacterProperties&, const CharacterProperties&) = default;
};

struct GroupState {
  CharacterProperties characters;
  Destination destination = Destination::Body;
  std::int32_t unicodeSkip = 1;  // \uc: fallback characters that follow each \u
};

}  // namespace zeltapj::richtext::rtf
