// ReportFile: the statistics report file that belongs to a presentation when no report file is
// given: beside the presentation, named after it with "_Report.txt".
#pragma once

#include "automation/BStr.h"

namespace zeltapj::host {

inline constexpr automation::BStrView kReportSuffix = u"_Report.txt";

// The presentation's full name with the extension of its file name taken off, whatever its
// length, followed by "_Report.txt": "C:\Decks\deck.pptx" and "C:\Decks\deck.ppt" both give
// "C:\Decks\deck_Report.txt". The extension runs from the last point of the file name (the
// part after the last '\' or '/'); a file name without one keeps all of it. A full name with
// no file name (empty, or ending in a separator) gives no report name and raises 5.
[[nodiscard]] automation::BStr reportFileOf(automation::BStrView fullName);

}  // namespace zeltapj::host
