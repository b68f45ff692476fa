// PlainText: the visible text of an RTF segment, read with the rich-text layer's reader.
#include "lexaro/PlainText.h"

#include "lexaro/TextClasses.h"
#include "lexaro/MachineCodePages.h"
#include "richtext/rtf/Rtf.h"

namespace zeltapj::peers::lexaro {
namespace {

using automation::BStr;
using automation::BStrView;

bool isBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\u00a0';
}

bool isLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

// What a shown character lays out, for the layout of a segment: a paragraph mark, a line
// break and a plain text's line end all end a line, and a memory file's plain text cannot tell
// them apart.
constexpr char16_t kLineEnd = u'\n';
constexpr char16_t kRunEnd = u'\0';

// Puts "\par " back where a removed paragraph word left its line break. A line break after an
// odd number of backslashes is RTF's own paragraph symbol and stays.
BStr withParagraphWordsRestored(BStrView rtf) {
  if (!richtext::rtf::isRtf(rtf) || rtf.find(u"\\par") != BStrView::npos) return BStr(rtf);
  BStr out;
  out.reserve(rtf.size() + 16);
  std::size_t backslashes = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    const char16_t c = rtf[i];
    if (isLineBreak(c) && backslashes % 2 == 0) {
      out += u"\\par ";
      if (c == u'\r' && i + 1 < rtf.size() && rtf[i + 1] == u'\n') ++i;
      backslashes = 0;
      continue;
    }
    backslashes = c == u'\\' ? backslashes + 1 : 0;
    out.push_back(c);
  }
  return out;
}

// The shown characters with their looks; paragraph marks and line breaks as "\n".
void readShown(BStrView rtf, BStr& text, std::vector<Look>* looks) {
  const richtext::Document document =
      richtext::rtf::read(withParagraphWordsRestored(rtf), machineCodePages());
  const BStr lineEnd(1, kLineEnd);
  for (std::size_t i = 0; i + 1 < document.count(); ++i) {
    const richtext::CharItem& item = document.item(i);
    const bool ends = item.text == richtext::kParagraphText || item.text == richtext::kLineBreakText;
    const BStr& shown = ends ? lineEnd : item.text;
    text += shown;
    if (looks != nullptr)
      looks->insert(looks->end(), shown.size(),
                    Look{document.formats().at(item.formatIndex), item.asianText});
  }
}

// normalisedText, carrying the looks of the characters it keeps along, and telling the blank
// runs inside it to `layout` when given.
BStr normalised(BStrView text, const std::vector<Look>* looksIn, std::vector<Look>* looksOut,
                BStr* layout = nullptr) {
  BStr out;
  out.reserve(text.size());
  std::size_t pendingBlank = BStrView::npos;  // where the blank run began
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (isBlank(c)) {
      if (pendingBlank == BStrView::npos && !out.empty()) pendingBlank = i;
      continue;
    }
    if (pendingBlank != BStrView::npos) {
      out.push_back(u' ');
      if (looksOut != nullptr) looksOut->push_back((*looksIn)[pendingBlank]);
      if (layout != nullptr) {
        for (std::size_t k = pendingBlank; k < i; ++k) {
          if (text[k] == u'\r' && k + 1 < i && text[k + 1] == u'\n') continue;  // one line end
          layout->push_back(isLineBreak(text[k]) || text[k] == u'\v' ? kLineEnd : text[k]);
        }
        layout->push_back(kRunEnd);
      }
      pendingBlank = BStrView::npos;
    }
    out.push_back(c);
    if (looksOut != nullptr) looksOut->push_back((*looksIn)[i]);
  }
  return out;
}

const richtext::FontSpec& drawnFont(const Look& look) {
  return look.asianText ? look.format.asianFont : look.format.westernFont;
}

}  // namespace

BStr plainTextOf(BStrView rtf) {
  if (!richtext::rtf::isRtf(rtf)) return BStr(rtf);
  BStr text;
  readShown(rtf, text, nullptr);
  for (char16_t& c : text)
    if (c == kLineEnd || c == u'\t') c = u' ';
  return text;
}

BStr normalisedText(BStrView text) { return normalised(text, nullptr, nullptr); }

bool looksAlike(const Look& a, const Look& b) {
  const richtext::Format& f = a.format;
  const richtext::Format& g = b.format;
  return f.bold == g.bold && f.italic == g.italic && f.underline == g.underline &&
         f.emboss == g.emboss && f.shadow == g.shadow && f.offset == g.offset &&
         f.fontColour == g.fontColour && f.size == g.size &&
         drawnFont(a).name == drawnFont(b).name;
}

SegmentText readSegment(BStrView rtfOrText) {
  SegmentText segment;
  if (richtext::rtf::isRtf(rtfOrText)) {
    BStr shown;
    std::vector<Look> looks;
    readShown(rtfOrText, shown, &looks);
    segment.text = normalised(shown, &looks, &segment.looks, &segment.layout);
  } else {
    segment.text = normalised(rtfOrText, nullptr, nullptr, &segment.layout);
  }
  segment.folded = foldedCase(segment.text);
  return segment;
}

void readShownWithLooks(BStrView rtf, BStr& text, std::vector<Look>& looks) { readShown(rtf, text, &looks); }

}  // namespace zeltapj::peers::lexaro
