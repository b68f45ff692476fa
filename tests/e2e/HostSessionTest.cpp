// The component installed by an outside tool with the real add-in ZeltaJ behind
// Templates\ZeltaJ.ppa: ZeltaPj.Application created by its ProgID starts PowerPoint and shows
// the button and menu; the user switches to Japanese and back and sets a translation sequence
// through the menu; the tool opens a .pptx deck and the user runs Open/Get from the menu, a
// scripted translator working through the sequence to its end. Statistics and clean-up of the
// translated deck run once from the menu and once through the Application object, by name and
// by a job file; Quit takes the component out again.
#include "../peers/addin/ZeltaJFixture.h"

#include "automation/Conversions.h"
#include "core/TextUtils.h"
#include "powerpoint/PowerPointServer.h"
#include "powerpoint/PresentationPackages.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace zeltapj::peers::addin::zeltaj::testing {
namespace {

using automation::BStr;
using automation::BStrView;
using automation::Variant;

constexpr const char16_t* kEndOfSequence = u"End of translation sequence";

// The report of the translated deck: every slide segment but "Two." and the notes page
// translated, the master left out of the sequence.
constexpr const char* kReportBody =
    "Part\tSegments\tWords\tCharacters\tTranslated segments\tTranslated words\tTranslated characters\t"
    "Untranslated segments\tUntranslated words\tUntranslated characters\r\n"
    "Slides\t5\t7\t40\t4\t6\t36\t1\t1\t4\r\n"
    "Notes\t1\t4\t15\t1\t4\t15\t0\t0\t0\r\n"
    "Masters\t1\t2\t11\t0\t0\t0\t1\t2\t11\r\n"
    "Total\t7\t13\t66\t5\t10\t51\t2\t3\t15\r\n"
    "\r\n";

// The report of a deck of one untranslated slide, its notes page and its master.
constexpr const char* kOtherReportBody =
    "Part\tSegments\tWords\tCharacters\tTranslated segments\tTranslated words\tTranslated characters\t"
    "Untranslated segments\tUntranslated words\tUntranslated characters\r\n"
    "Slides\t1\t2\t12\t0\t0\t0\t1\t2\t12\r\n"
    "Notes\t1\t4\t15\t0\t0\t0\t1\t4\t15\r\n"
    "Masters\t1\t2\t11\t0\t0\t0\t1\t2\t11\r\n"
    "Total\t3\t8\t38\t0\t0\t0\t3\t8\t38\r\n"
    "\r\n";

class HostSession : public ZeltaJFixture {
 protected:
  HostSession() {
    // Nothing runs yet: the outside tool's Application starts PowerPoint and loads the add-in.
    powerPoint.quit();
    powerpoint::registerPowerPointServer(runtime, powerPoint);
    lexaro.addUnit(u"{\\rtf1\\ansi Hello world.}", u"{\\rtf1\\ansi Hallo Welt.}");
    lexaro.addUnit(u"{\\rtf1\\ansi Second sentence.}", u"{\\rtf1\\ansi Zweiter Satz.}");
    lexaro.addUnit(u"Notes of slide one", u"{\\rtf1\\ansi Notizen zu Folie eins}");
    lexaro.addUnit(u"{\\rtf1\\ansi Three.}", u"{\\rtf1\\ansi Drei.}");
    pt::writeZip(deckFile, pt::minimalDeck(
                               {pt::textShape(4, "Title 1",
                                              "<a:p><a:r><a:rPr lang=\"en-US\" b=\"1\" sz=\"2400\"/><a:t>Hello world. </a:t></a:r>"
                                              "<a:r><a:rPr lang=\"en-US\" i=\"1\"/><a:t>Second sentence.</a:t></a:r></a:p>"),
                                pt::textShape(5, "Body", "<a:p><a:r><a:rPr lang=\"en-US\"/><a:t>One. Two. Three.</a:t></a:r></a:p>")}));
    fakes.fileSystem->addFile(deckName());
  }

