// RoundTripProperty: what reading any text and writing it back must keep, for the fuzzer and tests.
#pragma once

#include "FuzzText.h"
#include "automation/BStr.h"
#include "core/TextUtils.h"
#include "platform/CodePages.h"
#include "richtext/Document.h"
#include "richtext/rtf/Rtf.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zeltapj::richtext::rtf {

// Empty when the documents hold the same items (text, format, flag, end mark included); else
// where they first differ.
[[nodiscard]] inline std::string firstDifference(const Document& a, const Document& b) {
  if (a.count() != b.count()) {
    return "item count " + std::to_string(a.count()) + " != " + std::to_string(b.count());
  }
  for (std::size_t i = 0; i < a.count(); ++i) {
    const CharItem& x = a.item(i);
    const CharItem& y = b.item(i);
    if (x.text != y.text) return "text of item " + std::to_string(i) + ": " + automation::toUtf8(x.text) + " != " + automation::toUtf8(y.text);
    if (x.asianText != y.asianText) return "Asian-text flag of item " + std::to_string(i);
    if (!(a.formats().at(x.formatIndex) == b.formats().at(y.formatIndex))) return "format of item " + std::to_string(i);
  }
  return {};
}

// The link to the translation memory removes every "\par" from the RTF it sends: what is left
// must read as the same characters, unit by unit, with the same formats and flags, apart from
// the paragraph breaks. (Units, not items: with a break gone, two lone surrogates meet.)
[[nodiscard]] inline std::string parRemovalFault(const Document& doc, automation::BStrView written,
                                                 const platform::CodePages& codePages) {
  const Document stripped = read(core::RemoveAll(written, u"\\par", true), codePages);
  std::size_t item = 0;
  std::size_t unit = 0;
  CharItem current = item < stripped.length() ? stripped.item(item) : CharItem{};
  auto nextUnit = [&]() -> const CharItem* {
    while (item < stripped.length() && unit >= current.text.size()) {
      ++item;
      unit = 0;
      if (item < stripped.length()) current = stripped.item(item);
    }
    return item < stripped.length() ? &current : nullptr;
  };
  for (std::size_t i = 0; i < doc.length(); ++i) {
    const CharItem& x = doc.item(i);
    if (x.text == kParagraphText) continue;
    for (const char16_t c : x.text) {
      const CharItem* y = nextUnit();
      if (y == nullptr) return "text ends before item " + std::to_string(i);
      if (y->text[unit] != c) return "text of item " + std::to_string(i);
      if (y->asianText != x.asianText) return "Asian-text flag of item " + std::to_string(i);
      if (!(stripped.formats().at(y->formatIndex) == doc.formats().at(x.formatIndex))) {
        return "format of item " + std::to_string(i);
      }
      ++unit;
    }
  }
  if (nextUnit() != nullptr) return "more text than the document holds";
  const CharItem& endX = doc.item(doc.length());
  const CharItem& endY = stripped.item(stripped.length());
  if (endX.asianText != endY.asianText || !(doc.formats().at(endX.formatIndex) == stripped.formats().at(endY.formatIndex))) {
    return "end mark";
  }
  return {};
}

// Reading what was read, written, must give the same document, and writing that must give the
// same text; the written text is 7-bit, has no word beginning with "\par" but \par itself, and
// keeps its characters when every "\par" is removed.
[[nodiscard]] inline std::string roundTripFault(automation::BStrView input, const platform::CodePages& codePages) {
  const Document first = read(input, codePages);
  const automation::BStr written = write(first, codePages);
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (written[i] > 0x7F) return "written text is not 7-bit at " + std::to_string(i);
    if (written.compare(i, 4, u"\\par") == 0 && i + 4 < written.size() &&
        ((written[i + 4] >= u'a' && written[i + 4] <= u'z') || (written[i + 4] >= u'A' && written[i + 4] <= u'Z'))) {
      return "written text has a word beginning with \\par at " + std::to_string(i);
    }
  }
  const Document second = read(written, codePages);
  if (std::string d = firstDifference(first, second); !d.empty()) return "read back: " + d;
  if (write(second, codePages) != written) return "written again: the text differs";
  if (std::string d = parRemovalFault(first, written, codePages); !d.empty()) return "without \\par: " + d;
  return {};
}


}  // namespace zeltapj::richtext::rtf
