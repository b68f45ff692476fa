// SystemColours: the system colour values (VB's vbButtonFace and the like) the editor window
// draws with; a realisation maps them to its theme.
#pragma once

#include <cstdint>

namespace zeltapj::editor::system_colour {

inline constexpr std::uint32_t WindowBackground = 0x80000005;
inline constexpr std::uint32_t ButtonFace = 0x8000000F;
inline constexpr std::uint32_t ButtonShadow = 0x80000010;
inline constexpr std::uint32_t Highlight3D = 0x80000014;
inline constexpr std::uint32_t DarkShadow3D = 0x80000015;
inline constexpr std::uint32_t Light3D = 0x80000016;

}  // namespace zeltapj::editor::system_colour
