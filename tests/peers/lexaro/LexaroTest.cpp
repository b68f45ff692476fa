// The Lexaro stand-in through late binding: running and memory states, ranked matches and
// their cursor and scores, terms and placeables, concordance, storing and write protection,
// and the test knobs.
#include "lexaro/Lexaro.h"

#include "automation/Conversions.h"
#include "automation/Error.h"
#include "automation/Object.h"
#include "automation/InProcessRuntime.h"
#include "lexaro/LexaroErrors.h"
#include "lexaro/PlainText.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

namespace zeltapj::peers::lexaro {
namespace {

using zeltapj::testing::errorNumberOf;

using automation::BStr;
using automation::call;
using automation::get;
using automation::ObjectPtr;
using automation::put;
using automation::Variant;

class LexaroTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lexaro.start(runtime);
    lexaro.openMemory(u"C:\\TM\\main.tmx");
    app = runtime.getObject(Lexaro::kProgId);
    memory = automation::cObj(get(app, u"TranslationMemory"));
    unit = automation::cObj(get(memory, u"TranslationUnit"));
  }
  std::int32_t score() { return automation::cLng(get(unit, u"MatchScore")); }
  std::int32_t hits() { return automation::cLng(get(memory, u"HitCount")); }

  // The current match's translation as text, whether the memory hands it out as RTF or not.
  [[nodiscard]] BStr translationText() { return readSegment(get(unit, u"TranslationRTF").string()).text; }

  automation::InProcessRuntime runtime;
  Lexaro lexaro;
  ObjectPtr app, memory, unit;
};

TEST_F(LexaroTest, SearchRanksMatchesBestFirstAndTheCursorStopsAtBothEnds) {
  lexaro.addUnit(u"Save the file now", u"T-close");
  lexaro.addUnit(u"{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 Save the \\b file\\b0  now}", u"T-same");
  lexaro.addUnit(u"Something else entirely", u"T-far");
  lexaro.addUnit(u"Save the files now", u"T-near");
  call(memory, u"Search", {Variant(u"{\\rtf1 Save the file now\\par}")});

  // Paragraph marks do not count, and a plain-text unit has no formatting to differ in: it
  // scores 100; the bold one costs a point; the far unit is below the minimum and no hit.
  EXPECT_EQ(hits(), 3);
  EXPECT_EQ(score(), 100);
  EXPECT_EQ(translationText(), u"T-close");
  EXPECT_EQ(call(unit, u"PreviousMatch"), Variant(false));
  EXPECT_EQ(call(unit, u"NextMatch"), Variant(true));
  EXPECT_EQ(score(), 99);
  EXPECT_EQ(translationText(), u"T-same");
  EXPECT_EQ(call(unit, u"NextMatch"), Variant(true));
  EXPECT_EQ(score(), 94);  // one insertion in 18
  EXPECT_EQ(translationText(), u"T-near");
  EXPECT_EQ(call(unit, u"NextMatch"), Variant(false));
  EXPECT_EQ(score(), 94);  // a failed move keeps the position
  EXPECT_EQ(call(unit, u"PreviousMatch"), Variant(true));
  EXPECT_EQ(score(), 99);

  lexaro.setMinimumScore(95);
  call(memory, u"Search", {Variant(u"Save the files now!")});
  EXPECT_EQ(hits(), 0);
  EXPECT_EQ(score(), 0);
  EXPECT_EQ(get(unit, u"TranslationRTF"), Variant(u""));
  EXPECT_EQ(call(unit, u"NextMatch"), Variant(false));
  EXPECT_EQ(lexaro.searches().back(), u"Save the files now!");
}