  [[nodiscard]] BStr deckName() const { return path(deckFile); }
  [[nodiscard]] BStr reportName() const { return path(scratch / "Deck_Report.txt"); }
  [[nodiscard]] std::string file(BStrView name) const { return fakes.textFiles->contents(name).value_or("<no file>"); }
  [[nodiscard]] std::string report() const {
    return "Presentation statistics: " + deckFile.string() + "\r\n" + kReportBody;
  }

  // Clicks the control a user reaches by these captions from the menu bar.
  void clickMenu(std::initializer_list<BStrView> captions) {
    const auto item = powerPoint.menuItem(captions);
    ASSERT_NE(item, nullptr) << "no such menu item";
    (void)powerPoint.click(item);
  }
  [[nodiscard]] std::optional<BStr> option(BStrView key) const {
    return fakes.settings->value(u"PPWindow", u"Options", key);
  }
  [[nodiscard]] std::vector<BStr> prompts() const {
    std::vector<BStr> out;
    for (const auto& shown : ui.messageBoxes->shown()) out.push_back(shown.box.prompt);
    return out;
  }
  [[nodiscard]] automation::ObjectPtr powerPointObject() { return runtime.getObject(u"PowerPoint.Application"); }
  [[nodiscard]] automation::ObjectPtr activePresentationObject() {
    return automation::get(powerPointObject(), u"ActivePresentation").object();
  }

  // The sequence through the menu's dialog: each slide followed by its notes page, first;
  // the slide masters left out.
  void setSequenceThroughTheMenu() {
    script.check("frmTranslationSequence.lstSorter", BStr(u"Slides/Notes"));
    for (int i = 0; i < 6; ++i) script.click("frmTranslationSequence.butMove(0)");
    script.check("frmTranslationSequence.lstSorter", BStr(u"Slide Master"));
    script.click("frmTranslationSequence.butOK");
    clickMenu({u"Korva&l", u"&Translation Sequence..."});
  }

  // The tool opens the deck as PowerPoint's automation client; the user clicks Open/Get (the
  // menu item or the button) and works through the sequence: matches taken with the toolbar
  // and the keys, one segment typed, one without a match left as it is.
  void translateThroughOpenGet(const std::shared_ptr<powerpoint::ControlNode>& openGet) {
    ASSERT_NE(openGet, nullptr);
    (void)automation::call(automation::get(powerPointObject(), u"Presentations").object(), u"Open",
                           {Variant(deckName())});
    deck = powerPoint.activePresentation();
    ASSERT_NE(deck, nullptr);
    const auto note = [this] { sources.push_back(boxText(w().SourceText())); };
    script.run(note)  // "Hello world."
        .click("frmPPWindow.ToolsLX:SetCloseOpenGet")
        .run(note)  // "Second sentence."
        .key("Add", ui::vbAltMask)
        .run(note)  // "Notes of slide one"
        .click("frmPPWindow.ToolsLX:SetCloseOpenGet")
        .run(note)  // "One.": no match, typed
        .click("frmPPWindow.TargetText")
        .key("A", ui::vbCtrlMask)
        .type(u"Eins.")
        .key("Home", ui::vbAltMask)
        .run(note)  // "Two.": no match, the empty target saves nothing
        .key("Home", ui::vbAltMask)
        .run(note)  // "Three."
        .key("Add", ui::vbAltMask)
        .answer(ui::MsgBoxResult::vbOK);
    (void)powerPoint.click(openGet);
  }

  void expectTranslatedSlides() const {
    EXPECT_EQ(sources, (std::vector<BStr>{u"Hello world.", u"Second sentence.", u"Notes of slide one", u"One.", u"Two.",
                                          u"Three."}))
        << "each slide with its notes page, no master";
    EXPECT_EQ(slideText(0, 0), u"Hallo Welt. Zweiter Satz.");
    EXPECT_EQ(deck->slides[0]->notes->shapes[0].text->text(), u"Notizen zu Folie eins");
    EXPECT_EQ(slideText(1, 0), u"Eins. Two. Drei.");
    EXPECT_EQ(deck->slideMasters[0]->shapes[0].text->text(), u"Master title");
  }

