// PresentationStatistics: segments, words and characters of a presentation per group of parts
// (slides, notes pages, masters), translated or not, as lines of a report file.
#pragma once

#include "addin/zeltaj/TranslationParts.h"
#include "platform/TextFiles.h"
#include "powerpoint/presentation/Presentation.h"

#include <array>

namespace zeltapj::peers::addin::zeltaj {

struct TextCounts {
  std::size_t segments = 0;
  std::size_t words = 0;
  std::size_t characters = 0;
  bool operator==(const TextCounts&) const = default;
};

struct GroupCounts {
  TextCounts translated;
  TextCounts untranslated;
  bool operator==(const GroupCounts&) const = default;
};

// Counts by PartGroup (Slides, Notes, Masters), of the source text. Words: runs of characters
// between white space, each character of the Asian scripts a word of its own; characters: every
// character that is not white space.
[[nodiscard]] std::array<GroupCounts, 3> countPresentation(const powerpoint::presentation::Presentation& presentation);
[[nodiscard]] TextCounts countText(automation::BStrView text);

// Writes the report of one presentation into the file, emptied first when `clear`, else
// appended to:
//   Presentation statistics: <full name>
//   Part<TAB>Segments<TAB>Words<TAB>Characters<TAB>Translated segments<TAB>Translated words<TAB>
//     Translated characters<TAB>Untranslated segments<TAB>Untranslated words<TAB>Untranslated characters
//   Slides / Notes / Masters / Total, each with its ten numbers
//   (empty line)
void writeStatisticsReport(const powerpoint::presentation::Presentation& presentation, platform::TextFiles& files,
                           automation::BStrView reportFile, bool clear);

}  // namespace zeltapj::peers::addin::zeltaj