TEST_F(LexaroTest, TermsAndPlaceablesOfTheSearchedSegmentWithTheirCursors) {
  lexaro.addTerm(u"printer", u"Drucker");
  lexaro.addTerm(u"page", u"Seite");
  lexaro.addTerm(u"toner", u"Toner");
  call(memory, u"Search", {Variant(u"{\\rtf1 Print page 2 of <doc> on the printer}")});
  const ObjectPtr terms = automation::cObj(get(unit, u"TermList"));

  EXPECT_EQ(get(unit, u"TermCount"), Variant(2));
  EXPECT_EQ(get(terms, u"TermText"), Variant(u"Seite"));
  call(terms, u"MovePrevTerm");
  EXPECT_EQ(get(terms, u"TermText"), Variant(u"Seite"));
  call(terms, u"MoveNextTerm");
  EXPECT_EQ(get(terms, u"TermText"), Variant(u"Drucker"));
  call(terms, u"MoveNextTerm");
  EXPECT_EQ(get(terms, u"TermText"), Variant(u"Drucker"));

  EXPECT_EQ(get(unit, u"PlaceableCount"), Variant(2));
  auto placeable = [&](std::int32_t direction) {
    return plainTextOf(automation::cStr(get(unit, u"PlaceableRTF", {Variant(direction)})));
  };
  EXPECT_EQ(placeable(0), u"2");
  EXPECT_EQ(placeable(-1), u"");  // nothing before the first; the position stays
  EXPECT_EQ(placeable(1), u"<doc>");
  EXPECT_EQ(placeable(1), u"");
  EXPECT_EQ(placeable(0), u"<doc>");
  EXPECT_EQ(placeable(-1), u"2");
  EXPECT_EQ(errorNumberOf([&] { (void)placeable(2); }), automation::errc::InvalidProcedureCall);

  // A new search gives new lists; Clear forgets them.
  call(memory, u"Search", {Variant(u"No terms")});
  EXPECT_EQ(get(unit, u"TermCount"), Variant(0));
  EXPECT_EQ(get(terms, u"TermText"), Variant(u""));
  EXPECT_EQ(placeable(0), u"");
  call(memory, u"Search", {Variant(u"toner 1")});
  call(app, u"Clear");
  EXPECT_EQ(get(unit, u"TermCount"), Variant(0));
  EXPECT_EQ(get(unit, u"PlaceableCount"), Variant(0));
  EXPECT_EQ(hits(), 0);
}

