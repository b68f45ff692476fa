// The segment road end to end: PowerPoint with a deck of three slides, a notes page and a
// master; the add-in ZeltaJ started from its menu item through PowerPoint's Run; Lexaro with a
// memory of exact and fuzzy matches and a glossary. A scripted translator works through every
// segment with the TM toolbar and the keys until the end of the sequence; afterwards the
// slides hold the translations with the translator's formatting, the memory the stored pairs,
// and the saved file reopens with them. Then the same road with Lexaro failing.
#include "../peers/addin/ZeltaJFixture.h"

#include "core/ComponentSettings.h"
#include "host/TranslationSequenceStore.h"
#include "lexaro/PlainText.h"
#include "powerpoint/PresentationPackages.h"
#include "typelib/ZLTError.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zeltapj::peers::addin::zeltaj::testing {
namespace {

using automation::BStr;
using automation::Variant;
using powerpoint::presentation::TextRun;

constexpr const char16_t* kEndOfSequence = u"End of translation sequence";

class SegmentRoad : public ZeltaJFixture {
 protected:
  SegmentRoad() {
    core::ComponentSettings settings(*fakes.settings);
    host::writeSequence(settings, std::vector<std::int16_t>{host::section::Slides, host::section::Notes,
                                                            host::section::SlideMaster});
    lexaro.addUnit(u"{\\rtf1\\ansi Paper jam in tray 2.}", u"{\\rtf1\\ansicpg1252 Bourrage papier dans le bac 2.}");
    lexaro.addUnit(u"{\\rtf1\\ansi Paper jam in tray 4.}", u"{\\rtf1\\ansi Bourrage papier dans le bac 4.}");
    lexaro.addUnit(u"{\\rtf1\\ansi Close the front cover.}", u"{\\rtf1\\ansi Fermez le couvercle avant.}");
    lexaro.addUnit(u"{\\rtf1\\ansi Load 250 sheets into tray 3.}", u"{\\rtf1\\ansi Chargez 250 feuilles dans le bac 3.}");
    lexaro.addUnit(u"{\\rtf1\\ansi Remove the jammed paper.}", u"{\\rtf1\\ansi Retirez le papier coinc\\'e9.}");
    // Imported as plain text: no formatting to differ in, so these match exactly.
    lexaro.addUnit(u"Notes of slide one", u"{\\rtf1\\ansi Notes de la diapositive un}");
    lexaro.addUnit(u"Master title", u"{\\rtf1\\ansi Titre du masque}");
    lexaro.addTerm(u"cover", u"capot");
    lexaro.addTerm(u"tray", u"bac");
    unitsAtStart = lexaro.units().size();
  }

  // Slide 1: a bold 24-point sentence and an italic red one, with a notes page; slide 2: a
  // sentence with a number; slide 3: two sentences in one run. The master has its title.
  void openRoadDeck() {
    pt::writeZip(deckFile,
                 pt::minimalDeck(
                     {pt::textShape(4, "Title 1",
                                    "<a:p><a:r><a:rPr lang=\"en-US\" b=\"1\" sz=\"2400\"/><a:t>Paper jam in tray 2. </a:t></a:r>"
                                    "<a:r><a:rPr lang=\"en-US\" i=\"1\"><a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill></a:rPr>"
                                    "<a:t>Close the cover.</a:t></a:r></a:p>"),
                      pt::textShape(5, "Body", "<a:p><a:r><a:rPr lang=\"en-US\"/><a:t>Load 500 sheets into tray 3.</a:t></a:r></a:p>"),
                      pt::textShape(6, "Body", "<a:p><a:r><a:rPr lang=\"en-US\"/><a:t>Open the front door. Remove the jammed paper.</a:t></a:r></a:p>")}));
    deck = powerPoint.openPresentation(path(deckFile));
  }

  // What the translator saw at each segment: its source and the target as the editor offered it.
  void note() {
    sources.push_back(boxText(w().SourceText()));
    offered.push_back(boxText(w().TargetText()));
  }
  void selectTarget(std::int32_t start, std::int32_t length) {
    const richtext::SelectionObject s = w().TargetText().Selection();
    s.setSelStart(start);
    s.setSelLength(length);
  }

