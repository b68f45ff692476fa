// Taking a WA text string apart and reading its numbers and flags.
#include "bridge/WATextFormat.h"

#include <cmath>
#include <limits>

#include "automation/Conversions.h"
#include "automation/Error.h"

namespace zeltapj::bridge {

using automation::BStr;
using automation::BStrView;

WATextFields splitWAText(BStrView w) {
  WATextFields fields;
  std::optional<BStr>* slots[] = {&fields.font, &fields.size, &fields.flags, &fields.charsets};
  std::size_t start = 0;
  for (std::optional<BStr>* slot : slots) {
    const std::size_t hash = w.find(u'#', start);
    if (hash == BStrView::npos) {
      // An empty box reads out as its flags' "#" with nothing after it.
      if (slot == &fields.charsets && start == w.size()) return fields;
      // Every later field is missing as well, and the text is the whole string.
      fields.text = BStr(w);
      return fields;
    }
    *slot = BStr(w.substr(start, hash - start));
    start = hash + 1;
  }
  fields.text = BStr(w.substr(start));
  return fields;
}

double readWATextNumber(BStrView field) {
  // Only decimal numbers: "&H" and "&O" prefixes are not part of the format.
  const std::size_t first = field.find_first_not_of(u" \t");
  if (first != BStrView::npos && field[first] == u'&') return 0;
  return automation::val(field);
}

bool readWATextFlag(BStrView field, std::size_t place) {
  if (place >= field.size() || field[place] < u'0' || field[place] > u'9')
    throw automation::Error(automation::errc::TypeMismatch, u"A WA text flag is not a digit.");
  return field[place] != u'0';
}

std::vector<std::int16_t> readWATextCharsets(BStrView field, BStrView text) {
  constexpr double kLowest = std::numeric_limits<std::int16_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int16_t>::max();
  std::vector<std::int16_t> values;
  std::size_t start = 0;
  for (std::size_t comma = field.find(u','); comma != BStrView::npos; comma = field.find(u',', start)) {
    const double rounded = automation::roundHalfEven(readWATextNumber(field.substr(start, comma - start)));
    if (!(rounded >= kLowest && rounded <= kHighest))
      throw automation::Error(automation::errc::Overflow, u"A WA text character set is beyond the 16-bit range.");
    values.push_back(static_cast<std::int16_t>(rounded));
    start = comma + 1;
  }
  // Only the form the component reads out lacks the last ",", and it counts the characters as
  // the box does.
  const BStrView rest = field.substr(start);
  if (values.size() + 1 == waTextCharacters(text).size() && rest.find_first_not_of(u" \t") != BStrView::npos) {
    const double rounded = automation::roundHalfEven(readWATextNumber(rest));
    if (rounded >= kLowest && rounded <= kHighest) values.push_back(static_cast<std::int16_t>(rounded));
  }
  return values;
}

std::vector<std::size_t> waTextCharacters(BStrView text) {
  std::vector<std::size_t> lengths;
  lengths.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char16_t c = text[i];
    const bool pair = i + 1 < text.size() && ((c == u'\r' && text[i + 1] == u'\n') ||
                                              (c >= 0xD800 && c <= 0xDBFF && text[i + 1] >= 0xDC00 &&
                                               text[i + 1] <= 0xDFFF));
    lengths.push_back(pair ? 2 : 1);
    i += pair ? 2 : 1;
  }
  return lengths;
}

}  // namespace zeltapj::bridge
