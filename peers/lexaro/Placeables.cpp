// Placeables: recognising tags, addresses, dates, times, codes and numbers in plain text, and
// the placeable's RTF.
#include "lexaro/Placeables.h"

#include "lexaro/InlineCodes.h"
#include "lexaro/MachineCodePages.h"
#include "lexaro/TextClasses.h"
#include "richtext/Document.h"
#include "richtext/rtf/Rtf.h"

#include <string>

namespace zeltapj::peers::lexaro {
namespace {

using automation::BStrView;

constexpr BStrView kDocumentStart = u"{\\rtf1\\ansi";
constexpr BStrView kStyleSheet = u"{\\stylesheet{\\s0 Normal;}}";

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiAlnum(char16_t c) { return isDigit(c) || isAsciiLetter(c); }
bool isMinus(char16_t c) { return c == u'-' || c == u'\u2212'; }
bool isOneOf(char16_t c, BStrView set) { return set.find(c) != BStrView::npos; }

std::size_t digitsFrom(BStrView text, std::size_t i) {
  std::size_t end = i;
  while (end < text.size() && isDigit(text[end])) ++end;
  return end - i;
}

// Each reader returns the end of what it recognises at i, or i when it recognises nothing.

// An address such as http://example.com/a?b=1 or www.example.com: up to the next blank, quote
// or angle bracket, without the punctuation that ends the sentence around it.
std::size_t urlAt(BStrView text, std::size_t i) {
  static constexpr BStrView kStarts[] = {u"https://", u"http://", u"ftp://", u"www."};
  bool starts = false;
  for (const BStrView start : kStarts) {
    if (text.size() - i <= start.size()) continue;
    bool same = true;
    for (std::size_t k = 0; k < start.size() && same; ++k) same = foldedCase(text[i + k]) == start[k];
    starts = starts || same;
  }
  if (!starts) return i;
  std::size_t end = i;
  while (end < text.size() && text[end] > u' ' && text[end] != u'\u00a0' &&
         !isOneOf(text[end], u"<>\""))
    ++end;
  while (end > i && isOneOf(text[end - 1], u".,;:!?)]}'")) --end;
  return end;
}

// Where the characters an address's name is written in end.
std::size_t localPartEnd(BStrView text, std::size_t i) {
  std::size_t at = i;
  while (at < text.size() && (isAsciiAlnum(text[at]) || isOneOf(text[at], u"._%+-"))) ++at;
  return at;
}

// name@host.domain, in the characters addresses are written in.
std::size_t emailAt(BStrView text, std::size_t i) {
  const std::size_t at = localPartEnd(text, i);
  if (at == i || at >= text.size() || text[at] != u'@') return i;
  std::size_t end = at + 1;
  std::size_t lastDot = BStrView::npos;
  while (end < text.size()) {
    const char16_t c = text[end];
    const bool dotInside = c == u'.' && end > at + 1 && text[end - 1] != u'.' &&
                           end + 1 < text.size() && isAsciiAlnum(text[end + 1]);
    if (!isAsciiAlnum(c) && c != u'-' && !dotInside) break;
    if (c == u'.') lastDot = end;
    ++end;
  }
  // The domain ends in a name of two letters at least after its last dot.
  if (lastDot == BStrView::npos || end - lastDot < 3) return i;
  return end;
}

// Three groups of digits joined by one of "/", "." or "-": day and month in either order, then
// the year (1-2, 1-2, 2 or 4 digits), or the year first (4, 1-2, 1-2). So "1.250.500" stays a
// number.
std::size_t dateAt(BStrView text, std::size_t i) {
  std::size_t lengths[3] = {};
  std::size_t at = i;
  char16_t separator = 0;
  for (std::size_t g = 0; g < 3; ++g) {
    if (g > 0) {
      if (at >= text.size()) return i;
      if (g == 1) separator = text[at];
      if (!isOneOf(separator, u"/.-") || text[at] != separator) return i;
      ++at;
    }
    lengths[g] = digitsFrom(text, at);
    if (lengths[g] == 0) return i;
    at += lengths[g];
  }
  const bool dayFirst = lengths[0] <= 2 && lengths[1] <= 2 && (lengths[2] == 2 || lengths[2] == 4);
  const bool yearFirst = lengths[0] == 4 && lengths[1] <= 2 && lengths[2] <= 2;
  return dayFirst || yearFirst ? at : i;
}

// hh:mm or hh:mm:ss.
std::size_t timeAt(BStrView text, std::size_t i) {
  const std::size_t hours = digitsFrom(text, i);
  if (hours == 0 || hours > 2) return i;
  std::size_t at = i + hours;
  std::size_t parts = 0;
  while (parts < 2 && at < text.size() && text[at] == u':' && digitsFrom(text, at + 1) == 2) {
    at += 3;
    ++parts;
  }
  return parts > 0 ? at : i;
}

// A number with its sign: a digit run with "." or "," inside it where a digit follows.
std::size_t numberAt(BStrView text, std::size_t i) {
  std::size_t end = isMinus(text[i]) ? i + 1 : i;
  if (end >= text.size() || !isDigit(text[end])) return i;
  while (end < text.size() &&
         (isDigit(text[end]) || (isOneOf(text[end], u".,") && end + 1 < text.size() &&
                                 isDigit(text[end + 1]))))
    ++end;
  return end;
}

bool isCodeCharacter(char16_t c) { return isSpacedWordCharacter(c) && c != u'_'; }

// Where a word whose parts are joined by "-" or "_" ends.
std::size_t codeRunEnd(BStrView text, std::size_t i) {
  std::size_t end = i;
  while (end < text.size() &&
         (isCodeCharacter(text[end]) || (isOneOf(text[end], u"-_") && end > i &&
                                         end + 1 < text.size() && isCodeCharacter(text[end + 1]))))
    ++end;
  return end;
}

// A code of letters and digits (A4, MP3, 4K, COVID-19): such a word holding both.
std::size_t codeAt(BStrView text, std::size_t i) {
  const std::size_t end = codeRunEnd(text, i);
  bool letter = false;
  bool digit = false;
  for (std::size_t k = i; k < end; ++k) {
    if (!isCodeCharacter(text[k])) continue;
    letter = letter || !isDigit(text[k]);
    digit = digit || isDigit(text[k]);
  }
  return letter && digit ? end : i;
}

}  // namespace

std::vector<Placeable> findPlaceables(automation::BStrView text) {
  std::vector<Placeable> found;
  std::size_t i = 0;
  auto take = [&](std::size_t end) {
    found.push_back(Placeable{automation::BStr(text.substr(i, end - i)), i});
    i = end;
  };
  // A placeable neither begins nor ends inside a word.
  auto endsWord = [&](std::size_t end) {
    return end == text.size() || !isSpacedWordCharacter(text[end]);
  };
  // A run that gave no address or no code gives none from a later start inside it either:
  // remembering where it ends keeps the scan linear in the text.
  std::size_t noAddressBefore = 0;
  std::size_t noCodeBefore = 0;
  while (i < text.size()) {
    if (text[i] == kObjectMark) {
      take(i + 1);
      continue;
    }
    if (text[i] == u'<') {
      const std::size_t close = text.find_first_of(u"<>", i + 1);
      if (close != BStrView::npos && text[close] == u'>') {
        take(close + 1);
        continue;
      }
    }
    if (i > 0 && isSpacedWordCharacter(text[i - 1])) {
      ++i;
      continue;
    }
    std::size_t end = urlAt(text, i);
    if (end == i && i >= noAddressBefore) {
      end = emailAt(text, i);
      if (end == i) noAddressBefore = localPartEnd(text, i);
    }
    if (end == i && isDigit(text[i])) {
      end = dateAt(text, i);
      if (end == i || !endsWord(end)) end = timeAt(text, i);
      if (end != i && !endsWord(end)) end = i;
    }
    if (end == i && i >= noCodeBefore) {
      end = codeAt(text, i);
      if (end == i) noCodeBefore = codeRunEnd(text, i);
    }
    if (end == i) end = numberAt(text, i);
    if (end > i) take(end);
    else ++i;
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

namespace {

// The translation of a unit read with another tool's codes, its words in the searched
// segment's looks: each of its codes takes the look of the segment's code it stands for (the
// source's code of the same x, else the one in the same place of the order), the rest the
// base look.
automation::BStr codedTranslationRtf(const SegmentText& searched, std::string_view sourceMarkup,
                                     std::string_view translationMarkup) {
  const std::vector<InlineCode> segmentCodes = codesOfSegment(searched);
  std::vector<int> sourceIds;
  const std::vector<InlineCode> sourceCodes = codesOfMarkup(sourceMarkup, &sourceIds);
  const Look& base = searched.looks[baseLookAt(searched.looks, searched.text)];
  auto lookOf = [&](std::size_t order, int x) -> const Look& {
    if (x != 0)
      for (std::size_t k = 0; k < sourceIds.size(); ++k)
        if (sourceIds[k] == x) order = k;
    if (order < segmentCodes.size() && segmentCodes[order].kind == CodeKind::Format &&
        (order >= sourceCodes.size() || sourceCodes[order].kind == CodeKind::Format))
      return searched.looks[segmentCodes[order].at];
    return base;
  };
  richtext::Document document;
  std::vector<std::pair<int, const Look*>> open;  // the pairs open, by i, with their look
  std::size_t order = 0;
  for (const MarkupPiece& piece : markupPieces(translationMarkup)) {
    switch (piece.type) {
      case MarkupPiece::Type::Text: {
        const Look& look = open.empty() ? base : *open.back().second;
        if (!piece.text.empty()) document.append(automation::fromUtf8(piece.text), look.format, look.asianText);
        break;
      }
      case MarkupPiece::Type::Object:
        document.append(automation::BStrView(&kObjectMark, 1), base.format, false);
        ++order;
        break;
      case MarkupPiece::Type::Open:
        open.emplace_back(piece.i, &lookOf(order++, piece.x));
        break;
      case MarkupPiece::Type::Close:
        if (piece.text == "it") ++order;
        for (auto p = open.rbegin(); p != open.rend(); ++p)
          if (piece.text == "hi" ? true : p->first == piece.i) {
            open.erase(std::next(p).base());
            break;
          }
        break;
    }
  }
  document.setEndMarkFormat(base.format);
  const automation::BStr written = richtext::rtf::write(document, machineCodePages());
  return automation::BStr(kDocumentStart) + automation::BStr(kStyleSheet) + written.substr(kDocumentStart.size());
}

}  // namespace

automation::BStr translationRtf(automation::BStrView storedTranslation, automation::BStrView searchedSegment,
                                std::string_view sourceMarkup, std::string_view translationMarkup) {
  if (storedTranslation.empty() || richtext::rtf::isRtf(storedTranslation)) return automation::BStr(storedTranslation);
  const SegmentText searched = readSegment(searchedSegment);
  if (searched.looks.empty()) return automation::BStr(storedTranslation);
  if (!translationMarkup.empty()) return codedTranslationRtf(searched, sourceMarkup, translationMarkup);
  return placeableRtf(storedTranslation, &searched.looks[baseLookAt(searched.looks, searched.text)]);
}

}  // namespace zeltapj::peers::lexaro
