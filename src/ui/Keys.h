// Keys: VB's key codes and shift masks, the key names scripts use, and the character a key types.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zeltapj::ui {

// KeyDown/KeyUp's shift argument: a bit set.
inline constexpr std::int16_t vbShiftMask = 1;
inline constexpr std::int16_t vbCtrlMask = 2;
inline constexpr std::int16_t vbAltMask = 4;

// The virtual-key codes the toolkit itself acts on or scripts name often.
namespace key {
inline constexpr std::int16_t Back = 8;
inline constexpr std::int16_t Tab = 9;
inline constexpr std::int16_t Return = 13;
inline constexpr std::int16_t Shift = 16;
inline constexpr std::int16_t Control = 17;
inline constexpr std::int16_t Menu = 18;  // Alt
inline constexpr std::int16_t Escape = 27;
inline constexpr std::int16_t Space = 32;
inline constexpr std::int16_t PageUp = 33;
inline constexpr std::int16_t PageDown = 34;
inline constexpr std::int16_t End = 35;
inline constexpr std::int16_t Home = 36;
inline constexpr std::int16_t Left = 37;
inline constexpr std::int16_t Up = 38;
inline constexpr std::int16_t Right = 39;
inline constexpr std::int16_t Down = 40;
inline constexpr std::int16_t Insert = 45;
inline constexpr std::int16_t Delete = 46;
inline constexpr std::int16_t NumPad0 = 96;
inline constexpr std::int16_t Multiply = 106;
inline constexpr std::int16_t Add = 107;
inline constexpr std::int16_t Subtract = 109;
inline constexpr std::int16_t Decimal = 110;
inline constexpr std::int16_t Divide = 111;
inline constexpr std::int16_t F1 = 112;
inline constexpr std::int16_t NumLock = 144;
}  // namespace key

// The key code of a name, case-insensitive: a letter or digit ("S", "7"), F1 to F24, Tab,
// Enter (Return), Escape (Esc), Space, Backspace (Back), Insert (Ins), Delete (Del), Home,
// End, PageUp, PageDown, Left, Right, Up, Down, Shift, Ctrl (Control), Alt (Menu), NumLock,
// NumPad0 to NumPad9, Add, Subtract, Multiply, Divide, Decimal; or a decimal code ("113").
[[nodiscard]] std::optional<std::int16_t> keyCodeOfName(std::string_view name);
// The name keyCodeOfName reads back, for messages; the decimal code when the key has none.
[[nodiscard]] std::string nameOfKeyCode(std::int16_t keyCode);

// The character a key press types with the given shift state, as Windows translates it:
// letters (upper case with Shift), digits and the keypad's digits and operators, Space,
// Enter 13, Tab 9, Escape 27, Backspace 8; Ctrl with a letter gives its control character
// (Ctrl+S 19). Nothing for keys that type no character, and nothing while Alt is held.
[[nodiscard]] std::optional<char16_t> characterOfKey(std::int16_t keyCode, std::int16_t shift);

}  // namespace zeltapj::ui
