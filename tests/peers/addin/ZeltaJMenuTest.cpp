// The add-in's menu commands through PowerPoint's Run: extraction, statistics with the three
// by-reference arguments the component passes, clean-up of the kept sources, each silent or
// with its message; the language, help, about and translation sequence commands.
#include "ZeltaJFixture.h"

#include "core/ComponentSettings.h"

namespace zeltapj::peers::addin::zeltaj::testing {
namespace {

using automation::BStr;
using automation::Variant;

// Commands are started by their macro names through the fixture's run(), and the tests compare
// their lasting effects: whole report files, messages shown, stored settings and the tags in the
// deck. translateSome() leaves two of the deck's seven segments translated, so that each report
// has both kinds to tell apart.
class ZeltaJMenu : public ZeltaJFixture {
 protected:
  // A deck whose first sentence and notes page are translated.
  void translateSome() {
    core::ComponentSettings settings(*fakes.settings);
    // With the notes first, the editor opens on the notes page, and a single step leads to the
    // first sentence of slide 1. The master is left out of this walk, yet the reports below must
    // still list it.
    host::writeSequence(settings, std::vector<std::int16_t>{host::section::Notes, host::section::Slides});
    openDeck();
    // The step is queued before the macro that opens the editor, because it has to act while that
    // macro is running. Its last act is to hide the window.
    script.run([&] {
      setTarget(u"{\\rtf1\\ansi\\fs36 Notizen zu Folie eins}");
      saveAndNext();
      setTarget(u"{\\rtf1\\ansi\\b\\fs48 Hallo Welt.}");
      (void)macroBridge().SaveSegment();
      w().hide();
    });
    run(u"ZeltaJ!modMain.PPWinOpen");
  }
  [[nodiscard]] BStr beside(const char* suffix) const { return path(scratch / (std::string("Deck") + suffix)); }
  // A file that was never written comes back as a marker text, so a comparison fails with a
  // readable difference instead of on an empty optional.
  [[nodiscard]] std::string file(const BStr& name) const { return fakes.textFiles->contents(name).value_or("<no file>"); }
};

// The expected file lists slides, notes and master in this order although translateSome() stored
// the notes first, so the translation sequence has no say here. The second number in the brackets
// counts segments within the paragraph. A segment without a translation has no Target line. The
// seven Source lines are the 7 segments named in the message.
constexpr const char* kExtraction =
    "Text of {deck}\r\n"
    "\r\n"
    "== Slide 1/2 ==\r\n"
    "-- Title 1 --\r\n"
    "[1.1] Source: Hello world.\r\n"
    "[1.1] Target: Hallo Welt.\r\n"
    "[1.2] Source: Second sentence.\r\n"
    "\r\n"
    "== Slide 2/2 ==\r\n"
    "-- Body --\r\n"
    "[1.1] Source: One.\r\n"
    "[1.2] Source: Two.\r\n"
    "[1.3] Source: Three.\r\n"
    "\r\n"
    "== Notes 1/2 ==\r\n"
    "-- Notes Placeholder --\r\n"
    "[1.1] Source: Notes of slide one\r\n"
    "[1.1] Target: Notizen zu Folie eins\r\n"
    "\r\n"
    "== Slide Master 1/1 ==\r\n"
    "-- Master Title --\r\n"
    "[1.1] Source: Master title\r\n";

// The text must contain the mark: if find() returned npos, replace() would throw
// std::out_of_range. The first mark alone is replaced.
std::string withDeck(std::string text, const std::string& deck) {
  const std::string mark = "{deck}";
  text.replace(text.find(mark), mark.size(), deck);
  return text;
}

TEST_F(ZeltaJMenu, ExtractionWritesSourcesAndTargetsAndSpeaksOnlyWhenAllowed) {
  translateSome();
  run(u"ZeltaJ!modMain.PPWinExtractTextSilent");
  EXPECT_EQ(file(beside("_Text.txt")), withDeck(kExtraction, deckFile.string()));
  EXPECT_TRUE(ui.messageBoxes->shown().empty());

  // The answer is queued before the macro that shows the message. The silent run above had none
  // queued and must not have shown a box.
  script.answer(ui::MsgBoxResult::vbOK);
  run(u"ZeltaJ!modMain.PPWinExtractText");
  ASSERT_EQ(ui.messageBoxes->shown().size(), 1u);
  EXPECT_EQ(ui.messageBoxes->shown()[0].box.prompt, u"The text of 7 segments was written to " + beside("_Text.txt") + u".");
  EXPECT_EQ(ui.messageBoxes->shown()[0].box.shownTitle(), u"KORVAL Zelta J");
}

TEST_F(ZeltaJMenu, StatisticsCountEachPartTranslatedOrNotAndAppendUnlessCleared) {
  translateSome();
  // Words and characters are those of the sources, and blanks are not counted as characters.
  // "Hello world." gives 2 words and 11 characters, where its target "Hallo Welt." would give 10.
  // The slides add up to 11 + 15 + 4 + 4 + 6 = 40. In every row the translated and untranslated
  // figures sum to the first three.
  const std::string report =
      "Presentation statistics: " + deckFile.string() + "\r\n"
      "Part\tSegments\tWords\tCharacters\tTranslated segments\tTranslated words\tTranslated characters\t"
      "Untranslated segments\tUntranslated words\tUntranslated characters\r\n"
      "Slides\t5\t7\t40\t1\t2\t11\t4\t5\t29\r\n"
      "Notes\t1\t4\t15\t1\t4\t15\t0\t0\t0\r\n"
      "Masters\t1\t2\t11\t0\t0\t0\t1\t2\t11\r\n"
      "Total\t7\t13\t66\t2\t6\t26\t5\t7\t40\r\n"
      "\r\n";
  // The arguments are variables because run() passes them by reference, so the macro can write to
  // them. The checks further down look at what it left in each one.
  Variant reportFile(BStr(u"/reports/all.txt")), clear(false), silent(true);
  run(u"ZeltaJ!modPresentationStatsMR.PresentationStats", {&reportFile, &clear, &silent});
  run(u"ZeltaJ!modPresentationStatsMR.PresentationStats", {&reportFile, &clear, &silent});
  EXPECT_EQ(file(u"/reports/all.txt"), report + report) << "appended";
  clear = Variant(true);
  silent = Variant(false);
  script.answer(ui::MsgBoxResult::vbOK);
  run(u"ZeltaJ!modPresentationStatsMR.PresentationStats", {&reportFile, &clear, &silent});
  EXPECT_EQ(file(u"/reports/all.txt"), report) << "cleared first";
  ASSERT_EQ(ui.messageBoxes->shown().size(), 1u);
  EXPECT_EQ(reportFile, Variant(BStr(u"/reports/all.txt"))) << "the report file stays as it was";
  EXPECT_EQ(silent, Variant(false));
  // Cleared once: the caller's flag now says append, so the same variables passed again (as a
  // batch job passes them for its next presentation) add to the report instead of emptying it.
  EXPECT_EQ(clear, Variant(false));
  silent = Variant(true);
  run(u"ZeltaJ!modPresentationStatsMR.PresentationStats", {&reportFile, &clear, &silent});
  EXPECT_EQ(file(u"/reports/all.txt"), report + report);
  EXPECT_EQ(clear, Variant(false));

  // The menu's command reports beside the presentation.
  script.answer(ui::MsgBoxResult::vbOK);
  run(u"ZeltaJ!modMain.PPWinAnalyse");
  EXPECT_EQ(file(beside("_Report.txt")), report);

  Variant none(BStr(u""));
  EXPECT_THROW(run(u"ZeltaJ!modPresentationStatsMR.PresentationStats", {&none, &clear, &silent}), automation::Error);
}

TEST_F(ZeltaJMenu, CleanUpRemovesTheKeptSourcesAndLeavesTheTargets) {
  translateSome();
  run(u"ZeltaJ!modMain.PPWinCleanupSilent");
  EXPECT_EQ(slideText(0, 0), u"Hallo Welt. Second sentence.");
  EXPECT_EQ(deck->slides[0]->notes->shapes[0].text->text(), u"Notizen zu Folie eins");
  // allParts() reaches the notes and the master besides the slides, so a source kept on any of
  // their shapes would be noticed.
  for (const auto& part : deck->allParts())
    for (const auto& shape : part->shapes) EXPECT_EQ(shape.tags.count(), 0u);
  EXPECT_EQ(deck->tags.count(), 0u) << "the last edited segment goes too";
  run(u"ZeltaJ!modMain.PPWinExtractTextSilent");
  // With the kept sources gone, extraction has nothing but the slide's text to go by: the German
  // sentence is now listed as a source and cut afresh.
  EXPECT_NE(file(beside("_Text.txt")).find("[1.1] Source: Hallo Welt.\r\n[1.2] Source: Second sentence."),
            std::string::npos)
      << "the targets are the presentation's text now";

  // The silent clean-up above has removed everything, so this one finds nothing to do and says so
  // in its message.
  script.answer(ui::MsgBoxResult::vbOK);
  run(u"ZeltaJ!modMain.PPWinCleanUp");
  ASSERT_EQ(ui.messageBoxes->shown().size(), 1u);
  EXPECT_EQ(ui.messageBoxes->shown()[0].box.prompt, u"The presentation holds no source segments.");
}

TEST_F(ZeltaJMenu, CommandsOnNoPresentationFailWithAClearError) {
  // No deck is opened in this test. The error must come back through PowerPoint's Run with its
  // number and description intact, also from PPWinAnalyse, which is not one of the silent macros.
  for (const char16_t* macro : {u"ZeltaJ!modMain.PPWinExtractTextSilent", u"ZeltaJ!modMain.PPWinCleanupSilent",
                                u"ZeltaJ!modMain.PPWinAnalyse"}) {
    try {
      run(macro);
      ADD_FAILURE() << automation::toUtf8(macro) << " raised nothing";
    } catch (const automation::Error& e) {
      EXPECT_EQ(e.number(), 91);
      EXPECT_EQ(e.description(), u"No presentation is open in PowerPoint.");
    }
  }
}

TEST_F(ZeltaJMenu, LanguageHelpAboutAndSequenceGoToTheComponent) {
  run(u"ZeltaJ!modMain.PPWinSetLanguageJapanese");
  // The help file follows the stored language: value 3 leads to ZelPPT1041.hlp and value 0 to
  // ZelPPT1033.hlp. Help is therefore shown once after each change, and the two names are compared
  // together, in order.
  EXPECT_EQ(fakes.settings->value(u"PPWindow", u"Options", u"Lang"), BStr(u"3"));
  run(u"ZeltaJ!modMain.PPWinShowHelp");
  run(u"ZeltaJ!modMain.PPWinSetLanguageEnglish");
  EXPECT_EQ(fakes.settings->value(u"PPWindow", u"Options", u"Lang"), BStr(u"0"));
  run(u"ZeltaJ!modMain.PPWinShowHelp");
  EXPECT_EQ(help->shown, (std::vector<BStr>{u"/opt/zeltapj/ZelPPT1041.hlp", u"/opt/zeltapj/ZelPPT1033.hlp"}));

  script.answer(ui::MsgBoxResult::vbOK);
  run(u"ZeltaJ!modMain.PPWinShowAboutBox");
  ASSERT_EQ(ui.messageBoxes->shown().size(), 1u);
  EXPECT_EQ(ui.messageBoxes->shown()[0].box.shownTitle(), u"About KORVAL Zelta J");

  // The click is queued before the macro opens the dialog. OK is pressed with nothing changed, so
  // what gets stored is what the dialog offered by itself.
  script.click("frmTranslationSequence.butOK");
  run(u"ZeltaJ!modMain.PPWinShowTSBox");
  EXPECT_EQ(fakes.settings->value(u"PPWindow", u"Options", u"TS ItemCount"), BStr(u"5")) << "the dialog's defaults";
}

}  // namespace
}  // namespace zeltapj::peers::addin::zeltaj::testing
