// AltCodeEntry: a character typed as its decimal code on the numeric keypad while Alt is held.
#pragma once

#include "automation/BStr.h"
#include "platform/CodePages.h"

#include <cstdint>
#include <optional>

namespace zeltapj::richtext {

// As on Windows: a code that begins with 0 is a character of the ANSI code page 1252, any
// other code one of the OEM code page 437; codes above 255 wrap round at 256.
class AltCodeEntry {
 public:
  void reset() { digits_ = 0; }
  // digit 0..9, from the keypad keys 96..105.
  void addDigit(int digit);
  [[nodiscard]] bool pending() const { return digits_ > 0; }
  // The character the digits stand for, and forgets the digits. Nothing when no digit was
  // typed, the code is 0, or the code page does not know the character.
  [[nodiscard]] std::optional<automation::BStr> take(const platform::CodePages& codePages);

 private:
  int digits_ = 0;
  bool leadingZero_ = false;
  std::uint32_t value_ = 0;  // modulo 256
};

}  // namespace zeltapj::richtext
