// Keys: the table of key names and the translation of a key press into a character.
#include "ui/Keys.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace zeltapj::ui {

namespace {

// Translates between key names, key codes and the characters they type. One table serves both
// directions, searched by name in keyCodeOfName and by code in nameOfKeyCode, while letters,
// digits, function keys and keypad digits are computed from their consecutive codes.
// characterOfKey needs only the code and the shift mask and does not consult the table. No state
// is kept between calls.
struct NamedKey {
  std::string_view name;
  std::int16_t code;
};

// The first name of a code is the one nameOfKeyCode gives.
constexpr std::array kNamedKeys{
    NamedKey{"Backspace", key::Back}, NamedKey{"Back", key::Back},       NamedKey{"Tab", key::Tab},
    NamedKey{"Enter", key::Return},   NamedKey{"Return", key::Return},   NamedKey{"Shift", key::Shift},
    NamedKey{"Ctrl", key::Control},   NamedKey{"Control", key::Control}, NamedKey{"Alt", key::Menu},
    NamedKey{"Menu", key::Menu},      NamedKey{"Escape", key::Escape},   NamedKey{"Esc", key::Escape},
    NamedKey{"Space", key::Space},    NamedKey{"PageUp", key::PageUp},   NamedKey{"PageDown", key::PageDown},
    NamedKey{"End", key::End},        NamedKey{"Home", key::Home},       NamedKey{"Left", key::Left},
    NamedKey{"Up", key::Up},          NamedKey{"Right", key::Right},     NamedKey{"Down", key::Down},
    NamedKey{"Insert", key::Insert},  NamedKey{"Ins", key::Insert},      NamedKey{"Delete", key::Delete},
    NamedKey{"Del", key::Delete},     NamedKey{"Multiply", key::Multiply}, NamedKey{"Add", key::Add},
    NamedKey{"Subtract", key::Subtract}, NamedKey{"Decimal", key::Decimal}, NamedKey{"Divide", key::Divide},
    NamedKey{"NumLock", key::NumLock},
};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // std::tolower is undefined for negative values other than EOF, so a char above 127 has to
    // pass through unsigned char.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// Gives a number only when it fills the whole rest of the name: "F12" after "F" gives 12, while
// "F" alone and "F1x" give nothing. from_chars also accepts a minus sign, so the callers check the
// range.
std::optional<int> numberAfter(std::string_view name, std::string_view prefix) {
  if (name.size() <= prefix.size() || !equalsIgnoringCase(name.substr(0, prefix.size()), prefix)) return std::nullopt;
  const std::string_view digits = name.substr(prefix.size());
  int value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int16_t> keyCodeOfName(std::string_view name) {
  // Single characters are settled before any number is parsed, so "7" gives 55, the code of that
  // key, and not code 7. Letters are raised to upper case because their key codes are the
  // upper-case ones: "s" gives 83.
  if (name.size() == 1) {
    const auto c = static_cast<unsigned char>(name[0]);
    if (std::isalpha(c)) return static_cast<std::int16_t>(std::toupper(c));
    if (std::isdigit(c)) return static_cast<std::int16_t>(c);
  }
  for (const NamedKey& k : kNamedKeys) {
    if (equalsIgnoringCase(k.name, name)) return k.code;
  }
  // The numbering starts at 1, hence the - 1: "F5" gives 112 + 5 - 1 = 116.
  if (const auto f = numberAfter(name, "F"); f && *f >= 1 && *f <= 24) return static_cast<std::int16_t>(key::F1 + *f - 1);
  if (const auto n = numberAfter(name, "NumPad"); n && *n >= 0 && *n <= 9) {
    return static_cast<std::int16_t>(key::NumPad0 + *n);
  }
  int code = 0;
  // Last resort, a plain decimal code from 1 to 255 with nothing after it; "113" gives the same
  // code as "F2".
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), code);
  if (!name.empty() && ec == std::errc() && end == name.data() + name.size() && code > 0 && code < 256) {
    return static_cast<std::int16_t>(code);
  }
  return std::nullopt;
}

std::string nameOfKeyCode(std::int16_t keyCode) {
  if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9')) return std::string(1, static_cast<char>(keyCode));
  for (const NamedKey& k : kNamedKeys) {
    if (k.code == keyCode) return std::string(k.name);
  }
  // Inverse of the sum in keyCodeOfName: 116 - 112 + 1 = 5, so "F5".
  if (keyCode >= key::F1 && keyCode < key::F1 + 24) return "F" + std::to_string(keyCode - key::F1 + 1);
  if (keyCode >= key::NumPad0 && keyCode <= key::NumPad0 + 9) return "NumPad" + std::to_string(keyCode - key::NumPad0);
  return std::to_string(keyCode);
}

std::optional<char16_t> characterOfKey(std::int16_t keyCode, std::int16_t shift) {
  // Tested before Ctrl, so Ctrl and Alt together type nothing either.
  if ((shift & vbAltMask) != 0) return std::nullopt;
  const bool ctrl = (shift & vbCtrlMask) != 0;
  if (keyCode >= 'A' && keyCode <= 'Z') {
    // Counts from A = 1, so Ctrl+C gives 67 - 65 + 1 = 3; Shift makes no difference here.
    if (ctrl) return static_cast<char16_t>(keyCode - 'A' + 1);
    return static_cast<char16_t>((shift & vbShiftMask) != 0 ? keyCode : keyCode - 'A' + 'a');
  }
  // Past the letters, Ctrl suppresses the character of every key, Enter and Tab included.
  if (ctrl) return std::nullopt;
  if (keyCode >= '0' && keyCode <= '9') return static_cast<char16_t>(keyCode);
  if (keyCode >= key::NumPad0 && keyCode <= key::NumPad0 + 9) return static_cast<char16_t>(u'0' + (keyCode - key::NumPad0));
  switch (keyCode) {
    // The codes of these five keys equal their character codes, so the code is returned unchanged.
    case key::Back:
    case key::Tab:
    case key::Return:
    case key::Escape:
    case key::Space: return static_cast<char16_t>(keyCode);
    case key::Multiply: return u'*';
    case key::Add: return u'+';
    case key::Subtract: return u'-';
    case key::Decimal: return u'.';
    case key::Divide: return u'/';
    default: return std::nullopt;
  }
}

}  // namespace zeltapj::ui
