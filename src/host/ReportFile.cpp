// Naming a presentation's own statistics report file.
#include "host/ReportFile.h"

#include "automation/Error.h"

namespace zeltapj::host {

using automation::BStr;
using automation::BStrView;

// Derives a report path from a presentation's full name by swapping the file name's extension for
// the report suffix.
BStr reportFileOf(BStrView fullName) {
  const std::size_t lastSeparator = fullName.find_last_of(u"\\/");
  const std::size_t nameStart = lastSeparator == BStrView::npos ? 0 : lastSeparator + 1;
  const BStrView fileName = fullName.substr(nameStart);
  if (fileName.empty()) throw automation::Error(automation::errc::InvalidProcedureCall);
  // Searching only the file name keeps a point in a folder from counting: "C:\My.Decks\deck" has
  // nameStart 12 and baseLength 4, giving "C:\My.Decks\deck_Report.txt".
  const std::size_t point = fileName.rfind(u'.');
  const std::size_t baseLength = point == BStrView::npos ? fileName.size() : point;
  return BStr(fullName.substr(0, nameStart + baseLength)) + BStr(kReportSuffix);
}

}  // namespace zeltapj::host
