// The single-presentation commands: the active presentation or the one a file names, the macro
// with messages or silent, what the command opened finished and what was open left alone, and
// every error passed on under the source "Zelta".
#include <gtest/gtest.h>

#include "PresentationCommandFixture.h"
#include "automation/DispatchTable.h"
#include "core/TextUtils.h"
#include "host/SingleCommand.h"
#include "powerpoint/PowerPointErrors.h"
#include "support/ErrorNumber.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zeltapj::host {
namespace {

using automation::BStr;
using automation::BStrView;
using automation::Variant;

// The fixture has PowerPoint running and `app` attached before a test body starts, so a test only
// arranges decks and macro behaviour and then issues a command.
class SingleCommandTest : public PresentationCommandFixture {
 protected:
  // Calls by name through the automation layer, as a script would, so optional arguments and
  // conversions such as -1 to True are exercised as well.
  Variant run(BStrView method, std::vector<Variant> args) { return automation::call(app, method, std::move(args)); }
  // Hands the raised error back so that a test can check its number, source, description and help
  // reference together. Exceptions of other types are not caught and fail the test by themselves.
  automation::Error failure(BStrView method, std::vector<Variant> args) {
    try {
      (void)run(method, std::move(args));
    } catch (const automation::Error& e) {
      return e;
    }
    ADD_FAILURE() << "the command raised no error";
    // ADD_FAILURE does not leave the function, so a value is still needed; the test is already
    // marked as failed by then.
    return automation::Error(0);
  }
};

// ---- Which presentation, which macro -------------------------------------------------------

struct ActiveCase {
  const char* name;
  BStrView method;
  // The command's arguments in order. An empty list, an empty string and a missing Variant in
  // first place all mean the active presentation.
  std::vector<Variant> args;
  // Its active name is filled in by the test, and an empty report file becomes the active
  // deck's own.
  MacroCall expected;
};

void PrintTo(const ActiveCase& c, std::ostream* os) { *os << c.name; }

class ActivePresentationTest : public SingleCommandTest, public ::testing::WithParamInterface<ActiveCase> {};

// Two decks are open so that choosing the wrong one shows up in the recorded name. The deck opened
// last is the active one, so active.pptx has to be opened after other.pptx.
TEST_P(ActivePresentationTest, RunsTheMacroAskedForAndLeavesThePresentationAsItWas) {
  const ActiveCase& c = GetParam();
  (void)powerPoint.openPresentation(deck("other.pptx"));
  const BStr active = deck("active.pptx");
  (void)powerPoint.openPresentation(active);
  // The macro leaves a change behind, so a command that wrongly saved the deck would be noticed
  // below.
  macroAction = [this] { changeActive(u"changed"); };
  // Clears what the set-up counted, so the totals below belong to the command alone.
  powerPoint.knobs().resetCalls();

  const Variant result = run(c.method, c.args);

  EXPECT_TRUE(result.isEmpty());
  MacroCall expected = c.expected;
  expected.active = active;
  // Drops the five characters of ".pptx" and adds the suffix: active.pptx gives active_Report.txt
  // in the same folder. An empty name cannot stand in the expected call itself, because the deck's
  // folder is known only once the test runs.
  if (expected.reportFile && expected.reportFile->empty()) expected.reportFile = active.substr(0, active.size() - 5) + u"_Report.txt";
  EXPECT_EQ(calls, std::vector<MacroCall>{expected});
  // Must stop the test here, since the next line dereferences the result.
  ASSERT_NE(open(active), nullptr);
  // Still marked as changed: the user's open deck keeps the macro's edit, and saving it is left to
  // the user.
  EXPECT_FALSE(open(active)->saved());
  // Counts cannot be negative, so a sum of zero means that none of these members was used. Even
  // setting Saved, which would hide the pending change, is ruled out.
  EXPECT_EQ(presentationCalls(u"Presentation.Save") + presentationCalls(u"Presentation.Saved") +
                presentationCalls(u"Presentation.Close") + presentationCalls(u"DocumentWindow.Activate"),
            0);
}

// Without a suppress argument the macro that shows messages runs. The statistics command has a
// single macro instead and passes the choice on as its third argument. In its rows, BStr() stands
// for the deck's own report name, which the test fills in.
INSTANTIATE_TEST_SUITE_P(
    Commands, ActivePresentationTest,
    ::testing::Values(
        ActiveCase{"ExtractTextWithoutArguments", u"ExtractText", {}, {u"PPWinExtractText"}},
        ActiveCase{"ExtractTextSilent", u"ExtractText", {Variant(u""), Variant(true)}, {u"PPWinExtractTextSilent"}},
        ActiveCase{"ExtractTextNameMissing", u"ExtractText", {Variant::missing(), Variant(true)},
                   {u"PPWinExtractTextSilent"}},
        ActiveCase{"RemoveSourceSegmentsWithoutArguments", u"RemoveSourceSegments", {}, {u"PPWinCleanUp"}},
        ActiveCase{"RemoveSourceSegmentsSilent", u"RemoveSourceSegments", {Variant(u""), Variant(-1)},
                   {u"PPWinCleanupSilent"}},
        ActiveCase{"StatisticsWithoutArguments", u"PresentationStatistics", {},
                   {u"PresentationStats", {}, BStr(), false, false}},
        ActiveCase{"StatisticsIntoAGivenReport", u"PresentationStatistics",
                   {Variant(u""), Variant(u"/reports/all.txt"), Variant(true), Variant(true)},
                   {u"PresentationStats", {}, u"/reports/all.txt", true, true}},
        ActiveCase{"StatisticsClearingItsOwnReport", u"PresentationStatistics",
                   {Variant::missing(), Variant::missing(), Variant(true)},
                   {u"PresentationStats", {}, BStr(), true, false}}));

struct OpenedCase {
  const char* name;
  BStrView method;
  bool suppress;
  BStrView macro;
  // Whether the macro's change must be found in the file afterwards; the deck is closed in either
  // case.
  bool saves;
};

void PrintTo(const OpenedCase& c, std::ostream* os) { *os << c.name; }

class OpenedPresentationTest : public SingleCommandTest, public ::testing::WithParamInterface<OpenedCase> {};

// The counterpart of the test above: here the command opens the deck itself, so it also has to
// close it, and save it first if the macro's work is meant to last.
TEST_P(OpenedPresentationTest, OpensTheFileRunsTheMacroOnItAndFinishesIt) {
  const OpenedCase& c = GetParam();
  // Written to disk and known to the file lookup, but not opened.
  const BStr file = deck("deck.pptx");
  macroAction = [this] { changeActive(u"changed"); };
  std::vector<Variant> args{Variant(file)};
  // The statistics command takes a report file and a clear flag between the name and the suppress
  // flag. Without these two, c.suppress would land in the report file's place.
  if (c.method == u"PresentationStatistics") args.insert(args.end(), {Variant(u""), Variant(false)});
  args.emplace_back(c.suppress);

  (void)run(c.method, args);

  // Fatal on failure, because the checks below index calls[0].
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].macro, c.macro);
  EXPECT_EQ(calls[0].active, file);
  if (c.method == u"PresentationStatistics") {
    // The empty report argument is replaced by a name made from the deck's: deck.pptx gives
    // deck_Report.txt beside it.
    EXPECT_EQ(calls[0].reportFile, BStr(folder.path().u16string()) + u"/deck_Report.txt");
    EXPECT_EQ(calls[0].suppressMessages, c.suppress);
  }
  EXPECT_EQ(open(file), nullptr);
  // Read back from the file, since the open copy is gone. A fresh deck has no such tag, so an
  // empty value shows that the change was dropped on closing.
  EXPECT_EQ(tagOnDisk(file), c.saves ? u"changed" : u"");
}