// A translation kept as plain text (read from a memory file without RTF codes) is handed out
// in the look of the searched segment's first character, not in RTF's defaults.
TEST_F(LexaroTest, APlainTranslationTakesTheLookOfTheSearchedSegment) {
  lexaro.addUnit(u"Hello world", u"Hallo Welt");
  call(memory, u"Search", {Variant(u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs48\\b Hello\\b0  world\\par}")});
  const SegmentText translation = readSegment(get(unit, u"TranslationRTF").string());
  EXPECT_EQ(translation.text, u"Hallo Welt");
  ASSERT_FALSE(translation.looks.empty()) << "handed out as RTF";
  for (const Look& look : translation.looks) {
    EXPECT_TRUE(look.format.bold);
    EXPECT_EQ(look.format.size, 24.0F);
    EXPECT_EQ(look.format.westernFont.name.str(), u"Arial");
  }

  // Searched as plain text, it stays plain text; stored as RTF, it is handed out as stored.
  call(memory, u"Search", {Variant(u"Hello world")});
  EXPECT_EQ(get(unit, u"TranslationRTF"), Variant(u"Hallo Welt"));
  lexaro.addUnit(u"Good night", u"{\\rtf1\\ansi Gute Nacht}");
  call(memory, u"Search", {Variant(u"{\\rtf1\\ansi\\b Good night}")});
  EXPECT_EQ(get(unit, u"TranslationRTF"), Variant(u"{\\rtf1\\ansi Gute Nacht}"));
}

TEST_F(LexaroTest, PutReplacesTheSegmentsTranslationAndAddKeepsEarlierOnes) {
  EXPECT_EQ(get(unit, u"CanAddTranslation"), Variant(false));  // nothing searched yet
  EXPECT_EQ(errorNumberOf([&] { call(unit, u"PutTranslation", {Variant(u"x")}); }),
            errors::kNoSegment);

  lexaro.addUnit(u"Hello world", u"Hallo Welt");
  call(memory, u"Search", {Variant(u"{\\rtf1 Hello  world}")});
  EXPECT_EQ(get(unit, u"CanAddTranslation"), Variant(true));
  call(unit, u"PutTranslation", {Variant(u"Servus Welt")});
  ASSERT_EQ(lexaro.units().size(), 1u);
  EXPECT_EQ(lexaro.units()[0].translationRtf, u"Servus Welt");
  EXPECT_EQ(translationText(), u"Servus Welt");

  call(unit, u"AddTranslation", {Variant(u"Grüß Gott, Welt")});
  ASSERT_EQ(lexaro.units().size(), 2u);
  EXPECT_EQ(lexaro.units()[1].sourceRtf, u"{\\rtf1 Hello  world}");

  call(memory, u"Search", {Variant(u"Goodbye")});
  call(unit, u"PutTranslation", {Variant(u"Tschüss")});
  ASSERT_EQ(lexaro.units().size(), 3u);  // a segment not yet stored gets a unit of its own
  EXPECT_EQ(lexaro.units()[2].translationRtf, u"Tschüss");

  lexaro.setWriteProtected(true);
  EXPECT_EQ(errorNumberOf([&] { call(unit, u"PutTranslation", {Variant(u"y")}); }),
            errors::kWriteProtected);
  EXPECT_EQ(errorNumberOf([&] { call(unit, u"AddTranslation", {Variant(u"y")}); }),
            errors::kWriteProtected);
  EXPECT_EQ(get(unit, u"CanAddTranslation"), Variant(false));
  EXPECT_EQ(lexaro.units().size(), 3u);
  EXPECT_EQ(lexaro.units()[2].translationRtf, u"Tschüss");
}

TEST_F(LexaroTest, ApplicationMembersAreRecorded) {
  call(app, u"RegisterClient", {Variant(std::int32_t{4711})});
  put(app, u"EnableInteraction", Variant(false));
  EXPECT_EQ(get(app, u"EnableInteraction"), Variant(false));
  put(app, u"EnableInteraction", Variant(true));
  EXPECT_EQ(lexaro.registeredClients(), std::vector<std::int32_t>{4711});
  EXPECT_EQ(lexaro.enableInteractionHistory(), (std::vector<bool>{false, true}));

  EXPECT_EQ(get(app, u"CopySource"), Variant(false));
  put(app, u"CopySource", Variant::null());
  EXPECT_TRUE(get(app, u"CopySource").isNull());
  put(app, u"CopySource", Variant(u"True"));
  EXPECT_EQ(get(app, u"CopySource"), Variant(true));

  EXPECT_EQ(get(memory, u"FileName"), Variant(u"C:\\TM\\main.tmx"));
}

TEST_F(LexaroTest, ConcordanceShowsTheUnitsHoldingTheTextInSourceOrTranslation) {
  lexaro.addUnit(u"{\\rtf1 Install the \\b printer  driver\\b0  first}", u"Zuerst den Treiber");
  lexaro.addUnit(u"The printer is ready", u"Printer driver bereit");
  lexaro.addUnit(u"Printer driver", u"Druckertreiber");
  lexaro.addUnit(u"Paper jam", u"Papierstau");
  Variant selected(u" PRINTER driver ");
  call(memory, u"Concordance", {Variant::byRef(selected)});
  EXPECT_EQ(lexaro.concordances(), std::vector<BStr>{u" PRINTER driver "});
  EXPECT_EQ(selected, Variant(u" PRINTER driver "));
  const std::vector<ConcordanceHit> expected{{0, true, false}, {1, false, true}, {2, true, false}};
  EXPECT_EQ(lexaro.concordanceHits(), expected);

  // Stored translations are found by their new text; blank text finds nothing.
  call(memory, u"Search", {Variant(u"Paper jam")});
  call(unit, u"PutTranslation", {Variant(u"{\\rtf1 Stau im Drucker}")});
  Variant other(u"stau im");
  call(memory, u"Concordance", {Variant::byRef(other)});
  EXPECT_EQ(lexaro.concordanceHits(), (std::vector<ConcordanceHit>{{3, false, true}}));
  Variant blank(u"  ");
  call(memory, u"Concordance", {Variant::byRef(blank)});
  EXPECT_TRUE(lexaro.concordanceHits().empty());
}

TEST_F(LexaroTest, TheConcordanceWindowShowsEachHitsTextsAndTellsItsWatcher) {
  lexaro.addUnit(u"{\\rtf1 Close the \\b tray\\b0 .}", u"{\\rtf1 Fermez le bac.}");
  lexaro.addUnit(u"Paper jam", u"Bourrage dans le bac");
  lexaro.addUnit(u"Tray 2 is empty", u"Le bac 2 est vide");
  std::vector<std::vector<ConcordanceLine>> told;
  lexaro.concordanceWindow().setWatcher([&](const ConcordanceWindow& window) { told.push_back(window.lines()); });

  Variant selected(u"  TRAY ");
  call(memory, u"Concordance", {Variant::byRef(selected)});
  EXPECT_EQ(lexaro.concordanceWindow().text(), u"TRAY");
  const std::vector<ConcordanceLine> trays{{0, u"Close the tray.", u"Fermez le bac.", true, false},
                                           {2, u"Tray 2 is empty", u"Le bac 2 est vide", true, false}};
  EXPECT_EQ(lexaro.concordanceWindow().lines(), trays);
  Variant bac(u"bac");
  call(memory, u"Concordance", {Variant::byRef(bac)});
  ASSERT_EQ(told.size(), 2u) << "told of each concordance";
  EXPECT_EQ(told[0], trays);
  EXPECT_EQ(told[1].size(), 3u);
  EXPECT_TRUE(told[1][1].inTranslation && !told[1][1].inSource);

  lexaro.closeMemory();
  EXPECT_TRUE(lexaro.concordanceWindow().lines().empty()) << "the memory it showed is gone";
  EXPECT_EQ(told.size(), 2u);
}

TEST_F(LexaroTest, CaseFormattingAndRemovedParagraphWordsScore) {
  struct Case {
    const char16_t* stored;
    const char16_t* searched;
    std::int32_t score;
  } cases[] = {
      // A unit of two paragraphs, searched as the client sends it: "\par" removed.
      {u"{\\rtf1 Hello\\par\r\nWorld\\par\r\n}", u"{\\rtf1 Hello\r\nWorld\r\n}", 100},
      {u"{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Open the file}",
       u"{\\rtf1{\\fonttbl{\\f3 Arial;}}\\f3\\fs24 Open the file}", 100},
      // Formatting alone costs a point: bold, another font, another size.
      {u"{\\rtf1 Open the \\b file\\b0}", u"{\\rtf1 Open the file}", 99},
      {u"{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 Open the file}",
       u"{\\rtf1{\\fonttbl{\\f0 Verdana;}}\\f0 Open the file}", 99},
      {u"{\\rtf1\\fs24 Open the file}", u"{\\rtf1\\fs28 Open the file}", 99},
      // Case alone costs a few points, with formatting one more; plain text has no formatting.
      {u"Open the file", u"{\\rtf1 open the file}", 98},
      {u"{\\rtf1 OPEN THE FILE}", u"{\\rtf1 open the file}", 97},
      {u"{\\rtf1 \\i OPEN THE FILE}", u"{\\rtf1 open the file}", 96},
      // Formatting of a fuzzy match is not weighed: the text decides.
      {u"{\\rtf1 Open the \\b files\\b0}", u"{\\rtf1 Open the file}", 92},
      // Layout alone costs a point: a line break, a paragraph mark, a tab, a doubled space where
      // a space stood. Blanks at either end lay nothing out, and a plain text's line end is a
      // paragraph mark or a line break.
      {u"{\\rtf1 Open the\\line file}", u"{\\rtf1 Open the file}", 99},
      {u"{\\rtf1 Open\\par the file}", u"{\\rtf1 Open the file}", 99},
      {u"Open the\tfile", u"{\\rtf1 Open the file}", 99},
      {u"Open the  file", u"Open the file", 99},
      {u"Open the\u00a0file", u"Open the file", 99},
      {u"Open\r\nthe file", u"Open\nthe file", 100},
      {u"Open\r\nthe file", u"{\\rtf1 Open\\par the file}", 100},
      {u"Open\nthe file", u"{\\rtf1 Open\\line the file}", 100},
      {u"  Open the file\t", u"{\\rtf1 Open the file\\par\\par}", 100},
      // With formatting or case besides.
      {u"{\\rtf1 Open the\\tab \\b file\\b0}", u"{\\rtf1 Open the file}", 98},
      {u"OPEN THE  FILE", u"open the file", 96},
  };
  for (const Case& c : cases) {
    automation::InProcessRuntime freshRuntime;  // outlives the run
    Lexaro fresh;
    fresh.start(freshRuntime);
    fresh.openMemory(u"");
    fresh.addUnit(c.stored, u"T");
    const ObjectPtr freshMemory =
        automation::cObj(get(freshRuntime.getObject(Lexaro::kProgId), u"TranslationMemory"));
    call(freshMemory, u"Search", {Variant(c.searched)});
    ASSERT_EQ(fresh.result().matches().size(), 1u) << automation::toUtf8(c.stored);
    EXPECT_EQ(fresh.result().matches()[0].score, c.score) << automation::toUtf8(c.stored);
  }
}

TEST_F(LexaroTest, KnobsFailChosenMembersAndCountCalls) {
  lexaro.knobs().failWith(u"FileName", automation::errc::AutomationError);
  EXPECT_EQ(errorNumberOf([&] { (void)get(memory, u"FileName"); }), automation::errc::AutomationError);
  EXPECT_EQ(errorNumberOf([&] { (void)get(memory, u"FileName"); }), automation::errc::AutomationError);
  EXPECT_EQ(lexaro.knobs().calls(u"FileName"), 2);
  lexaro.knobs().stopFailing(u"FileName");
  EXPECT_EQ(get(memory, u"FileName"), Variant(u"C:\\TM\\main.tmx"));
  EXPECT_EQ(lexaro.knobs().calls(u"FileName"), 3);

  lexaro.knobs().failWith(u"PutTranslation", errors::kWriteProtected);
  call(memory, u"Search", {Variant(u"x")});
  EXPECT_EQ(errorNumberOf([&] { call(unit, u"PutTranslation", {Variant(u"y")}); }),
            errors::kWriteProtected);
  EXPECT_TRUE(lexaro.units().empty());
  EXPECT_EQ(lexaro.knobs().calls(u"Search"), 1);
  EXPECT_EQ(lexaro.knobs().calls(u"RegisterClient"), 0);
}

TEST_F(LexaroTest, TranslationUnitAnswersByItsMemberNumbers) {
  const std::pair<const char16_t*, automation::DispId> numbers[] = {
      {u"TermList", 1},        {u"MatchScore", 4},       {u"TermCount", 7},
      {u"PutTranslation", 12}, {u"NextMatch", 13},       {u"PreviousMatch", 14},
      {u"PlaceableRTF", 15},   {u"TranslationRTF", 16},  {u"PlaceableCount", 19},
      {u"AddTranslation", 22}, {u"CanAddTranslation", 23}};
  for (const auto& [name, id] : numbers) EXPECT_EQ(unit->idOfName(name), id) << id;
  const ObjectPtr terms = automation::cObj(get(unit, u"TermList"));
  EXPECT_EQ(terms->idOfName(u"TermText"), 2);
  EXPECT_EQ(terms->idOfName(u"MoveNextTerm"), 4);
  EXPECT_EQ(terms->idOfName(u"MovePrevTerm"), 5);
}

TEST(LexaroLifecycle, RunningAndMemoryStates) {
  automation::InProcessRuntime runtime;
  Lexaro lexaro;
  EXPECT_EQ(errorNumberOf([&] { (void)runtime.getObject(Lexaro::kProgId); }),
            automation::errc::CannotCreateObject);

  lexaro.start(runtime);
  ObjectPtr app = runtime.getObject(Lexaro::kProgId);
  EXPECT_EQ(errorNumberOf([&] { (void)get(app, u"TranslationMemory"); }), errors::kNoMemoryOpen);

  lexaro.openMemory(u"");  // a memory without a file name is still a memory
  ObjectPtr first = automation::cObj(get(app, u"TranslationMemory"));
  EXPECT_EQ(get(first, u"FileName"), Variant(u""));
  EXPECT_EQ(automation::cObj(get(app, u"TranslationMemory")), first);

  lexaro.openMemory(u"second.tm");  // the earlier memory's objects are of a closed memory
  EXPECT_EQ(errorNumberOf([&] { (void)get(first, u"FileName"); }), errors::kMemoryClosed);
  ObjectPtr unit = automation::cObj(get(get(app, u"TranslationMemory").object(), u"TranslationUnit"));
  lexaro.closeMemory();
  EXPECT_EQ(errorNumberOf([&] { (void)get(unit, u"MatchScore"); }), errors::kMemoryClosed);

  lexaro.openMemory(u"third.tm");
  lexaro.quit();
  EXPECT_EQ(errorNumberOf([&] { (void)runtime.getObject(Lexaro::kProgId); }),
            automation::errc::CannotCreateObject);
  EXPECT_EQ(errorNumberOf([&] { call(app, u"Clear"); }), errors::kDisconnected);

  // A new run is a new application object without a memory; the old one stays disconnected.
  lexaro.start(runtime);
  EXPECT_NE(runtime.getObject(Lexaro::kProgId), app);
  EXPECT_FALSE(lexaro.memoryOpen());
  EXPECT_EQ(errorNumberOf([&] { put(app, u"EnableInteraction", Variant(true)); }),
            errors::kDisconnected);
}

}  // namespace
}  // namespace zeltapj::peers::lexaro