  // The translation Lexaro holds for a source, as plain text; none when no unit has it.
  [[nodiscard]] std::optional<BStr> storedTranslation(automation::BStrView source) const {
    std::optional<BStr> found;
    for (const auto& unit : lexaro.units())
      if (lexaro::plainTextOf(unit.sourceRtf) == source) found = lexaro::plainTextOf(unit.translationRtf);
    return found;
  }
  [[nodiscard]] std::vector<BStr> prompts() const {
    std::vector<BStr> out;
    for (const auto& shown : ui.messageBoxes->shown()) out.push_back(shown.box.prompt);
    return out;
  }
  [[nodiscard]] std::vector<BStr> titles() const {
    std::vector<BStr> out;
    for (const auto& shown : ui.messageBoxes->shown()) out.push_back(shown.box.title.value_or(u"<none>"));
    return out;
  }
  [[nodiscard]] const std::vector<TextRun>& runsOf(std::size_t slide, std::size_t shape) const {
    return slideShape(slide, shape).text->paragraphs().at(0).runs;
  }

  std::size_t unitsAtStart = 0;
  std::vector<BStr> sources;
  std::vector<BStr> offered;
};

TEST_F(SegmentRoad, TheTranslatorWorksThroughTheDeckToTheEndAndTheSavedFileHoldsTheTranslations) {
  openRoadDeck();
  std::vector<bool> navigateEnabled;
  BStr afterNavigation;
  std::int32_t zoomKept = 0;
  BStr restored = u"<unread>";
  script
      // 1 "Paper jam in tray 2.": Get brought the exact match; the translator looks at the
      // fuzzy one and back, takes the exact one again and stores it.
      .run([&] {
        note();
        navigateEnabled = {w().Navigate(0).enabled(), w().Navigate(1).enabled()};
        w().TargetText().setZoom(150);
      })
      .click("frmPPWindow.Navigate(1)")
      .click("frmPPWindow.ToolsLX:Get")
      .run([&] { afterNavigation = boxText(w().TargetText()); })
      .click("frmPPWindow.Navigate(0)")
      .click("frmPPWindow.ToolsLX:Get")
      .click("frmPPWindow.ToolsLX:SetCloseOpenGet")
      // 2 "Close the cover.": a fuzzy match; the translator replaces "couvercle avant" by the
      // glossary's term, makes the target bold and stores it with the keys.
      .run([&] {
        zoomKept = w().TargetText().Zoom();
        note();
        selectTarget(10, 15);  // "couvercle avant"
      })
      .wait(2000)  // the term and placeable buttons' refresh
      .key("Down", ui::vbAltMask)
      .click("frmPPWindow.TargetText")
      .key("A", ui::vbCtrlMask)
      .click("frmPPWindow.ToolsPP:Bold")
      .key("Add", ui::vbAltMask)
      // 3 "Load 500 sheets into tray 3.": the fuzzy match's number replaced by the segment's
      // placeable.
      .run([&] {
        note();
        selectTarget(8, 3);  // "250"
      })
      .wait(2000)
      .key("Down", ui::vbAltMask | ui::vbCtrlMask)
      .click("frmPPWindow.ToolsLX:SetCloseOpenGet")
      // 4 "Open the front door.": a poor match; typed over, saved without storing.
      .run([&] { note(); })
      .click("frmPPWindow.TargetText")
      .key("A", ui::vbCtrlMask)
      .type(u"Ouvrez la porte avant.")
      .key("Home", ui::vbAltMask)
      // 5 "Remove the jammed paper.": the exact match, thrown away with Restore Source, a
      // translation of the translator's own; Translate to Fuzzy stores it and takes the exact
      // matches of the notes and the master up to the end of the sequence.
      .run([&] { note(); })
      .click("frmPPWindow.ToolsLX:RestoreSource")
      .run([&] { restored = boxText(w().TargetText()); })
      .click("frmPPWindow.TargetText")
      .type(u"Retirez le papier.")
      .key("Multiply", ui::vbAltMask)
      .answer(ui::MsgBoxResult::vbOK);
  run(u"ZeltaJ!modMain.PPWinOpenGet");

  EXPECT_EQ(sources, (std::vector<BStr>{u"Paper jam in tray 2.", u"Close the cover.", u"Load 500 sheets into tray 3.",
                                         u"Open the front door.", u"Remove the jammed paper."}));
  EXPECT_EQ(offered, (std::vector<BStr>{u"Bourrage papier dans le bac 2.", u"Fermez le couvercle avant.",
                                         u"Chargez 250 feuilles dans le bac 3.", u"Fermez le couvercle avant.",
                                         u"Retirez le papier coincé."}))
      << "\"Open the front door.\" is a weak fuzzy match of \"Close the front cover.\"";
  EXPECT_EQ(navigateEnabled, (std::vector<bool>{false, true})) << "at the best of two matches";
  EXPECT_EQ(afterNavigation, u"Bourrage papier dans le bac 4.");
  EXPECT_EQ(zoomKept, 150) << "the zoom outlives the add-in's calls";
  EXPECT_EQ(restored, u"");
  EXPECT_EQ(prompts(), std::vector<BStr>{kEndOfSequence});
  EXPECT_FALSE(w().isVisible());

  // The slides: each segment's translation, the gaps kept, the translator's bold.
  EXPECT_EQ(slideText(0, 0), u"Bourrage papier dans le bac 2. Fermez le capot.");
  EXPECT_EQ(slideText(1, 0), u"Chargez 500 feuilles dans le bac 3.");
  EXPECT_EQ(slideText(2, 0), u"Ouvrez la porte avant. Retirez le papier.");
  EXPECT_EQ(deck->slides[0]->notes->shapes[0].text->text(), u"Notes de la diapositive un");
  EXPECT_EQ(deck->slideMasters[0]->shapes[0].text->text(), u"Titre du masque");
  for (const TextRun& run : runsOf(0, 0)) {
    SCOPED_TRACE(automation::toUtf8(run.text));
    if (run.text == u"Fermez le capot.") {
      EXPECT_EQ(run.format.bold, true) << "the translator's bold";
      EXPECT_EQ(run.format.italic, false) << "the match came without the source's italic";
    }
  }
  EXPECT_NE(std::find_if(runsOf(0, 0).begin(), runsOf(0, 0).end(),
                         [](const TextRun& r) { return r.text == u"Fermez le capot."; }),
            runsOf(0, 0).end());

  // The placeable came in its source run's look, and what was typed after Restore Source in
  // the source's: both leave to the slide what the source run left to it.
  ASSERT_EQ(runsOf(1, 0).size(), 3u);
  EXPECT_EQ(runsOf(1, 0)[1].text, u"500");
  EXPECT_FALSE(runsOf(1, 0)[1].format.size.has_value());
  EXPECT_FALSE(runsOf(1, 0)[1].format.westernFont.has_value());
  EXPECT_EQ(runsOf(2, 0).back().text, u"Retirez le papier.");
  EXPECT_FALSE(runsOf(2, 0).back().format.size.has_value());
  EXPECT_FALSE(runsOf(2, 0).back().format.westernFont.has_value());

  // The memory: the stored pairs; the segment saved with Open/Get is not among them.
  EXPECT_EQ(storedTranslation(u"Close the cover."), BStr(u"Fermez le capot."));
  EXPECT_EQ(storedTranslation(u"Load 500 sheets into tray 3."), BStr(u"Chargez 500 feuilles dans le bac 3."));
  EXPECT_EQ(storedTranslation(u"Remove the jammed paper."), BStr(u"Retirez le papier."));
  EXPECT_EQ(storedTranslation(u"Open the front door."), std::nullopt);
  EXPECT_EQ(storedTranslation(u"Paper jam in tray 2."), BStr(u"Bourrage papier dans le bac 2."));

  // Saved and read back: the translations with their kept sources.
  (void)run(u"ZeltaJ!modInterface.interSaveActivePresentation");
  EXPECT_TRUE(deck->saved());
  const auto reread = powerpoint::readPresentationPackage(deckFile);
  EXPECT_EQ(reread->slides[0]->shapes[0].text->text(), u"Bourrage papier dans le bac 2. Fermez le capot.");
  EXPECT_EQ(reread->slides[2]->shapes[0].text->text(), u"Ouvrez la porte avant. Retirez le papier.");
  EXPECT_EQ(reread->slideMasters[0]->shapes[0].text->text(), u"Titre du masque");
  EXPECT_EQ(reread->slides[0]->shapes[0].tags.value(u"ZELTAJ_SEGMENTS_1"), u"0,20,30;21,16,16");
}

// The add-in's macros run while the window does: Open/Get by key saves each fetched match, the
// expand key joins the next sentence (the add-in hands the joined source back into the running
// window) and searches it, and Ctrl+S has PowerPoint save the deck mid-session.
TEST_F(SegmentRoad, TheAddinsMacrosRunReentrantlyFromTheKeysWhileTheWindowRuns) {
  openRoadDeck();
  BStr joined;
  BStr searchedForJoined;
  std::map<std::string, std::string> savedMidSession;
  script.key("Home", ui::vbAltMask)
      .key("Home", ui::vbAltMask)
      .key("Home", ui::vbAltMask)  // to "Open the front door."
      .key("PageDown", ui::vbAltMask | ui::vbCtrlMask)
      .run([&] {
        joined = boxText(w().SourceText());
        searchedForJoined = lexaro.searches().back();
      })
      .click("frmPPWindow.TargetText")
      .key("A", ui::vbCtrlMask)
      .type(u"Ouvrez la porte et retirez le papier.")
      .key("S", ui::vbCtrlMask)
      .run([&] { savedMidSession = pt::readZip(deckFile); })
      .click("frmPPWindow.ToolsLX:SetClose");
  run(u"ZeltaJ!modMain.PPWinOpenGet");

  EXPECT_EQ(joined, u"Open the front door. Remove the jammed paper.");
  EXPECT_NE(searchedForJoined.find(u"Open the front door. Remove the jammed paper."), BStr::npos);
  EXPECT_NE(savedMidSession.at("/ppt/slides/slide2.xml").find("Chargez 250 feuilles dans le bac 3."), std::string::npos)
      << "saved with what the keys had saved into the slides";
  EXPECT_EQ(savedMidSession.at("/ppt/slides/slide3.xml").find("Ouvrez"), std::string::npos);
  EXPECT_EQ(slideText(0, 0), u"Bourrage papier dans le bac 2. Fermez le couvercle avant.");
  EXPECT_EQ(slideText(2, 0), u"Ouvrez la porte et retirez le papier.");
  EXPECT_EQ(storedTranslation(u"Open the front door. Remove the jammed paper."),
            BStr(u"Ouvrez la porte et retirez le papier."));
  EXPECT_EQ(lexaro.units().size(), unitsAtStart + 1) << "Open/Get stores nothing";
  EXPECT_FALSE(w().isVisible());
}

// No memory open when the add-in starts: the bridge reports it, no window shows, the deck
// stays as it was.
TEST_F(SegmentRoad, NoMemoryOpenAtTheStartIsReportedAndTheDeckStaysAsItWas) {
  openRoadDeck();
  lexaro.closeMemory();
  script.answer(ui::MsgBoxResult::vbOK);
  run(u"ZeltaJ!modMain.PPWinOpenGet");
  EXPECT_EQ(prompts(), std::vector<BStr>{u"Internal Error  2"});
  EXPECT_FALSE(w().isVisible());
  EXPECT_EQ(slideText(0, 0), u"Paper jam in tray 2. Close the cover.");
  EXPECT_TRUE(deck->saved());
}

// The memory closed mid-session: the guard asks until one is open again, and the segment gets
// its match and is stored.
TEST_F(SegmentRoad, MemoryClosedMidSessionTheGuardAsksUntilOneIsOpenAndTheRoadGoesOn) {
  openRoadDeck();
  BStr offeredAfterRetry;
  script.run([&] { lexaro.closeMemory(); })
      .click("frmPPWindow.ToolsLX:Get")
      .answer(ui::MsgBoxResult::vbRetry)  // still none
      .answerBy([&] {
        lexaro.openMemory(u"C:\\TM\\project.tm");
        return ui::MsgBoxResult::vbRetry;
      })
      .run([&] { offeredAfterRetry = boxText(w().TargetText()); })
      .click("frmPPWindow.ToolsLX:SetClose");
  run(u"ZeltaJ!modMain.PPWinOpenGet");

  ASSERT_EQ(titles().size(), 2u);
  EXPECT_EQ(titles()[0], titles()[1]);
  EXPECT_EQ(offeredAfterRetry, u"Bourrage papier dans le bac 2.");
  EXPECT_EQ(slideText(0, 0), u"Bourrage papier dans le bac 2. Close the cover.");
  EXPECT_FALSE(w().isVisible());
}

// A write-protected memory refuses the store (50001): the message, the window hides, nothing
// reaches the memory or the slide.
TEST_F(SegmentRoad, AWriteRefusedShowsItsMessageAndNeitherMemoryNorSlideChange) {
  openRoadDeck();
  script.run([&] { lexaro.setWriteProtected(true); })
      .click("frmPPWindow.TargetText")
      .key("End")
      .type(u" !")
      .click("frmPPWindow.ToolsLX:SetCloseOpenGet")
      .answer(ui::MsgBoxResult::vbOK);
  run(u"ZeltaJ!modMain.PPWinOpenGet");

  EXPECT_EQ(titles(), std::vector<BStr>{u"No Write Permission"});
  EXPECT_EQ(lexaro.units().size(), unitsAtStart);
  EXPECT_EQ(storedTranslation(u"Paper jam in tray 2."), BStr(u"Bourrage papier dans le bac 2."));
  EXPECT_EQ(slideText(0, 0), u"Paper jam in tray 2. Close the cover.");
  EXPECT_FALSE(w().isVisible());
}

// Lexaro quits mid-session: the next store asks for it; restarted, the store and the road go
// on. Gone again and the dialog cancelled, the session ends with what was saved so far.
TEST_F(SegmentRoad, LexaroGoneMidSessionIsAskedForAndTheRoadGoesOnUntilTheTranslatorCancels) {
  openRoadDeck();
  BStr nextSource;
  script.run([&] { lexaro.quit(); })
      .click("frmPPWindow.ToolsLX:SetCloseOpenGet")
      .answerBy([&] {
        lexaro.start(runtime);
        lexaro.openMemory(u"C:\\TM\\project.tm");
        return ui::MsgBoxResult::vbRetry;
      })
      .run([&] { nextSource = boxText(w().SourceText()); })
      .run([&] { lexaro.quit(); })
      .click("frmPPWindow.ToolsLX:SetCloseOpenGet")
      .answer(ui::MsgBoxResult::vbCancel)
      // Nothing stored: the command goes on to refresh the match display, whose guard asks again.
      .answer(ui::MsgBoxResult::vbCancel);
  run(u"ZeltaJ!modMain.PPWinOpenGet");

  EXPECT_EQ(titles(), std::vector<BStr>(3, u"Please Open Lexaro"));
  EXPECT_EQ(nextSource, u"Close the cover.");
  EXPECT_EQ(storedTranslation(u"Paper jam in tray 2."), BStr(u"Bourrage papier dans le bac 2."));
  EXPECT_EQ(slideText(0, 0), u"Bourrage papier dans le bac 2. Close the cover.") << "the second segment not saved";
  EXPECT_FALSE(w().isVisible());
}

}  // namespace
}  // namespace zeltapj::peers::addin::zeltaj::testing