// Only RemoveSourceSegments changes the deck for good and is saved. The other two only read from
// it, so the tag that the test macro adds must not reach the disk.
INSTANTIATE_TEST_SUITE_P(
    Commands, OpenedPresentationTest,
    ::testing::Values(OpenedCase{"ExtractText", u"ExtractText", false, u"PPWinExtractText", false},
                      OpenedCase{"ExtractTextSilent", u"ExtractText", true, u"PPWinExtractTextSilent", false},
                      OpenedCase{"RemoveSourceSegments", u"RemoveSourceSegments", false, u"PPWinCleanUp", true},
                      OpenedCase{"RemoveSourceSegmentsSilent", u"RemoveSourceSegments", true, u"PPWinCleanupSilent",
                                 true},
                      OpenedCase{"PresentationStatistics", u"PresentationStatistics", false, u"PresentationStats",
                                 false},
                      OpenedCase{"PresentationStatisticsSilent", u"PresentationStatistics", true,
                                 u"PresentationStats", false}));

// Shows that an open presentation is matched by name without regard to letter case, and that the
// command then treats it as the user's: no second copy, no save, no close. other.pptx is opened
// afterwards so that the matched deck is not the active one.
TEST_F(SingleCommandTest, AFileOpenAlreadyUnderOtherLettersIsUsedAndLeftOpenUnsaved) {
  const BStr file = deck("Deck.pptx");
  (void)powerPoint.openPresentation(file);
  (void)powerPoint.openPresentation(deck("other.pptx"));
  // A file lookup that, like Windows', finds the file whatever the letters.
  const BStr upper = core::UCase(file);
  // The fake lookup needs the upper-case name added as well, otherwise the command would end with
  // "File not found" before it compared names with the open decks.
  fakes.fileSystem->addFile(upper);
  macroAction = [this] { changeActive(u"changed"); };
  powerPoint.knobs().resetCalls();

  (void)run(u"RemoveSourceSegments", {Variant(upper), Variant(true)});

  // No window is activated first: the macro works on whatever PowerPoint presents to it.
  EXPECT_EQ(calls, (std::vector<MacroCall>{{u"PPWinCleanupSilent", deck("other.pptx")}}));
  // open() compares names exactly, so the deck is looked up under its original spelling.
  ASSERT_NE(open(file), nullptr);
  // RemoveSourceSegments saves and closes a deck it opened itself, so zero here proves that the
  // deck was recognised as already open.
  EXPECT_EQ(presentationCalls(u"Presentations.Open") + presentationCalls(u"Presentation.Save") +
                presentationCalls(u"Presentation.Close"),
            0);
}

