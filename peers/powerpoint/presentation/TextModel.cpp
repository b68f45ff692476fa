// Text of paragraphs, and paragraphs made from text.
#include "powerpoint/presentation/TextModel.h"

namespace zeltapj::peers::powerpoint::presentation {

using automation::BStr;
using automation::BStrView;

// Turns paragraphs into one flat string and such a string back into paragraphs. textOf joins what
// this method gives for each paragraph, a line break run adding whatever text it holds;
// paragraphsForText splits at paragraph ends, then at vertical tabs, borrowing formatting from the
// paragraphs being replaced.
BStr Paragraph::text() const {
  BStr out;
  for (const TextRun& run : runs) out += run.text;
  return out;
}

BStr textOf(const std::vector<Paragraph>& paragraphs) {
  BStr out;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    if (i > 0) out += kParagraphBreak;
    out += paragraphs[i].text();
  }
  return out;
}

std::vector<Paragraph> paragraphsForText(BStrView text, const std::vector<Paragraph>& model) {
  const TextRun* modelRun = nullptr;
  for (const Paragraph& p : model)
    for (const TextRun& r : p.runs)
      if (!modelRun && r.kind == RunKind::Text) modelRun = &r;
  TextRun textRun;
  if (modelRun) {
    textRun.format = modelRun->format;
    textRun.sourceXml = modelRun->sourceXml;
    textRun.language = modelRun->language;
  }
  TextRun lineBreak;
  lineBreak.kind = RunKind::LineBreak;
  lineBreak.text = BStr(1, kLineBreak);
  lineBreak.format = textRun.format;

  std::vector<Paragraph> out;
  std::size_t start = 0;
  while (true) {
    // "\r\n" and a lone "\n" end a paragraph as "\r" does.
    std::size_t end = start;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
    Paragraph paragraph;
    // The index is held at the model's last paragraph: with two in the model, the third new one
    // takes index min(2, 1) = 1.
    const Paragraph* old = model.empty() ? nullptr : &model[std::min(out.size(), model.size() - 1)];
    if (old) {
      paragraph.propertiesXml = old->propertiesXml;
      paragraph.endPropertiesXml = old->endPropertiesXml;
    }
    std::size_t pieceStart = start;
    // i runs up to end itself so that the last piece is flushed: "ab\vc" gives "ab", a break and
    // "c". Two tabs in a row give two breaks with no empty run between.
    for (std::size_t i = start; i <= end; ++i) {
      if (i < end && text[i] != kLineBreak) continue;
      if (i > pieceStart) {
        TextRun run = textRun;
        run.text = BStr(text.substr(pieceStart, i - pieceStart));
        paragraph.runs.push_back(std::move(run));
      }
      if (i < end) paragraph.runs.push_back(lineBreak);
      pieceStart = i + 1;
    }
    out.push_back(std::move(paragraph));
    // Tested after the push, so empty text still gives one paragraph, and "a\r" gives "a" and an
    // empty one.
    if (end >= text.size()) break;
    start = end + ((text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ? 2 : 1);
  }
  return out;
}

}  // namespace zeltapj::peers::powerpoint::presentation
