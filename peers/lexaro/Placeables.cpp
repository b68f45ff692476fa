// Placeables: tag and number recognition over plain text.
#include "lexaro/Placeables.h"

#include <string>

namespace zeltapj::peers::lexaro {
namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::vector<automation::BStr> findPlaceables(automation::BStrView text) {
  std::vector<automation::BStr> found;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == u'<') {
      const std::size_t close = text.find_first_of(u"<>", i + 1);
      if (close != automation::BStrView::npos && text[close] == u'>') {
        found.emplace_back(text.substr(i, close - i + 1));
        i = close + 1;
        continue;
      }
    }
    if (isDigit(text[i])) {
      std::size_t end = i;
      while (end < text.size() &&
             (isDigit(text[end]) || ((text[end] == u'.' || text[end] == u',') &&
                                     end + 1 < text.size() && isDigit(text[end + 1])))) {
        ++end;
      }
      found.emplace_back(text.substr(i, end - i));
      i = end;
      continue;
    }
    ++i;
  }
  return found;
}

automation::BStr escapedRtfText(automation::BStrView text) {
  automation::BStr out;
  for (char16_t c : text) {
    if (c == u'\\' || c == u'{' || c == u'}') {
      out.push_back(u'\\');
      out.push_back(c);
    } else if (c < 0x80) {
      out.push_back(c);
    } else {
      // RTF's \u takes a signed 16-bit number.
      const int value = c < 0x8000 ? static_cast<int>(c) : static_cast<int>(c) - 65536;
      const std::string digits = "\\u" + std::to_string(value) + "?";
      out.append(digits.begin(), digits.end());
    }
  }
  return out;
}

automation::BStr placeableRtf(automation::BStrView text) {
  return u"{\\rtf1\\ansi{\\stylesheet{\\s0 Normal;}}\\pard\\plain " + escapedRtfText(text) + u"}";
}

}  // namespace zeltapj::peers::lexaro
