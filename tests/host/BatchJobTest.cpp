// The batch commands over job files: each listed deck opened or taken from the open ones,
// activated, its macro run silently, then finished only if the job opened it; the statistics
// arguments by reference; the error handler that lets the add-in's own errors pass and ends
// the job on any other under the source "Zelta".
#include <gtest/gtest.h>

#include "PresentationCommandFixture.h"
#include "core/TextUtils.h"
#include "powerpoint/PowerPointErrors.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zeltapj::host {
namespace {

using automation::BStr;
using automation::BStrView;
using automation::Variant;

// Job files are written as UTF-8 text while deck names are held as UTF-16, so names pass through
// here before they are joined into a job or a failure message.
std::string utf8(BStrView text) { return automation::toUtf8(text); }

class BatchJobTest : public PresentationCommandFixture {
 protected:
  // Calls the command on app by its name, so one helper serves the three commands. The result is
  // dropped; an error leaves as an automation::Error, which jobError relies on.
  void runJob(BStrView method) { (void)automation::call(app, method, {Variant(kJob)}); }
  // The job's error, checked to be one at all.
  automation::Error jobError(BStrView method) {
    // Catches automation::Error and nothing else, so an exception of another type still fails the
    // test by itself. The error is returned as a copy, because the caught object ends with the
    // handler.
    try {
      runJob(method);
    } catch (const automation::Error& e) {
      return e;
    }
    ADD_FAILURE() << "the job raised no error";
    // Reached when the command returned normally. The failure is already recorded, and an error
    // numbered 0 lets the caller's own checks run on and fail with a readable value.
    return automation::Error(0);
  }
  // Cuts the name at its last dot and adds the report ending: "b.ppt.pptx" gives
  // "b.ppt_Report.txt", with the inner ".ppt" kept.
  static BStr reportOf(BStrView fullName) { return BStr(fullName.substr(0, fullName.rfind(u'.'))) + u"_Report.txt"; }
};

// ---- The three commands --------------------------------------------------------------------

struct CommandCase {
  const char* name;
  BStrView method;
  // The section the command reads in the job file. It has to belong to the method beside it, since
  // a command given another command's section finds no decks.
  std::string section;
  BStrView macro;
  // True where a deck opened by the job is written back to disk before closing; false where it is
  // just marked saved and its changes are dropped.
  bool savesWhatItOpened;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failing parameter would be shown as raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class BatchCommandTest : public BatchJobTest, public ::testing::WithParamInterface<CommandCase> {
 protected:
  // Builds the record one macro run should leave. The extraction and cleanup macros take no
  // arguments, so the active deck is enough. The statistics macro also gets the deck's own report
  // name, a clear flag that is false because the job has no ClearReportFiles line, and a last
  // argument of true.
  MacroCall expectedCall(BStrView active) const {
    if (GetParam().macro != u"PresentationStats") return {BStr(GetParam().macro), BStr(active)};
    return {u"PresentationStats", BStr(active), reportOf(active), false, true};
  }
};

TEST_P(BatchCommandTest, RunsOnEachDeckActivatedAndFinishesOnlyWhatTheJobOpened) {
  const CommandCase& c = GetParam();
  // Three decks play three parts: one open and listed, one closed and listed, and one open, active
  // and not listed. If the job skipped activation, the macro would be recorded against the third.
  const BStr openBefore = deck("Open Before.pptx");
  const BStr closed = deck("closed.pptx");
  const BStr other = deck("other.pptx");
  (void)powerPoint.openPresentation(openBefore);
  (void)powerPoint.openPresentation(other);  // the active one when the job starts
  // The macro alters the active deck, so whether that change reached the disk tells a saved deck
  // from one that was merely marked saved.
  macroAction = [this] { changeActive(u"changed"); };
  // The deck open already is named in other letters than PowerPoint gives its full name.
  jobFile("[" + c.section + "]\nFileCount=2\nFile1=" + utf8(core::UCase(openBefore)) + "\nFile2=" + utf8(closed) + "\n");
  // Forgets the two openings made by the test itself. The counts further down then cover the job
  // alone.
  powerPoint.knobs().resetCalls();

  runJob(c.method);

  // The recorded deck is the full name PowerPoint gives, not the upper-case one in the job, so
  // equality also shows that the open deck was matched regardless of case.
  EXPECT_EQ(calls, (std::vector<MacroCall>{expectedCall(openBefore), expectedCall(closed)}));
  ASSERT_NE(open(openBefore), nullptr);
  EXPECT_FALSE(open(openBefore)->saved()) << "the deck open before was saved or marked saved";
  EXPECT_EQ(tagOnDisk(openBefore), u"");
  EXPECT_EQ(open(closed), nullptr) << "the deck the job opened was left open";
  EXPECT_EQ(tagOnDisk(closed), c.savesWhatItOpened ? u"changed" : u"");
  EXPECT_EQ(presentationCalls(u"Presentation.Save"), c.savesWhatItOpened ? 1 : 0);
  // Two decks are listed but one was open already, so there is one opening and one closing, while
  // both windows are activated.
  EXPECT_EQ(presentationCalls(u"Presentations.Open"), 1);
  EXPECT_EQ(presentationCalls(u"Presentation.Close"), 1);
  EXPECT_EQ(presentationCalls(u"DocumentWindow.Activate"), 2);
}

TEST_P(BatchCommandTest, ADeckIsMarkedSavedOrSavedBeforeItIsClosed) {
  const CommandCase& c = GetParam();
  const BStr closed = deck("closed.pptx");
  macroAction = [this] { changeActive(u"changed"); };
  jobFile("[" + c.section + "]\nFileCount=1\nFile1=" + utf8(closed) + "\n");
  // A close that fails shows what the job had done to the deck just before it.
  powerPoint.knobs().failWith(u"Presentation.Close", 5);

  EXPECT_EQ(jobError(c.method).number(), 5);

  // The refused close leaves the deck open, which is what lets its saved flag be read here. The
  // flag is true for all three commands; the tag on disk shows which of them really saved.
  ASSERT_NE(open(closed), nullptr);
  EXPECT_TRUE(open(closed)->saved()) << "the changes would be asked about or kept";
  EXPECT_EQ(tagOnDisk(closed), c.savesWhatItOpened ? u"changed" : u"");
}

INSTANTIATE_TEST_SUITE_P(
    Commands, BatchCommandTest,
    ::testing::Values(CommandCase{"ExtractText", u"BatchExtractText", "ExtractText", u"PPWinExtractTextSilent", false},
                      CommandCase{"RemoveSourceSegments", u"BatchRemoveSourceSegments", "RemoveSourceSegments",
                                  u"PPWinCleanupSilent", true},
                      CommandCase{"PresentationStatistics", u"BatchPresentationStatistics", "PresentationStatistics",
                                  u"PresentationStats", false}));

// ---- Job files -----------------------------------------------------------------------------

TEST_F(BatchJobTest, JobsListingNothingOpenNothingAndRaiseNothing) {
  const std::string a = utf8(deck("a.pptx"));
  // In turn: a count of zero despite an entry, no count at all, a section belonging to another
  // command, two entries that are empty or blank, and an empty file. Each is run through
  // BatchExtractText.
  const std::vector<std::string> jobs = {
      "[ExtractText]\nFileCount=0\nFile1=" + a + "\n",
      "[ExtractText]\nFile1=" + a + "\n",
      "[RemoveSourceSegments]\nFileCount=1\nFile1=" + a + "\n",
      "[ExtractText]\nFileCount=2\nFile1=\nFile2=  \n",
      "",
  };
  for (const std::string& job : jobs) {
    jobFile(job);
    EXPECT_NO_THROW(runJob(u"BatchExtractText")) << job;
  }
  // A job file that is not there, or that the file lookup does not find as a normal file.
  fakes.fileSystem->removeFile(kJob);
  // The reader could still deliver a valid job, but the file system no longer lists the file, so
  // the lookup alone must stop the command. The next step removes it from the reader as well.
  fakes.fileReader->setFile(kJob, "[ExtractText]\nFileCount=1\nFile1=" + a + "\n");
  EXPECT_NO_THROW(runJob(u"BatchExtractText"));
  fakes.fileReader->removeFile(kJob);
  EXPECT_NO_THROW(runJob(u"BatchPresentationStatistics"));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(presentationCalls(u"Presentations.Open"), 0);
}

TEST_F(BatchJobTest, GapsAreSkippedAndADeckListedTwiceIsOpenedAndClosedTwice) {
  const BStr a = deck("a.pptx");
  const BStr b = deck("b.pptx");
  // Sections and keys in other letters; entry 2 missing, entry 4 empty.
  jobFile("[extracttext]\nFILECOUNT=5\nfile3=" + utf8(b) + "\nFile1=" + utf8(a) + "\nFile4=\nfile5=" + utf8(a) + "\n");
  runJob(u"BatchExtractText");
  // The order follows the entry numbers, not the lines of the file: File1, File3, File5 give a, b,
  // a, although File3 is written first.
  EXPECT_EQ(calls, (std::vector<MacroCall>{{u"PPWinExtractTextSilent", a},
                                           {u"PPWinExtractTextSilent", b},
                                           {u"PPWinExtractTextSilent", a}}));
  // Deck a is closed after its first run, so its second entry finds it gone and opens it again:
  // three openings and three closings for two files.
  EXPECT_EQ(presentationCalls(u"Presentations.Open"), 3);
  EXPECT_EQ(presentationCalls(u"Presentation.Close"), 3);
  EXPECT_TRUE(powerPoint.presentations().empty());
}

TEST_F(BatchJobTest, APathLongerThanTheFirstBufferIsReadWhole) {
  const std::string folderName(200, 'f');
  const BStr deep = deck(folderName + "/" + folderName + "/" + folderName + "/deep deck.pptx");
  // Three folder names of 200 letters make the path longer than 600 characters. The assertion
  // stops the test if that ever ceases to hold, since a short path would prove nothing here.
  ASSERT_GT(deep.size(), 600u);
  jobFile("[RemoveSourceSegments]\nFileCount=1\nFile1=" + utf8(deep) + "\n");
  runJob(u"BatchRemoveSourceSegments");
  EXPECT_EQ(calls, (std::vector<MacroCall>{{u"PPWinCleanupSilent", deep}}));
}

// ---- Statistics arguments ------------------------------------------------------------------

struct ClearCase {
  // Put into the job text exactly as written, so a case can vary the key's letters, the spacing
  // and the quotes. An empty string leaves a blank line and therefore no key.
  const char* line;  // the ClearReportFiles line, if any
  bool clear;
};

void PrintTo(const ClearCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class ClearReportFilesTest : public BatchJobTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearReportFilesTest, OnlyYesInAnyCaseWithSpacesAroundIsTrue) {
  const BStr a = deck("a.pptx");
  const BStr b = deck("b.pptx");
  // The first literal is made a std::string because two C strings cannot be added. ReportFile is
  // given, so both decks are expected to share one report and the clear flag is the one thing that
  // differs between cases.
  jobFile(std::string("[PresentationStatistics]\nReportFile=/reports/all.txt\n") + GetParam().line +
          "\nFileCount=2\nFile1=" + utf8(a) + "\nFile2=" + utf8(b) + "\n");
  runJob(u"BatchPresentationStatistics");
  const bool clear = GetParam().clear;
  EXPECT_EQ(calls, (std::vector<MacroCall>{{u"PresentationStats", a, u"/reports/all.txt", clear, true},
                                           {u"PresentationStats", b, u"/reports/all.txt", clear, true}}));
}

// The value must be the whole word after spaces and quotes are taken off: "YES!" and "Y" count as
// false, and so does "True". A missing or empty value is false too.
INSTANTIATE_TEST_SUITE_P(Values, ClearReportFilesTest,
                         ::testing::Values(ClearCase{"ClearReportFiles=YES", true},
                                           ClearCase{"clearreportfiles=  yes  ", true},
                                           ClearCase{"ClearReportFiles=\"Yes\"", true},
                                           ClearCase{"ClearReportFiles=Y", false},
                                           ClearCase{"ClearReportFiles=YES!", false},
                                           ClearCase{"ClearReportFiles=True", false},
                                           ClearCase{"ClearReportFiles=", false}, ClearCase{"", false}));

TEST_F(BatchJobTest, WhatTheStatisticsMacroWritesBackIsWhatTheNextDeckGets) {
  const BStr a = deck("a.pptx");
  const BStr b = deck("b.ppt.pptx");
  const std::string list = "\nFileCount=2\nFile1=" + utf8(a) + "\nFile2=" + utf8(b) + "\n";
  // The macro clears the report once and has the later decks add to it.
  statsWriteBack = [](std::span<Variant> args) {
    // The three arguments are the report name, the clear flag and the last flag, in that order.
    // Assigning changes the caller's variables, as the macro does through its by-reference
    // parameters.
    args[0].assign(Variant(u"/reports/renamed.txt"));
    args[1].assign(Variant(false));
    args[2].assign(Variant(false));
  };
  jobFile("[PresentationStatistics]\nReportFile=/reports/all.txt\nClearReportFiles=yes" + list);
  runJob(u"BatchPresentationStatistics");
  // The second deck gets the renamed report and the cleared flag, but its last argument is true
  // again although the macro wrote false there: that one is not carried over.
  EXPECT_EQ(calls, (std::vector<MacroCall>{{u"PresentationStats", a, u"/reports/all.txt", true, true},
                                           {u"PresentationStats", b, u"/reports/renamed.txt", false, true}}));

  // Without a report file each deck gets its own, beside it, and the job's flag, whatever the
  // macro wrote back: every deck's own report is cleared.
  calls.clear();
  jobFile("[PresentationStatistics]\nClearReportFiles=yes" + list);
  runJob(u"BatchPresentationStatistics");
  EXPECT_EQ(calls, (std::vector<MacroCall>{{u"PresentationStats", a, reportOf(a), true, true},
                                           {u"PresentationStats", b, reportOf(b), true, true}}));
  // Spells out the expected name once, so that a mistake in reportOf could not hide by appearing
  // on both sides of the comparison above.
  EXPECT_EQ(reportOf(b), BStr(folder.path().u16string()) + u"/b.ppt_Report.txt");
}

// ---- Errors --------------------------------------------------------------------------------

TEST_F(BatchJobTest, TheAddinsOwnErrorsLetTheJobGoOnAndTheDeckIsFinishedAllTheSame) {
  const BStr a = deck("a.pptx");
  const BStr b = deck("b.pptx");
  macroAction = [this] {
    changeActive(u"cleaned");
    // A run is recorded before its action starts, so a size of 1 means the first deck. The change
    // is made before the error is thrown, and the saved tag then shows that the deck was still
    // finished afterwards.
    if (calls.size() == 1) throw automation::Error(1001, u"Segment too long", u"Zelta");
  };
  jobFile("[RemoveSourceSegments]\nFileCount=2\nFile1=" + utf8(a) + "\nFile2=" + utf8(b) + "\n");
  EXPECT_NO_THROW(runJob(u"BatchRemoveSourceSegments"));
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(tagOnDisk(a), u"cleaned");
  EXPECT_EQ(tagOnDisk(b), u"cleaned");
  EXPECT_TRUE(powerPoint.presentations().empty());
}

struct FailureCase {
  const char* name;
  // Arranges the failure for the second of the decks a, missing-or-b, c.
  std::function<void(BatchJobTest&)> arrange;
  // When false, the second entry names a file that was never created.
  bool secondExists;
  std::int32_t number;
  BStrView descriptionStart;
  // Runs recorded by the end of the job, counting one that failed inside the macro.
  std::size_t macroRuns;
  // A deck already opened when the failure strikes stays open, because the job ends before its
  // finishing step.
  bool secondLeftOpen;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// The using declarations make inherited members public, so the lambdas in the case table, which
// stand outside the class, can reach them.
class BatchFailureTest : public BatchJobTest, public ::testing::WithParamInterface<FailureCase> {
 public:
  using BatchJobTest::calls;
  using BatchJobTest::macroAction;
  using HostFixture::powerPoint;
};

TEST_P(BatchFailureTest, EndsTheJobWithTheErrorUnderTheSourceZelta) {
  const FailureCase& c = GetParam();
  const BStr a = deck("a.pptx");
  const BStr second = c.secondExists ? deck("b.pptx") : BStr(folder.path().u16string()) + u"/missing.pptx";
  const BStr third = deck("c.pptx");
  c.arrange(*this);
  jobFile("[ExtractText]\nFileCount=3\nFile1=" + utf8(a) + "\nFile2=" + utf8(second) + "\nFile3=" + utf8(third) + "\n");

  const automation::Error e = jobError(u"BatchExtractText");
  EXPECT_EQ(e.number(), c.number);
  EXPECT_EQ(e.source(), u"Zelta");
  // Compares the beginning alone, so text that follows it, such as a file name, does not matter.
  EXPECT_TRUE(e.description().starts_with(c.descriptionStart)) << utf8(e.description());
  EXPECT_EQ(calls.size(), c.macroRuns);
  EXPECT_EQ(open(a), nullptr) << "the deck done before the failure was not finished";
  EXPECT_EQ(open(second) != nullptr, c.secondLeftOpen);
  EXPECT_EQ(open(third), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, BatchFailureTest,
    ::testing::Values(
        FailureCase{"DeckCannotBeOpened", [](BatchJobTest&) {}, false, peers::powerpoint::errors::kRefused,
                    u"Presentations.Open : PowerPoint could not open the file", 1, false},
        FailureCase{"MacroFailsWithAnotherSource",
                    [](BatchJobTest& fixture) {
                      // The table's functions take the base type because FailureCase is declared
                      // before BatchFailureTest. The cast down holds since the test body passes
                      // itself, and it derives from BatchFailureTest.
                      auto& test = static_cast<BatchFailureTest&>(fixture);
                      test.macroAction = [&test] {
                        // Throws in the second run, so the first deck is complete and the third is
                        // not reached. The source "ZeltaJ" is not the add-in's own "Zelta", which
                        // is why the job ends.
                        if (test.calls.size() == 2)
                          throw automation::Error(76, u"Path not found", u"ZeltaJ", u"zelta.hlp", 42);
                      };
                    },
                    true, 76, u"Path not found", 2, true},
        FailureCase{"WindowCannotBeActivated",
                    [](BatchJobTest& fixture) {
                      auto& test = static_cast<BatchFailureTest&>(fixture);
                      test.macroAction = [&test] {
                        // The failure is armed during the first deck's macro, after that deck's
                        // window was activated. The second deck is thus opened, fails on
                        // activation and never gets its macro run.
                        if (test.calls.size() == 1) test.powerPoint.knobs().failWith(u"DocumentWindow.Activate", 5);
                      };
                    },
                    true, 5, u"Invalid procedure call", 1, true}));

TEST_F(BatchJobTest, TheHelpReferenceOfAFailureIsKept) {
  const BStr a = deck("a.pptx");
  macroAction = [] { throw automation::Error(76, u"Path not found", u"ZeltaJ", u"zelta.hlp", 42); };
  jobFile("[ExtractText]\nFileCount=1\nFile1=" + utf8(a) + "\n");
  const automation::Error e = jobError(u"BatchExtractText");
  EXPECT_EQ(e.helpFile(), u"zelta.hlp");
  EXPECT_EQ(e.helpContext(), 42);
}

TEST_F(BatchJobTest, ACountBeyond32BitsEndsTheJobWithAnOverflow) {
  // 5000000000 is above 2147483647, the largest signed 32-bit value. The error comes while the
  // count is read, so the valid first entry is not processed.
  jobFile("[ExtractText]\nFileCount=5000000000\nFile1=" + utf8(deck("a.pptx")) + "\n");
  const automation::Error e = jobError(u"BatchExtractText");
  EXPECT_EQ(e.number(), automation::errc::Overflow);
  EXPECT_EQ(e.source(), u"Zelta");
  EXPECT_TRUE(calls.empty());
}

TEST_F(BatchJobTest, AnObjectWithoutPowerPointFailsOnlyWhenThereIsADeckToProcess) {
  // A second Application is made in the detached state and called directly, leaving the fixture's
  // own app as it is.
  const auto detached = std::make_shared<Application>(shared, StartUpResult{ApplicationState::Detached, {}});
  jobFile("[ExtractText]\nFileCount=0\n");
  EXPECT_NO_THROW(detached->BatchExtractText(kJob));
  jobFile("[ExtractText]\nFileCount=1\nFile1=" + utf8(deck("a.pptx")) + "\n");
  try {
    detached->BatchExtractText(kJob);
    ADD_FAILURE() << "no error";
  } catch (const automation::Error& e) {
    // With one deck listed the missing PowerPoint object is needed, and the error is still
    // reported under "Zelta" like other failures that end a job.
    EXPECT_EQ(e.number(), automation::errc::ObjectNotSet);
    EXPECT_EQ(e.source(), u"Zelta");
  }
}

}  // namespace
}  // namespace zeltapj::host
