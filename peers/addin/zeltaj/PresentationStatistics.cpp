// Counting a presentation's text and writing its report.
#include "addin/zeltaj/PresentationStatistics.h"

#include "addin/segmenting/SegmentCharacters.h"
#include "addin/zeltaj/PresentationText.h"
#include "addin/zeltaj/TextFileWriter.h"

#include <string>

namespace zeltapj::peers::addin::zeltaj {

using automation::BStr;
using automation::BStrView;

namespace {

// Measures the source text of a presentation and writes the sums as tab-separated lines.
// countPresentation receives each paragraph's segments from forEachParagraph, has countText
// measure them and adds the result to the part's group, as translated or untranslated.
// writeStatisticsReport adds the groups up to a total and lets row write each line.
bool isAsianScript(char16_t c) {
  // A character written as a surrogate pair lies outside these ranges and joins a word as a Latin
  // letter does.
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

void add(TextCounts& into, const TextCounts& counts) {
  into.segments += counts.segments;
  into.words += counts.words;
  into.characters += counts.characters;
}

// The nine numbers must keep the order of the heading line in writeStatisticsReport: all,
// translated, untranslated.
BStr row(BStrView name, const GroupCounts& g) {
  TextCounts all = g.translated;
  add(all, g.untranslated);
  BStr out(name);
  for (const std::size_t n : {all.segments, all.words, all.characters, g.translated.segments, g.translated.words,
                              g.translated.characters, g.untranslated.segments, g.untranslated.words,
                              g.untranslated.characters}) {
    const std::string text = std::to_string(n);
    out += u'\t';
    out += BStr(text.begin(), text.end());
  }
  return out;
}

}  // namespace

// Counts the text as one segment, even when it is empty. "ab", two ideographs and "cd" without
// spaces give four words and six characters: an ideograph ends the word before it, and the letter
// after it starts a new one.
TextCounts countText(BStrView text) {
  TextCounts counts{1, 0, 0};
  bool inWord = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // A surrogate pair is one character.
    if (c >= 0xDC00 && c <= 0xDFFF && i > 0 && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF) continue;
    if (segmenting::isWhiteSpace(c)) {
      inWord = false;
      continue;
    }
    ++counts.characters;
    if (isAsianScript(c)) {
      ++counts.words;
      inWord = false;
    } else if (!inWord) {
      ++counts.words;
      inWord = true;
    }
  }
  return counts;
}

std::array<GroupCounts, 3> countPresentation(const powerpoint::presentation::Presentation& presentation) {
  std::array<GroupCounts, 3> groups{};
  forEachParagraph(presentation, [&](const TranslationPart& part, const powerpoint::presentation::Shape&, std::size_t,
                                     const std::vector<SegmentTexts>& texts) {
    // The group's numeric value is the index, so its order must match the row names in the report.
    GroupCounts& g = groups[static_cast<std::size_t>(part.group)];
    // The source is measured even where a target stands, so the length of a translation does not
    // change the figures.
    for (const SegmentTexts& t : texts) add(t.target ? g.translated : g.untranslated, countText(t.source));
  });
  return groups;
}

void writeStatisticsReport(const powerpoint::presentation::Presentation& presentation, platform::TextFiles& files,
                           BStrView reportFile, bool clear) {
  // Counting comes before the report file is touched; if a kept record raises an error here, the
  // old report stays as it was.
  const std::array<GroupCounts, 3> groups = countPresentation(presentation);
  GroupCounts total;
  for (const GroupCounts& g : groups) {
    add(total.translated, g.translated);
    add(total.untranslated, g.untranslated);
  }
  TextFileWriter file(files, reportFile, clear ? TextFileWriter::Mode::Replace : TextFileWriter::Mode::Append);
  file.line(u"Presentation statistics: " + presentation.fullName());
  file.line(u"Part\tSegments\tWords\tCharacters\tTranslated segments\tTranslated words\tTranslated characters\t"
            u"Untranslated segments\tUntranslated words\tUntranslated characters");
  file.line(row(u"Slides", groups[0]));
  file.line(row(u"Notes", groups[1]));
  file.line(row(u"Masters", groups[2]));
  file.line(row(u"Total", total));
  // The empty line separates this report from one appended later.
  file.line(u"");
  file.close();
}

}  // namespace zeltapj::peers::addin::zeltaj
