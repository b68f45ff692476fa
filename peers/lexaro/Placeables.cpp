// Placeables: tag and number recognition over plain text, and the placeable's RTF.
#include "lexaro/Placeables.h"

#include "lexaro/MachineCodePages.h"
#include "richtext/Document.h"
#include "richtext/rtf/Rtf.h"

#include <string>

namespace zeltapj::peers::lexaro {
namespace {

// Finds tags and numbers in plain text and wraps text as small RTF documents. The search walks the
// text once, left to right, so no two finds overlap. For the RTF, placeableRtf either escapes the
// text behind a fixed header or lets the rich-text writer format it in a given look.
// translationRtf builds on that, borrowing the look of the searched segment's first character.
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

constexpr automation::BStrView kDocumentStart = u"{\\rtf1\\ansi";
constexpr automation::BStrView kStyleSheet = u"{\\stylesheet{\\s0 Normal;}}";

}  // namespace

std::vector<Placeable> findPlaceables(automation::BStrView text) {
  std::vector<Placeable> found;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == u'<') {
      // Stopping at either bracket lets a later "<" win: in "a < b <i>" the search from 2 stops at
      // the "<" at 6, so only "<i>" is found.
      const std::size_t close = text.find_first_of(u"<>", i + 1);
      if (close != automation::BStrView::npos && text[close] == u'>') {
        found.push_back(Placeable{automation::BStr(text.substr(i, close - i + 1)), i});
        i = close + 1;
        continue;
      }
    }
    if (isDigit(text[i])) {
      std::size_t end = i;
      // A separator counts only with a digit after it, so "3.5." yields "3.5" and leaves the last
      // point as text.
      while (end < text.size() &&
             (isDigit(text[end]) || ((text[end] == u'.' || text[end] == u',') &&
                                     end + 1 < text.size() && isDigit(text[end + 1])))) {
        ++end;
      }
      found.push_back(Placeable{automation::BStr(text.substr(i, end - i)), i});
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

automation::BStr placeableRtf(automation::BStrView text, const Look* look) {
  if (look == nullptr)
    return automation::BStr(kDocumentStart) + automation::BStr(kStyleSheet) + u"\\pard\\plain " +
           escapedRtfText(text) + u"}";
  richtext::Document document;
  document.append(text, look->format, look->asianText);
  document.setEndMarkFormat(look->format);
  const automation::BStr written = richtext::rtf::write(document, machineCodePages());
  // written is the document start, the header groups, then the body.
  return automation::BStr(kDocumentStart) + automation::BStr(kStyleSheet) +
         written.substr(kDocumentStart.size());
}

automation::BStr translationRtf(automation::BStrView storedTranslation, automation::BStrView searchedSegment) {
  if (storedTranslation.empty() || richtext::rtf::isRtf(storedTranslation)) return automation::BStr(storedTranslation);
  const SegmentText searched = readSegment(searchedSegment);
  // No looks means a plain-text search or a segment without visible characters; front() below
  // needs at least one.
  if (searched.looks.empty()) return automation::BStr(storedTranslation);
  return placeableRtf(storedTranslation, &searched.looks.front());
}

}  // namespace zeltapj::peers::lexaro
