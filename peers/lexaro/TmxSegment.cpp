// TmxSegment: the markup written for a unit's text, and the texts read back from a segment.
#include "lexaro/TmxSegment.h"

#include "lexaro/InlineCodes.h"
#include "lexaro/Placeables.h"
#include "lexaro/RtfCodes.h"
#include "richtext/rtf/Rtf.h"

#include <string>

namespace zeltapj::peers::lexaro {
namespace {

using automation::BStr;
using automation::BStrView;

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

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u00A0'; }

// TMX's name for how a stretch's look differs from the sentence's.
const char* typeOf(const Look& look, const Look& base) {
  const richtext::Format& f = look.format;
  const richtext::Format& g = base.format;
  if (f.bold != g.bold) return "bold";
  if (f.italic != g.italic) return "italic";
  if (f.underline != g.underline) return "ulined";
  if (f.fontColour != g.fontColour) return "color";
  if (f.offset != g.offset) return f.offset > g.offset ? "x-superscript" : "x-subscript";
  return "font";
}

// The x of a code written in a translation: that of the source's code it stands for (the first
// one left of its kind in an alike look, or by order when the source's looks are not known),
// else a number of its own.
int identityOf(CodeKind kind, const Look* look, const WrittenCodes& source, std::vector<bool>& taken, int& next) {
  for (std::size_t k = 0; k < source.size(); ++k) {
    if (taken[k] || source[k].kind != kind) continue;
    if (kind == CodeKind::Format && look && source[k].lookKnown && !looksAlike(source[k].look, *look)) continue;
    taken[k] = true;
    return source[k].x;
  }
  return ++next;
}

void appendText(std::string& out, BStrView text) { appendXmlEscaped(out, automation::toUtf8(text)); }

}  // namespace

std::string segmentMarkup(BStrView rtfOrText, const WrittenCodes* source, WrittenCodes* written) {
  BStr text;
  std::vector<Look> looks;
  if (richtext::rtf::isRtf(rtfOrText)) {
    readShownWithLooks(rtfOrText, text, looks);
    // Line ends before the first character or after the last lay nothing out.
    std::size_t from = 0, to = text.size();
    while (from < to && text[from] == u'\n') ++from;
    while (to > from && text[to - 1] == u'\n') --to;
    text = text.substr(from, to - from);
    looks = std::vector<Look>(looks.begin() + static_cast<std::ptrdiff_t>(from),
                              looks.begin() + static_cast<std::ptrdiff_t>(to));
  } else {
    text = BStr(rtfOrText);
  }
  // Each character's stretch in another look than the base one (0: none): a new stretch where
  // the look changes, blanks and marks inside one when the words on both sides are in it.
  std::vector<int> stretch(text.size(), 0);
  std::vector<const Look*> stretchLooks{nullptr};
  const std::size_t base = baseLookAt(looks, text);
  if (!looks.empty()) {
    for (std::size_t c = 0; c < text.size(); ++c) {
      if (isBlank(text[c]) || text[c] == kObjectMark) continue;
      const Look& look = looks[c];
      if (looksAlike(look, looks[base])) continue;
      const std::size_t before = [&] {
        for (std::size_t p = c; p-- > 0;)
          if (!isBlank(text[p]) && text[p] != kObjectMark) return p;
        return text.size();
      }();
      if (before < text.size() && stretch[before] != 0 && looksAlike(*stretchLooks[stretch[before]], look)) {
        for (std::size_t p = before + 1; p <= c; ++p) stretch[p] = stretch[before];
      } else {
        stretchLooks.push_back(&look);
        stretch[c] = static_cast<int>(stretchLooks.size()) - 1;
      }
    }
  }
  WrittenCodes codes;
  std::vector<bool> taken(source ? source->size() : 0, false);
  int next = 0;
  if (source)
    for (const WrittenCode& code : *source) next = std::max(next, code.x);
  auto identity = [&](CodeKind kind, const Look* look) {
    const int x = source ? identityOf(kind, look, *source, taken, next) : ++next;
    codes.push_back(WrittenCode{kind, look ? *look : Look{}, look != nullptr, x});
    return std::to_string(x);
  };
  std::string out;
  int open = 0;
  std::size_t pending = 0;  // the text not yet written begins here
  for (std::size_t c = 0; c <= text.size(); ++c) {
    const int now = c < text.size() ? stretch[c] : 0;
    const bool mark = c < text.size() && text[c] == kObjectMark;
    if (now == open && !mark && c < text.size()) continue;
    appendText(out, BStrView(text).substr(pending, c - pending));
    pending = c;
    if (now != open) {
      if (open != 0) out += "<ept i=\"" + std::to_string(open) + "\"/>";
      if (now != 0) {
        const Look& look = *stretchLooks[static_cast<std::size_t>(now)];
        out += "<bpt i=\"" + std::to_string(now) + "\" x=\"" + identity(CodeKind::Format, &look) + "\" type=\"" +
               typeOf(look, looks[base]) + "\"/>";
      }
      open = now;
    }
    if (mark) {
      out += "<ph x=\"" + identity(CodeKind::Object, nullptr) + "\" type=\"x-field\"/>";
      pending = c + 1;
    }
  }
  if (written) *written = std::move(codes);
  return out;
}

WrittenCodes writtenCodesOf(std::string_view markup) {
  WrittenCodes codes;
  std::vector<int> identities;
  const std::vector<InlineCode> read = codesOfMarkup(markup, &identities);
  for (std::size_t k = 0; k < read.size(); ++k) codes.push_back(WrittenCode{read[k].kind, Look{}, false, identities[k]});
  return codes;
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
    if (richtext::rtf::isRtf(texts.unit)) {
      // Text that begins as RTF does would be taken for RTF everywhere the unit goes: it is
      // held as an RTF document showing that text, so that it keeps its characters.
      std::string held = "{\\rtf1 ";
      RtfCodeFollower codes;
      appendRtfText(held, unit, codes);
      held += '}';
      texts.unit = automation::fromUtf8(held);
    }
    return texts;
  }
  RtfCodeFollower codes;
  for (const SegmentPiece& piece : pieces) {
    if (piece.code) {
      unit += piece.content;
      codes.follow(piece.content);
    } else {
      appendRtfText(unit, piece.content, codes);
    }
  }
  texts.unit = automation::fromUtf8(unit);
  // The RTF itself tells what is shown: codes may hold text, hide what follows them (\tc) or
  // break a line with a raw line end, which only the rich-text reader places as the writer does.
  texts.shown = shownTextOfRtf(texts.unit);
  return texts;
}

BStr shownTextOfRtf(BStrView rtf) {
  // The rich-text reader itself, as the writer reads the unit: following the codes alone cannot
  // tell every group the reader hides (a font table opened after text in its group, say).
  BStr shown = automation::fromUtf8(automation::toUtf8(plainTextOf(rtf)));  // unpaired surrogates as U+FFFD
  // What XML cannot hold (RTF's \u0 or \'01, say) is written as U+FFFD, so it is read as that.
  for (char16_t& c : shown)
    if ((c < u' ' && c != u'\t' && c != u'\n' && c != u'\r') || c == u'\uFFFE' || c == u'\uFFFF') c = u'\uFFFD';
  return shown;
}

}  // namespace zeltapj::peers::lexaro
