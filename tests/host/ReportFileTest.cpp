// The report file a presentation gets when none is given: its extension replaced, whatever its length.
#include <gtest/gtest.h>

#include "automation/Error.h"
#include "host/ReportFile.h"
#include "support/ErrorNumber.h"

#include <ostream>

namespace zeltapj::host {
namespace {

using automation::BStr;
using automation::BStrView;

struct NameCase {
  BStrView fullName;
  BStrView report;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << automation::toUtf8(c.fullName); }

class ReportFileTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ReportFileTest, IsTheFullNameWithoutItsExtensionAndTheSuffix) {
  EXPECT_EQ(reportFileOf(GetParam().fullName), GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ReportFileTest,
    ::testing::Values(NameCase{u"C:\\Decks\\deck.ppt", u"C:\\Decks\\deck_Report.txt"},
                      // Not "deck._Report.txt": the whole extension goes, however long.
                      NameCase{u"C:\\Decks\\deck.pptx", u"C:\\Decks\\deck_Report.txt"},
                      NameCase{u"/home/kim/decks/Q3 plan.pptm", u"/home/kim/decks/Q3 plan_Report.txt"},
                      NameCase{u"/decks/v1.2.final.pptx", u"/decks/v1.2.final_Report.txt"},
                      // No extension: nothing of the name is lost, the point in the folder is not one.
                      NameCase{u"C:\\Decks.v2\\deck", u"C:\\Decks.v2\\deck_Report.txt"},
                      NameCase{u"Presentation1", u"Presentation1_Report.txt"},
                      NameCase{u"ab", u"ab_Report.txt"},
                      NameCase{u"/decks/deck.", u"/decks/deck_Report.txt"}));

TEST(ReportFile, ANameWithoutAFileNameGivesNoReportName) {
  for (BStrView fullName : {BStrView(u""), BStrView(u"C:\\Decks\\"), BStrView(u"/decks/")}) {
    EXPECT_EQ(zeltapj::testing::errorNumberOf([&] { (void)reportFileOf(fullName); }),
              automation::errc::InvalidProcedureCall)
        << automation::toUtf8(fullName);
  }
}

}  // namespace
}  // namespace zeltapj::host
