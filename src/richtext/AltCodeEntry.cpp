// Alt+keypad character codes.
#include "richtext/AltCodeEntry.h"

#include <string>

namespace zeltapj::richtext {

namespace {
// Gathers a character code digit by digit and turns it into text when it is taken; the first digit
// alone decides the code page, and a digit count of 0 means that no entry is under way.
constexpr std::uint32_t kAnsiCodePage = 1252;
constexpr std::uint32_t kOemCodePage = 437;
}  // namespace

void AltCodeEntry::addDigit(int digit) {
  if (digits_ == 0) {
    leadingZero_ = digit == 0;
    value_ = 0;
  }
  ++digits_;
  // Reducing at each digit gives what reducing once at the end would: 3, 2, 1 goes 3, 32, 321 %
  // 256 = 65.
  value_ = (value_ * 10 + static_cast<std::uint32_t>(digit)) % 256;
}

std::optional<automation::BStr> AltCodeEntry::take(const platform::CodePages& codePages) {
  const bool typed = digits_ > 0;
  // Forgotten before the checks, so a code that yields nothing does not leak into the next entry.
  digits_ = 0;
  if (!typed || value_ == 0) return std::nullopt;
  const std::uint32_t codePage = leadingZero_ ? kAnsiCodePage : kOemCodePage;
  if (!codePages.supports(codePage)) return std::nullopt;
  automation::BStr text = codePages.decode(codePage, std::string(1, static_cast<char>(value_)));
  if (text.empty() || text == u"\uFFFD") return std::nullopt;
  return text;
}

}  // namespace zeltapj::richtext