  // The deck as its file holds it: the targets in the slides and no tag of the add-in's left.
  void expectCleanedFile() const {
    const auto reread = powerpoint::readPresentationPackage(deckFile);
    EXPECT_EQ(reread->slides[0]->shapes[0].text->text(), u"Hallo Welt. Zweiter Satz.");
    EXPECT_EQ(reread->slides[0]->notes->shapes[0].text->text(), u"Notizen zu Folie eins");
    EXPECT_EQ(reread->slides[1]->shapes[0].text->text(), u"Eins. Two. Drei.");
    EXPECT_EQ(reread->slideMasters[0]->shapes[0].text->text(), u"Master title");
    for (const auto& part : reread->allParts())
      for (const auto& shape : part->shapes) EXPECT_EQ(shape.tags.count(), 0u);
    EXPECT_EQ(reread->tags.count(), 0u);
  }

  void writeOldReport(BStrView name) {
    const int number = fakes.textFiles->freeFile();
    fakes.textFiles->openForOutput(number, name);
    fakes.textFiles->print(number, u"an old report");
    fakes.textFiles->close(number);
  }

  std::vector<BStr> sources;
};

TEST_F(HostSession, InstallTranslateThroughTheMenuAnalyseCleanUpAndQuit) {
  ASSERT_FALSE(powerPoint.running());
  fakes.clipboard->setText(u"the user's text");
  const automation::ObjectPtr app = runtime.createObject(u"ZeltaPj.Application");

  ASSERT_TRUE(powerPoint.running());
  ASSERT_EQ(powerPoint.addIns().size(), 1u);
  EXPECT_EQ(powerPoint.addIns()[0].fullName, BStr(kAddinPath));
  EXPECT_TRUE(powerPoint.addIns()[0].loaded);
  EXPECT_NE(powerPoint.control(u"Standard", {u"Zelta J Open/Get"}), nullptr);
  EXPECT_NE(powerPoint.menuItem({u"Korva&l", u"Op&en/Get"}), nullptr);

  // Japanese through the add-in's menu command, and back.
  clickMenu({u"Korva&l", u"Lan&guage", u"&Japanese"});
  EXPECT_EQ(option(u"Lang"), u"3");
  const auto japanese = powerPoint.menuItem({u"Korva&l", u"言語(&G)", u"日本語(&J)"});
  ASSERT_NE(japanese, nullptr);
  EXPECT_EQ(japanese->state, -1);
  EXPECT_NE(powerPoint.control(u"Standard", {u"Zelta J 開いて取得"}), nullptr);
  clickMenu({u"Korva&l", u"言語(&G)", u"英語(&E)"});
  EXPECT_EQ(option(u"Lang"), u"0");
  EXPECT_EQ(powerPoint.menuItem({u"Korva&l", u"Lan&guage", u"&English"})->state, -1);

  EXPECT_EQ(fakes.clipboard->text(), BStr(u"the user's text")) << "the bars were rebuilt around the user's clipboard";

  setSequenceThroughTheMenu();
  translateThroughOpenGet(powerPoint.menuItem({u"Korva&l", u"Op&en/Get"}));
  expectTranslatedSlides();
  EXPECT_EQ(prompts(), std::vector<BStr>{kEndOfSequence});
  EXPECT_FALSE(w().isVisible());

  // Statistics from the menu, beside the deck, with their message.
  script.answer(ui::MsgBoxResult::vbOK);
  clickMenu({u"Korva&l", u"Presentation &Statistics"});
  EXPECT_EQ(file(reportName()), report());
  EXPECT_EQ(prompts().back(), u"The presentation statistics were written to " + reportName() + u".");

  // Clean-up from the menu: the slide, the notes page and the body paragraph kept sources.
  script.answer(ui::MsgBoxResult::vbOK);
  clickMenu({u"Korva&l", u"&Remove Source Segments"});
  EXPECT_EQ(prompts().back(), u"Source segments were removed from 3 paragraphs.");
  expectTranslatedSlides();
  (void)automation::call(activePresentationObject(), u"Save");
  expectCleanedFile();

  (void)automation::call(app, u"Quit");
  EXPECT_EQ(powerPoint.menuItem({u"Korva&l"}), nullptr);
  EXPECT_EQ(powerPoint.control(u"Standard", {u"Zelta J Open/Get"}), nullptr);
  EXPECT_TRUE(powerPoint.addIns().empty());
  EXPECT_TRUE(powerPoint.running());
  EXPECT_TRUE(script.empty());
  EXPECT_EQ(ui.messageBoxes->shown().size(), 3u);
}

TEST_F(HostSession, StatisticsAndCleanUpThroughTheApplicationByNameAndByJobFile) {
  const automation::ObjectPtr app = runtime.createObject(u"ZeltaPj.Application");
  setSequenceThroughTheMenu();
  translateThroughOpenGet(powerPoint.control(u"Standard", {u"Zelta J Open/Get"}));
  expectTranslatedSlides();
  (void)automation::call(activePresentationObject(), u"Save");

  // The open deck by its name, silent, into its own report beside it; the deck stays open.
  (void)automation::call(app, u"PresentationStatistics",
                         {Variant(deckName()), Variant(BStr()), Variant(true), Variant(true)});
  EXPECT_EQ(file(reportName()), report());
  EXPECT_EQ(powerPoint.presentations().size(), 1u);

  // A job file naming the open deck in other letters and a closed one, into one report of
  // their own, cleared first: the report holds both decks.
  const std::filesystem::path otherFile = scratch / "Other.pptx";
  pt::writeZip(otherFile,
               pt::minimalDeck({pt::textShape(4, "Title 1", "<a:p><a:r><a:t>Good morning.</a:t></a:r></a:p>")}));
  fakes.fileSystem->addFile(path(otherFile));
  const BStr job = u"/jobs/statistics.ini";
  fakes.fileReader->setFile(job, "[PresentationStatistics]\nFileCount=2\nFile1=" +
                                     automation::toUtf8(core::UCase(deckName())) + "\nFile2=" + otherFile.string() +
                                     "\nReportFile=/reports/job.txt\nClearReportFiles= yes \n");
  fakes.fileSystem->addFile(job);
  writeOldReport(u"/reports/job.txt");
  (void)automation::call(app, u"BatchPresentationStatistics", {Variant(job)});
  EXPECT_EQ(file(u"/reports/job.txt"), report() + "Presentation statistics: " + otherFile.string() + "\r\n" +
                                           kOtherReportBody);
  EXPECT_EQ(powerPoint.presentations().size(), 1u) << "the deck the job opened is closed again";

  // Without a report file each deck's own report beside it, each cleared first: the open
  // deck's from the call above, the other's from an earlier job.
  const BStr otherReport = path(scratch / "Other_Report.txt");
  writeOldReport(otherReport);
  fakes.fileReader->setFile(job, "[PresentationStatistics]\nFileCount=2\nFile1=" + deckFile.string() +
                                     "\nFile2=" + otherFile.string() + "\nClearReportFiles=YES\n");
  (void)automation::call(app, u"BatchPresentationStatistics", {Variant(job)});
  EXPECT_EQ(file(reportName()), report());
  EXPECT_EQ(file(otherReport), "Presentation statistics: " + otherFile.string() + "\r\n" + kOtherReportBody);

  // Closed, then cleaned by name: the command opens the deck, removes the kept sources and
  // saves it.
  (void)automation::call(activePresentationObject(), u"Close");
  ASSERT_TRUE(powerPoint.presentations().empty());
  (void)automation::call(app, u"RemoveSourceSegments", {Variant(deckName()), Variant(true)});
  EXPECT_TRUE(powerPoint.presentations().empty()) << "the deck the command opened is closed again";
  expectCleanedFile();

  EXPECT_EQ(prompts(), std::vector<BStr>{kEndOfSequence}) << "the Application's commands ran silent";
  (void)automation::call(app, u"Quit");
  EXPECT_TRUE(powerPoint.addIns().empty());
  EXPECT_TRUE(script.empty());
}

}  // namespace
}  // namespace zeltapj::peers::addin::zeltaj::testing