// ---- Errors --------------------------------------------------------------------------------

struct ErrorCase {
  const char* name;
  // Run inside the test rather than when the cases are listed, because the scratch folder and the
  // fakes exist only then. It takes the base class since SingleErrorTest, which needs ErrorCase,
  // is declared further down.
  std::function<std::vector<Variant>(SingleCommandTest&)> arrange;  // the ExtractText arguments
  std::int32_t number;
  BStrView descriptionStart;
  // A deck the command opened stays open when its macro fails; in the cases that fail earlier
  // there is nothing to leave open.
  bool deckLeftOpen;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

// The case functions are lambdas outside the class and could not reach protected members; these
// using-declarations make the four they need public.
class SingleErrorTest : public SingleCommandTest, public ::testing::WithParamInterface<ErrorCase> {
 public:
  using PresentationCommandFixture::deck;
  using PresentationCommandFixture::fakes;
  using PresentationCommandFixture::folder;
  using PresentationCommandFixture::macroAction;
};

TEST_P(SingleErrorTest, ReachesTheCallerUnderTheSourceZelta) {
  const ErrorCase& c = GetParam();
  // Must come before the command: it creates the files and sets the macro's behaviour as well as
  // giving the arguments.
  const std::vector<Variant> args = c.arrange(*this);
  const automation::Error e = failure(u"ExtractText", args);
  EXPECT_EQ(e.number(), c.number);
  // The same for every case, wherever the error began: file check, PowerPoint or macro.
  EXPECT_EQ(e.source(), u"Zelta");
  // Only the start is compared, so a message may go on with details.
  EXPECT_TRUE(e.description().starts_with(c.descriptionStart)) << automation::toUtf8(e.description());
  EXPECT_EQ(!powerPoint.presentations().empty(), c.deckLeftOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, SingleErrorTest,
    ::testing::Values(
        ErrorCase{"NoSuchFile",
                  [](SingleCommandTest& fixture) {
                    // Valid because the only caller passes a SingleErrorTest as its base; the cast
                    // gives access to the members made public there.
                    auto& test = static_cast<SingleErrorTest&>(fixture);
                    return std::vector<Variant>{Variant(BStr(test.folder.path().u16string()) + u"/none.pptx")};
                  },
                  automation::errc::FileNotFound, u"File not found", false},
        ErrorCase{"NoNameAndNoPresentationOpen", [](SingleCommandTest&) { return std::vector<Variant>{}; },
                  peers::powerpoint::errors::kRefused,
                  u"Application.ActivePresentation : Invalid request.  There is no active presentation.", false},
        ErrorCase{"FileIsNoPresentation",
                  [](SingleCommandTest& fixture) {
                    auto& test = static_cast<SingleErrorTest&>(fixture);
                    const BStr file = BStr(test.folder.path().u16string()) + u"/notes.txt";
                    // Known to the lookup but never written to disk, so the command gets past its
                    // own file check and the refusal comes from PowerPoint's Open.
                    test.fakes.fileSystem->addFile(file);
                    return std::vector<Variant>{Variant(file)};
                  },
                  peers::powerpoint::errors::kRefused, u"Presentations.Open : PowerPoint could not open the file",
                  false},
        ErrorCase{"MacroFailsWithTheAddinsOwnError",
                  [](SingleCommandTest& fixture) {
                    auto& test = static_cast<SingleErrorTest&>(fixture);
                    // Raised after the run is recorded, so the deck has been opened by then and
                    // the case expects it to stay open.
                    test.macroAction = [] { throw automation::Error(1001, u"Segment too long", u"Zelta"); };
                    return std::vector<Variant>{Variant(test.deck("deck.pptx")), Variant(true)};
                  },
                  1001, u"Segment too long", true},
        ErrorCase{"MacroFailsWithAnotherSource",
                  [](SingleCommandTest& fixture) {
                    auto& test = static_cast<SingleErrorTest&>(fixture);
                    // The source here is "ZeltaJ", which the caller must see as "Zelta", while
                    // number and description pass unchanged.
                    test.macroAction = [] { throw automation::Error(76, u"Path not found", u"ZeltaJ"); };
                    return std::vector<Variant>{Variant(test.deck("deck.pptx"))};
                  },
                  76, u"Path not found", true}));

// Replacing the source means raising the error anew, and the help file and context must be carried
// over when that happens.
TEST_F(SingleCommandTest, TheHelpReferenceOfAFailureIsKept) {
  macroAction = [] { throw automation::Error(76, u"Path not found", u"ZeltaJ", u"zelta.hlp", 42); };
  const automation::Error e = failure(u"ExtractText", {Variant(deck("deck.pptx"))});
  EXPECT_EQ(e.source(), u"Zelta");
  EXPECT_EQ(e.helpFile(), u"zelta.hlp");
  EXPECT_EQ(e.helpContext(), 42);
}

// A PowerPoint whose Open hands back no presentation object.
class NothingOpeningPowerPoint final : public automation::Dispatchable<NothingOpeningPowerPoint> {
 public:
  // The table is built once, on first use, and shared by all instances; each entry receives the
  // object it is called on.
  static const automation::DispatchTable<NothingOpeningPowerPoint>& dispatchTable() {
    static const automation::DispatchTable<NothingOpeningPowerPoint> table = [] {
      automation::DispatchTable<NothingOpeningPowerPoint> t;
      // Returns the object itself, so one class plays both the application and its Presentations
      // collection, and Count and Open below are found on it.
      t.getter(u"Presentations", 1, [](NothingOpeningPowerPoint& self, automation::Arguments&) -> Variant {
        return self.shared_from_this();
      });
      // With no presentations open, a search by name finds nothing and the command has to go on to
      // Open.
      t.getter(u"Count", 2, [](NothingOpeningPowerPoint&, automation::Arguments&) -> Variant { return 0; });
      // Open raises no error and returns an empty object reference, so the command has to notice
      // the missing presentation itself.
      t.method(u"Open", 3, [](NothingOpeningPowerPoint&, automation::Arguments&) -> Variant { return nullptr; });
      return t;
    }();
    return table;
  }
  static BStr className() { return u"Application"; }
};

TEST_F(SingleCommandTest, NoPresentationObjectIsAnErrorFindingThePresentation) {
  const auto nothing = std::make_shared<NothingOpeningPowerPoint>();
  const auto attached = std::make_shared<Application>(
      shared, StartUpResult{ApplicationState::Attached, PowerPointApplication(nothing)});
  try {
    // The deck exists for the file lookup, so the failure cannot be "File not found". The method
    // is called directly, without going through dispatch.
    attached->ExtractText(deck("deck.pptx"), false);
    ADD_FAILURE() << "no error";
  } catch (const automation::Error& e) {
    EXPECT_EQ(e.number(), -2147218504);
    EXPECT_EQ(e.description(), u"Error Finding Presentation");
    EXPECT_EQ(e.source(), u"Zelta");
  }
  // The add-in's macro must not run when there is no presentation for it to work on.
  EXPECT_TRUE(calls.empty());
}

// Callers bound early use the numbers and never the names, so the ids must not change when methods
// are added or reordered.
TEST_F(SingleCommandTest, TheCommandsAnswerToTheirDispatchIds) {
  const BStr file = deck("deck.pptx");
  // One job with a single entry lets the batch command and the single command work on the same
  // deck.
  fakes.fileReader->setFile(kJob, "[ExtractText]\nFileCount=1\nFile1=" + automation::toUtf8(file) + "\n");
  fakes.fileSystem->addFile(kJob);
  const std::vector<std::pair<BStrView, automation::DispId>> ids = {
      {u"BatchExtractText", 0x60030004},    {u"BatchRemoveSourceSegments", 0x60030005},
      {u"BatchPresentationStatistics", 0x60030006}, {u"RemoveSourceSegments", 0x60030007},
      {u"ExtractText", 0x60030008},         {u"PresentationStatistics", 0x60030009}};
  for (const auto& [name, id] : ids) EXPECT_EQ(app->idOfName(name), id) << automation::toUtf8(name);
  std::vector<Variant> job{Variant(kJob)};
  (void)automation::invoke(app, 0x60030004, automation::InvokeKind::Method, job);
  std::vector<Variant> single{Variant(file), Variant(true)};
  (void)automation::invoke(app, 0x60030008, automation::InvokeKind::Method, single);
  // Two equal records: the first from the batch command, which ran the silent macro without being
  // asked to, the second from the single command with its suppress flag set. As each closed the
  // deck it had opened, the second could open it afresh.
  EXPECT_EQ(calls, (std::vector<MacroCall>{{u"PPWinExtractTextSilent", file}, {u"PPWinExtractTextSilent", file}}));
  // ExtractText takes at most a name and a suppress flag, so a third argument is refused.
  EXPECT_EQ(zeltapj::testing::errorNumberOf([&] { (void)run(u"ExtractText", {Variant(file), Variant(true), Variant(1)}); }),
            automation::errc::WrongArgumentCount);
}

}  // namespace
}  // namespace zeltapj::host
