// ParagraphRecord: a paragraph's segments — where each lies in the paragraph's source text and
// whether a target has replaced it in the slide — with the source runs kept in the shape's tags
// from the first saved target on, until a clean-up removes them.
#pragma once

#include "addin/segmenting/TextRange.h"
#include "addin/zeltaj/RunSlices.h"
#include "powerpoint/presentation/Slide.h"

#include <optional>
#include <vector>

namespace zeltapj::peers::addin::zeltaj {

struct SegmentState {
  segmenting::TextRange source;             // in the source text
  std::optional<std::size_t> targetLength;  // set once a target stands in the slide instead

  [[nodiscard]] bool translated() const { return targetLength.has_value(); }
  bool operator==(const SegmentState&) const = default;
};

struct ParagraphRecord {
  Runs sourceRuns;
  std::vector<SegmentState> segments;
  bool kept = false;  // read from the shape's tags

  [[nodiscard]] automation::BStr sourceText() const { return textOfRuns(sourceRuns); }
  // Where each segment stands in the paragraph as the slide holds it now.
  [[nodiscard]] std::vector<segmenting::TextRange> currentRanges() const;
  [[nodiscard]] bool anyTranslated() const;
  // Whether `current` is what this record says the slide holds: the gaps and the untranslated
  // segments as in the source, the translated ones of their target's length.
  [[nodiscard]] bool describes(const Runs& current) const;
};

// A segment's sentence: its source range without the blanks after it. A target in a language
// that runs its sentences together (Japanese, Chinese) takes in the blanks between its segment
// and the next, which then stand in the segment's kept range; the sentence is what the editor,
// the memory and the statistics see.
[[nodiscard]] segmenting::TextRange sentenceOf(automation::BStrView sourceText, segmenting::TextRange segment);
// Whether a character is a blank that such a target takes in: a space or an ideographic space.
[[nodiscard]] bool isJoiningBlank(char16_t c);

// The tags that keep paragraph `paragraph` (0-based) of a shape: ZELTAJ_SOURCE_<n> and
// ZELTAJ_SEGMENTS_<n>, n counting from 1.
[[nodiscard]] automation::BStr sourceTagName(std::size_t paragraph);
[[nodiscard]] automation::BStr segmentsTagName(std::size_t paragraph);
// Whether a tag is one of the add-in's.
[[nodiscard]] bool isAddinTag(automation::BStrView name);

// The record of a paragraph: the kept one when the shape's tags hold one that still describes
// the paragraph, else its current text cut into sentence segments, none translated (a stretch
// of fields alone is no segment). A kept record that no longer describes the paragraph (its
// text was edited outside the editor) is left aside: the paragraph counts as untranslated
// source, and the next saved target replaces it.
[[nodiscard]] ParagraphRecord paragraphRecord(const powerpoint::presentation::Shape& shape, std::size_t paragraph);

// Keeps the record in the shape's tags; a record with no translated segment is removed, so a
// paragraph back to its source carries nothing of the add-in's.
void keepRecord(powerpoint::presentation::Shape& shape, std::size_t paragraph, const ParagraphRecord& record);

// Removes every tag of the add-in from the shape; the slide's text stays as it is.
// Returns how many paragraphs had a kept record.
std::size_t forgetRecords(powerpoint::presentation::Shape& shape);

}  // namespace zeltapj::peers::addin::zeltaj
