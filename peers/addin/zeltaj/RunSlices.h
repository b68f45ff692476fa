// RunSlices: the runs of a stretch of a paragraph, and a paragraph with a stretch replaced.
#pragma once

#include "addin/segmenting/TextRange.h"
#include "powerpoint/presentation/TextModel.h"

#include <vector>

namespace zeltapj::peers::addin::zeltaj {

using Runs = std::vector<powerpoint::presentation::TextRun>;

// The pieces of `runs` that `range` (in UTF-16 units of the runs' joined text) covers, each
// keeping its run's kind, format and element; a range past the end raises std::out_of_range.
[[nodiscard]] Runs sliceRuns(const Runs& runs, segmenting::TextRange range);

// `runs` with the stretch `range` replaced by `with`.
[[nodiscard]] Runs replaceRange(const Runs& runs, segmenting::TextRange range, const Runs& with);

[[nodiscard]] automation::BStr textOfRuns(const Runs& runs);

}  // namespace zeltapj::peers::addin::zeltaj
