// InlineCodes: codes from a segment's looks and object marks, or from a <seg>'s elements.
#include "lexaro/InlineCodes.h"

#include "lexaro/Placeables.h"

#include "common/MarkupScan.h"

#include <algorithm>
#include <string>

namespace zeltapj::peers::lexaro {

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u00A0'; }

bool counts(automation::BStrView text, std::size_t i) {
  return i >= text.size() || (!isBlank(text[i]) && text[i] != kObjectMark);
}

// The value of attribute `name` in a start tag's text, or 0.
int numberAttribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || tag[at - 1] != ' ') continue;
    std::size_t p = at + name.size();
    while (p < tag.size() && tag[p] == ' ') ++p;
    if (p >= tag.size() || tag[p] != '=') continue;
    ++p;
    while (p < tag.size() && tag[p] == ' ') ++p;
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
    int value = 0;
    for (++p; p < tag.size() && tag[p] >= '0' && tag[p] <= '9' && value < 100000000; ++p)
      value = value * 10 + (tag[p] - '0');
    return value;
  }
  return 0;
}

}  // namespace

std::size_t baseLookAt(const std::vector<Look>& looks, automation::BStrView text) {
  const bool anyCounting = [&] {
    for (std::size_t i = 0; i < looks.size(); ++i)
      if (counts(text, i)) return true;
    return false;
  }();
  std::size_t best = 0, most = 0;
  std::vector<bool> seen(looks.size(), false);
  for (std::size_t i = 0; i < looks.size(); ++i) {
    if (seen[i] || (anyCounting && !counts(text, i))) continue;
    std::size_t count = 0;
    for (std::size_t j = i; j < looks.size(); ++j) {
      if ((anyCounting && !counts(text, j)) || !looksAlike(looks[i], looks[j])) continue;
      seen[j] = true;
      ++count;
    }
    if (count > most) {
      best = i;
      most = count;
    }
  }
  return best;
}

std::vector<InlineCode> codesOfSegment(const SegmentText& segment) {
  std::vector<InlineCode> codes;
  const automation::BStrView text = segment.text;
  const std::vector<Look>& looks = segment.looks;
  const std::size_t base = baseLookAt(looks, text);
  const Look* open = nullptr;  // the look of the stretch being read, null in the base look
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == kObjectMark) {
      codes.push_back(InlineCode{CodeKind::Object, i});
      continue;
    }
    if (looks.empty() || isBlank(text[i])) continue;
    const Look& look = looks[i];
    if (looksAlike(look, looks[base])) {
      open = nullptr;
    } else if (!open || !looksAlike(*open, look)) {
      codes.push_back(InlineCode{CodeKind::Format, i});
      open = &look;
    }
  }
  return codes;
}

namespace {

// A character reference or one of XML's five entities at `at` ("&" ... ";") as UTF-8; the
// reference as it stands when it is neither.
std::size_t appendEntity(std::string& out, std::string_view markup, std::size_t at) {
  const std::size_t end = markup.find(';', at);
  if (end == std::string_view::npos || end - at > 12) {
    out += '&';
    return at + 1;
  }
  const std::string_view name = markup.substr(at + 1, end - at - 1);
  if (name == "lt") out += '<';
  else if (name == "gt") out += '>';
  else if (name == "amp") out += '&';
  else if (name == "quot") out += '"';
  else if (name == "apos") out += '\'';
  else if (name.size() > 1 && name[0] == '#') {
    const bool hex = name[1] == 'x' || name[1] == 'X';
    std::uint32_t value = 0;
    for (const char c : name.substr(hex ? 2 : 1)) {
      const int digit = c >= '0' && c <= '9'          ? c - '0'
                        : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                      : -1;
      if (digit < 0 || value > 0x10FFFF) {
        out += '&';
        return at + 1;
      }
      value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
    }
    automation::BStr unit;
    if (value >= 0x10000) {
      unit.push_back(static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10)));
      unit.push_back(static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF)));
    } else {
      unit.push_back(static_cast<char16_t>(value));
    }
    out += automation::toUtf8(unit);
  } else {
    out.append(markup.substr(at, end - at + 1));
  }
  return end + 1;
}

}  // namespace

