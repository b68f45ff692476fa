// TmxSegment: the markup written for a unit's text, and the texts read back from a segment.
#include "lexaro/TmxSegment.h"

#include "lexaro/RtfCodes.h"
#include "richtext/rtf/Rtf.h"

#include <string>

namespace zeltapj::peers::lexaro {
namespace {

using automation::BStr;
using automation::BStrView;

void appendElement(std::string& out, std::string_view name, std::string_view attributes,
                   const BStr& content) {
  out += '<';
  out += name;
  out += attributes;
  if (content.empty()) {
    out += "/>";
    return;
  }
  out += '>';
  appendXmlEscaped(out, automation::toUtf8(content));
  out += "</";
  out += name;
  out += '>';
}

}  // namespace

void appendXmlEscaped(std::string& out, std::string_view utf8, bool attribute) {
  for (std::size_t j = 0; j < utf8.size(); ++j) {
    const auto c = static_cast<unsigned char>(utf8[j]);
    switch (c) {
      case '&': out += "&amp;"; continue;
      case '<': out += "&lt;"; continue;
      case '>': out += "&gt;"; continue;
      case '\r': out += "&#xD;"; continue;
      default: break;
    }
    if (attribute && (c == '"' || c == '\n' || c == '\t')) {
      out += c == '"' ? "&quot;" : c == '\n' ? "&#xA;" : "&#x9;";
      continue;
    }
    if (c < 0x20 && c != '\t' && c != '\n') {
      out += "\xEF\xBF\xBD";
      continue;
    }
    // toUtf8 already turned unpaired surrogates into U+FFFD; U+FFFE and U+FFFF are not XML.
    if (c == 0xEF && j + 2 < utf8.size() && static_cast<unsigned char>(utf8[j + 1]) == 0xBF &&
        static_cast<unsigned char>(utf8[j + 2]) >= 0xBE) {
      out += "\xEF\xBF\xBD";
      j += 2;
      continue;
    }
    out += static_cast<char>(c);
  }
}

std::string segmentMarkup(BStrView rtfOrText) {
  std::string out;
  if (!richtext::rtf::isRtf(rtfOrText)) {
    appendXmlEscaped(out, automation::toUtf8(rtfOrText));
    return out;
  }
  const std::vector<RtfPiece> pieces = rtfPieces(rtfOrText);
  // Pair each "{" with its "}"; unpaired ones are isolated.
  std::vector<int> partner(pieces.size(), -1);
  std::vector<std::size_t> open;
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    if (pieces[p].kind == RtfPieceKind::Open) open.push_back(p);
    if (pieces[p].kind == RtfPieceKind::Close && !open.empty()) {
      partner[p] = static_cast<int>(open.back());
      partner[open.back()] = static_cast<int>(p);
      open.pop_back();
    }
  }
  std::vector<int> id(pieces.size(), 0);
  int nextId = 1;
  int runId = 0;  // the formatting run waiting for its text to end
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    const RtfPiece& piece = pieces[p];
    switch (piece.kind) {
      case RtfPieceKind::Text:
        appendXmlEscaped(out, automation::toUtf8(piece.text));
        if (runId != 0) out += "<ept i=\"" + std::to_string(runId) + "\"/>";
        runId = 0;
        break;
      case RtfPieceKind::Open:
        if (partner[p] < 0) {
          appendElement(out, "it", " pos=\"begin\"", piece.text);
        } else {
          id[p] = nextId++;
          appendElement(out, "bpt", " i=\"" + std::to_string(id[p]) + "\"", piece.text);
        }
        break;
      case RtfPieceKind::Close:
        if (partner[p] < 0)
          appendElement(out, "it", " pos=\"end\"", piece.text);
        else
          appendElement(out, "ept", " i=\"" + std::to_string(id[static_cast<std::size_t>(partner[p])]) + "\"", piece.text);
        break;
      case RtfPieceKind::Words:
        if (p + 1 < pieces.size() && pieces[p + 1].kind == RtfPieceKind::Text) {
          runId = nextId++;
          appendElement(out, "bpt", " i=\"" + std::to_string(runId) + "\"", piece.text);
        } else {
          appendElement(out, "ph", "", piece.text);
        }
        break;
    }
  }
  return out;
}

SegmentTexts textsOfSegment(const std::vector<SegmentPiece>& pieces) {
  SegmentTexts texts;
  texts.rtf = !pieces.empty() && pieces.front().code && pieces.front().content.starts_with("{\\rtf");
  std::string unit;
  if (!texts.rtf) {
    for (const SegmentPiece& piece : pieces) {
      if (!piece.code) unit += piece.content;
      else if (piece.element == "ph" || piece.element == "ut") unit += "\xEF\xBF\xBC";  // kObjectMark
    }
    texts.unit = automation::fromUtf8(unit);
    texts.shown = texts.unit;
    return texts;
  }
  std::string shown;
  RtfCodeFollower codes;
  bool textBefore = false;   // text shown so far
  bool breakBetween = false;  // a raw line break in a code after it
  bool readAgain = false;
  for (const SegmentPiece& piece : pieces) {
    if (piece.code) {
      unit += piece.content;
      if (codes.follow(piece.content)) shown += ' ';
      if (codes.takeBreakInCode() && textBefore) breakBetween = true;
    } else {
      appendRtfText(unit, piece.content, codes);
      if (codes.hidden() || piece.content.empty()) continue;
      shown += piece.content;
      textBefore = true;
      readAgain = readAgain || breakBetween;  // such a break shows as a blank between texts
    }
  }
  // Raw line breaks show only in RTF whose paragraph words were taken out (PlainText).
  if (unit.find("\\par") != std::string::npos)
    std::erase_if(shown, [](char c) { return c == '\r' || c == '\n'; });
  texts.unit = automation::fromUtf8(unit);
  // Codes of another tool may hold text: then the RTF itself tells what is shown.
  texts.shown = readAgain || codes.textInCode() ? shownTextOfRtf(texts.unit) : automation::fromUtf8(shown);
  return texts;
}

BStr shownTextOfRtf(BStrView rtf) {
  BStr shown;
  RtfCodeFollower codes;
  for (const RtfPiece& piece : rtfPieces(rtf)) {
    if (piece.kind == RtfPieceKind::Text) shown += piece.text;
    else if (codes.follow(automation::toUtf8(piece.text))) shown.push_back(u' ');
  }
  if (rtf.find(u"\\par") != BStrView::npos)
    std::erase_if(shown, [](char16_t c) { return c == u'\r' || c == u'\n'; });
  return automation::fromUtf8(automation::toUtf8(shown));  // unpaired surrogates as U+FFFD
}

}  // namespace zeltapj::peers::lexaro
