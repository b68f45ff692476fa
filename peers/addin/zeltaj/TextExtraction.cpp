// Writing the extraction file.
#include "addin/zeltaj/TextExtraction.h"

#include "addin/zeltaj/PresentationText.h"
#include "addin/zeltaj/TextFileWriter.h"

#include <string>

namespace zeltapj::peers::addin::zeltaj {

using automation::BStr;

namespace {

// Writes a presentation's text as labelled lines, from a callback that forEachParagraph runs with
// the texts of a paragraph. The callback remembers the last part and shape and writes a heading
// when either changes, so paragraphs of one shape must arrive together or its heading would be
// repeated.
BStr readable(const BStr& text) {
  BStr out;
  for (const char16_t c : text) {
    if (c == powerpoint::presentation::kLineBreak) out += u"<br>";
    else out += c;
  }
  return out;
}

BStr number(std::size_t n) {
  const std::string text = std::to_string(n);
  return BStr(text.begin(), text.end());
}

}  // namespace

std::size_t extractText(const powerpoint::presentation::Presentation& presentation, platform::TextFiles& files,
                        automation::BStrView path) {
  TextFileWriter file(files, path, TextFileWriter::Mode::Replace);
  file.line(u"Text of " + presentation.fullName());
  const powerpoint::presentation::Slide* lastPart = nullptr;
  const powerpoint::presentation::Shape* lastShape = nullptr;
  std::size_t segments = 0;
  forEachParagraph(presentation, [&](const TranslationPart& part, const powerpoint::presentation::Shape& shape,
                                     std::size_t paragraph, const std::vector<SegmentTexts>& texts) {
    if (part.slide.get() != lastPart) {
      file.line(u"");
      file.line(u"== " + part.label + u" ==");
      lastPart = part.slide.get();
      // Makes the next test write a shape heading under the new part heading.
      lastShape = nullptr;
    }
    if (&shape != lastShape) {
      file.line(u"-- " + shape.name + u" --");
      lastShape = &shape;
    }
    for (std::size_t s = 0; s < texts.size(); ++s) {
      // Indices count from 0 and the file from 1: paragraph 0, segment 1 is written as [1.2].
      const BStr place = u"[" + number(paragraph + 1) + u"." + number(s + 1) + u"] ";
      file.line(place + u"Source: " + readable(texts[s].source));
      if (texts[s].target) file.line(place + u"Target: " + readable(*texts[s].target));
      ++segments;
    }
  });
  // After this the writer's destructor has nothing left to close; it does the closing when an
  // exception leaves the function earlier.
  file.close();
  return segments;
}

}  // namespace zeltapj::peers::addin::zeltaj