std::vector<MarkupPiece> markupPieces(std::string_view markup) {
  std::vector<MarkupPiece> pieces;
  auto text = [&]() -> std::string& {
    if (pieces.empty() || pieces.back().type != MarkupPiece::Type::Text)
      pieces.push_back({MarkupPiece::Type::Text, {}});
    return pieces.back().text;
  };
  int inside = 0;  // depth inside an element whose content is a native code, not text
  for (std::size_t at = 0; at < markup.size();) {
    const char c = markup[at];
    if (c == '&') {
      if (inside > 0) {
        ++at;
        continue;
      }
      std::string& out = text();
      at = appendEntity(out, markup, at);
      continue;
    }
    if (c != '<') {
      const std::size_t next = std::min(markup.find_first_of("<&", at), markup.size());
      if (inside == 0) text().append(markup.substr(at, next - at));
      at = next;
      continue;
    }
    if (markup.substr(at, 9) == "<![CDATA[") {
      const std::size_t end = std::min(markup.find("]]>", at + 9), markup.size());
      if (inside == 0) text().append(markup.substr(at + 9, end - at - 9));
      at = std::min(end + 3, markup.size());
      continue;
    }
    if (markup.substr(at, 4) == "<!--") {
      at = std::min(markup.find("-->", at + 4), markup.size() - 3) + 3;
      continue;
    }
    const std::size_t end = pastTagEnd(markup, at);
    const std::string_view tag = markup.substr(at + 1, end - at - 2);
    at = end;
    if (tag.empty() || tag[0] == '?' || tag[0] == '!') continue;
    const bool closing = tag[0] == '/';
    const bool empty = tag.back() == '/';
    std::size_t nameEnd = closing ? 1 : 0;
    while (nameEnd < tag.size() && tag[nameEnd] != ' ' && tag[nameEnd] != '/' && tag[nameEnd] != '\t' &&
           tag[nameEnd] != '\n' && tag[nameEnd] != '\r')
      ++nameEnd;
    const std::string name(tag.substr(closing ? 1 : 0, nameEnd - (closing ? 1 : 0)));
    const bool native = name == "bpt" || name == "ept" || name == "ph" || name == "it" || name == "ut";
    if (closing) {
      if (native) inside = std::max(0, inside - 1);
      else if (name == "hi" && inside == 0) pieces.push_back({MarkupPiece::Type::Close, name});
      continue;
    }
    if (inside > 0) continue;  // a <sub> inside a native code
    MarkupPiece piece{MarkupPiece::Type::Object, name, numberAttribute(tag, "i"), numberAttribute(tag, "x")};
    if (name == "bpt" || name == "hi") piece.type = MarkupPiece::Type::Open;
    else if (name == "ept") piece.type = MarkupPiece::Type::Close;
    else if (name == "it")
      piece.type = tag.find("\"end\"") != std::string_view::npos ? MarkupPiece::Type::Close : MarkupPiece::Type::Open;
    else if (name != "ph" && name != "ut") continue;
    pieces.push_back(std::move(piece));
    if (native && !empty) ++inside;
    if (name == "hi" && empty) pieces.push_back({MarkupPiece::Type::Close, name});
  }
  return pieces;
}

std::vector<InlineCode> codesOfMarkup(std::string_view markup, std::vector<int>* identities) {
  std::vector<InlineCode> codes;
  std::size_t at = 0;
  for (const MarkupPiece& piece : markupPieces(markup)) {
    if (piece.type == MarkupPiece::Type::Text) {
      at += automation::fromUtf8(piece.text).size();
      continue;
    }
    // An <it> that ends a pair begun in another segment is a code of its own.
    const bool isolatedEnd = piece.type == MarkupPiece::Type::Close && piece.text == "it";
    if (piece.type == MarkupPiece::Type::Close && !isolatedEnd) continue;
    codes.push_back(InlineCode{piece.type == MarkupPiece::Type::Object ? CodeKind::Object : CodeKind::Format, at});
    if (identities) identities->push_back(piece.x);
  }
  return codes;
}

std::int32_t codePenalty(const std::vector<InlineCode>& searched, const std::vector<InlineCode>& stored) {
  std::int32_t differing = 0;
  const std::size_t both = std::min(searched.size(), stored.size());
  for (std::size_t i = 0; i < both; ++i)
    if (searched[i].kind != stored[i].kind) ++differing;
  differing += static_cast<std::int32_t>(std::max(searched.size(), stored.size()) - both);
  return std::min(kMaximumCodePenalty, differing * kCodePenalty);
}

}  // namespace zeltapj::peers::lexaro
