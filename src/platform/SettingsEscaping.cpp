// SettingsEscaping: writing and reading the escapes of a settings file.
#include "platform/SettingsEscaping.h"

#include <cstddef>

namespace zeltapj::platform {

namespace {

// Turns UTF-16 text into escaped UTF-8 that fits on one line, and back. Writing passes runs of
// plain characters through toUtf8 and puts an escape between them wherever a character would be
// trimmed, taken for syntax or lost. Reading trims raw blanks, checks the bytes, then resolves the
// escapes from left to right and returns nothing at the first one it cannot read.
constexpr char kHex[] = "0123456789ABCDEF";

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Works from the highest four bits down and pads with zeros: 0x1F with 2 digits shifts by 4, then
// by 0, and gives 1F.
void appendHex(std::string& out, unsigned value, int digits) {
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

std::optional<unsigned> parseHex(std::string_view digits) {
  unsigned value = 0;
  for (char c : digits) {
    value <<= 4;
    if (c >= '0' && c <= '9') {
      value |= static_cast<unsigned>(c - '0');
    } else if (c >= 'A' && c <= 'F') {
      value |= static_cast<unsigned>(c - 'A' + 10);
    } else if (c >= 'a' && c <= 'f') {
      value |= static_cast<unsigned>(c - 'a' + 10);
    } else {
      return std::nullopt;
    }
  }
  return value;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string escapeSettingText(automation::BStrView text) {
  std::string out;
  out.reserve(text.size() + 8);
  // In a text of spaces alone firstInner reaches size() and endInner stays there, so every space
  // counts as outer: two spaces become \s\s.
  std::size_t firstInner = 0;
  while (firstInner < text.size() && text[firstInner] == u' ') ++firstInner;
  std::size_t endInner = text.size();
  while (endInner > firstInner && text[endInner - 1] == u' ') --endInner;

  // Characters that need no escape go through toUtf8 as one run, surrogate pairs included.
  std::size_t runStart = 0;
  auto flushRun = [&](std::size_t end) {
    if (end > runStart) out += automation::toUtf8(text.substr(runStart, end - runStart));
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    std::string escape;
    if (c == u' ') {
      if (i < firstInner || i >= endInner) escape = "\\s";
    } else if (c == u'\\') {
      escape = "\\\\";
    } else if (c == u'\n') {
      escape = "\\n";
    } else if (c == u'\r') {
      escape = "\\r";
    } else if (c == u'\t') {
      escape = "\\t";
    } else if (c == u'=' || c == u'[' || c == u']' || c == u';' || c == u'#') {
      escape = {'\\', static_cast<char>(c)};
    } else if (c < 0x20 || c == 0x7F) {
      escape = "\\x";
      appendHex(escape, c, 2);
    } else if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      ++i;  // a whole pair stays in the run
    } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
      escape = "\\u";
      appendHex(escape, c, 4);
    }
    if (!escape.empty()) {
      flushRun(i);
      out += escape;
      // The escape stands for the single code unit at i, so the next run starts right after it:
      // a=b is written as run a, escape \=, run b.
      runStart = i + 1;
    }
  }
  flushRun(text.size());
  return out;
}

std::optional<automation::BStr> unescapeSettingText(std::string_view raw) {
  while (!raw.empty() && isBlank(raw.front())) raw.remove_prefix(1);
  while (!raw.empty() && isBlank(raw.back())) raw.remove_suffix(1);
  // fromUtf8 replaces bad bytes; reading them as U+FFFD would rewrite the file with them lost.
  const automation::BStr decoded = automation::fromUtf8(raw);
  if (automation::toUtf8(decoded) != raw) return std::nullopt;

  automation::BStr text;
  text.reserve(decoded.size());
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    const char16_t c = decoded[i];
    if (c != u'\\') {
      text += c;
      continue;
    }
    // Steps onto the character after the backslash; a backslash that ends the text has none and
    // makes it unreadable.
    if (++i == decoded.size()) return std::nullopt;
    switch (decoded[i]) {
      case u'\\': text += u'\\'; break;
      case u'n': text += u'\n'; break;
      case u'r': text += u'\r'; break;
      case u't': text += u'\t'; break;
      case u's': text += u' '; break;
      case u'=': case u'[': case u']': case u';': case u'#': text += decoded[i]; break;
      case u'x':
      case u'u': {
        const std::size_t digits = decoded[i] == u'x' ? 2 : 4;
        // i is on the x or u, so this counts the characters after it: \x4 has one where two are
        // needed.
        if (decoded.size() - i - 1 < digits) return std::nullopt;
        std::string hex;
        for (std::size_t d = 1; d <= digits; ++d) {
          // Must come before the narrowing cast, which would cut U+0141 to 0x41 and let it pass as
          // the digit A.
          if (decoded[i + d] > 0x7F) return std::nullopt;
          hex += static_cast<char>(decoded[i + d]);
        }
        const auto value = parseHex(hex);
        if (!value) return std::nullopt;
        text += static_cast<char16_t>(*value);
        // Leaves i on the last digit; the loop's own step then moves past the escape.
        i += digits;
        break;
      }
      default: return std::nullopt;
    }
  }
  return text;
}

}  // namespace zeltapj::platform
