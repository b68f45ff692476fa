// ZeltaJFixture: the add-in ZeltaJ loaded in the PowerPoint stand-in from Templates\ZeltaJ.ppa,
// beside the component with its real editor window and bridge object, Lexaro with a memory and
// a .pptx deck of two slides, a notes page and a master open in PowerPoint. The window's
// commands are bound as the component binds them. The macros run through PowerPoint's Run; the
// workflow steps run through the component's macro bridge or the window's buttons and keys.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../powerpoint/PackageFiles.h"
#include "addin/zeltaj/ZeltaJAddin.h"
#include "automation/InProcessRuntime.h"
#include "automation/Object.h"
#include "bridge/InProcessServer.h"
#include "core/Component.h"
#include "editor/EditorWindowSeat.h"
#include "host/TranslationSequenceStore.h"
#include "host/clsPPTCommunicate.h"
#include "lexaro/Lexaro.h"
#include "platform/fakes/FakeHelpService.h"
#include "platform/fakes/FakeServices.h"
#include "powerpoint/PowerPoint.h"
#include "richtext/Document.h"
#include "richtext/rtf/Rtf.h"
#include "segmatcher/SegmentMatcher.h"
#include "tmlink/clsLXRCommunicate.h"
#include "ui/HeadlessUi.h"

namespace zeltapj::peers::addin::zeltaj::testing {

namespace pt = powerpoint::testing;

class ZeltaJFixture : public ::testing::Test {
 protected:
  static constexpr const char16_t* kAddinPath = u"/opt/zeltapj/Templates/ZeltaJ.ppa";

  ZeltaJFixture() {
    editor::WindowSetup setup;
    setup.createSegmentMatcher = [this] { return automation::ObjectPtr(matcher.createControl()); };
    seat = bridge::serveInProcess(runtime, component, ui.desktop, std::move(setup));
    lexaro.start(runtime);
    lexaro.openMemory(u"C:\\TM\\project.tm");
    powerPoint.start(runtime);
    fakes.fileSystem->addFile(kAddinPath);
    powerPoint.placeAddinFile(kAddinPath, addin.project());
    powerPoint.installAddin(kAddinPath);
  }

  // Slide 1: a title of a bold 24-point and an italic red sentence, with a notes page; slide 2:
  // three sentences in one run. The master has its title text.
  void openDeck() {
    pt::writeZip(deckFile, pt::minimalDeck(
                               {pt::textShape(4, "Title 1",
                                              "<a:p><a:r><a:rPr lang=\"en-US\" b=\"1\" sz=\"2400\"/><a:t>Hello world. </a:t></a:r>"
                                              "<a:r><a:rPr lang=\"en-US\" i=\"1\"><a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill></a:rPr>"
                                              "<a:t>Second sentence.</a:t></a:r></a:p>"),
                                pt::textShape(5, "Body", "<a:p><a:r><a:rPr lang=\"en-US\"/><a:t>One. Two. Three.</a:t></a:r></a:p>")}));
    deck = powerPoint.openPresentation(path(deckFile));
  }

  static automation::BStr path(const std::filesystem::path& file) { return automation::fromUtf8(file.string()); }

  // A macro run as the component runs it: PowerPoint's Run with the path and by-reference arguments.
  automation::Variant run(automation::BStrView macro, std::vector<automation::Variant*> args = {}) {
    std::vector<automation::Variant> all{automation::BStr(macro)};
    for (automation::Variant* arg : args) all.push_back(automation::Variant::byRef(*arg));
    return automation::call(runtime.getObject(u"PowerPoint.Application"), u"Run", all);
  }

  [[nodiscard]] editor::frmPPWindow& w() { return seat->window(); }
  // A box's content as a document, for its text and formats.
  [[nodiscard]] richtext::Document boxDocument(richtext::ctrlRTFBox& box) const {
    return richtext::rtf::read(box.TextRTF(), *fakes.codePages);
  }
  [[nodiscard]] automation::BStr boxText(richtext::ctrlRTFBox& box) const {
    const richtext::Document d = boxDocument(box);
    return d.text(0, d.length());
  }
  [[nodiscard]] host::clsPPTCommunicate& macroBridge() { return *component->macroBridge; }
  // What the workflow's Open command does after the translator's edit.
  void saveAndNext(std::vector<bool>* results = nullptr) {
    (void)macroBridge().SaveSegment();
    const bool next = macroBridge().NextSegment();
    if (results) results->push_back(next);
  }
  // The translator's edit: the target box's content.
  void setTarget(automation::BStrView rtf) { w().TargetText().setTextRTF(rtf); }

  [[nodiscard]] const powerpoint::presentation::Shape& slideShape(std::size_t slide, std::size_t shape) const {
    return deck->slides.at(slide)->shapes.at(shape);
  }
  [[nodiscard]] automation::BStr slideText(std::size_t slide, std::size_t shape) const {
    return slideShape(slide, shape).text->text();
  }

  AddinServices services() {
    AddinServices s;
    s.runtime = &runtime;
    s.activePresentation = [this] { return powerPoint.activePresentation(); };
    s.settings = fakes.settings;
    s.textFiles = fakes.textFiles;
    s.codePages = fakes.codePages;
    s.messageBoxes = ui.messageBoxes;
    s.help = help;
    s.fileSystem = fakes.fileSystem;
    s.targetLanguage = [this] { return targetLanguage; };
    return s;
  }

  automation::InProcessRuntime runtime;
  platform::fakes::FakeServices fakes;
  ui::HeadlessUi ui{fakes.clock, fakes.keyboard};
  ui::Script& script = *ui.script;
  std::shared_ptr<core::Component> component =
      std::make_shared<core::Component>(runtime, fakes.services(), ui.messageBoxes);
  // The help service the component was given, which the window and the add-in call.
  std::shared_ptr<platform::fakes::FakeHelpService> help = fakes.help;
  peers::lexaro::Lexaro lexaro;
  peers::powerpoint::PowerPoint powerPoint{fakes.fileSystem, fakes.clipboard};
  peers::segmatcher::SegmentMatcher matcher;
  std::shared_ptr<editor::EditorWindowSeat> seat;
  // The language the add-in is told the translations are in; none unless a test sets one.
  std::string targetLanguage;
  ZeltaJAddin addin{services()};
  pt::ScratchFolder scratch;
  std::filesystem::path deckFile = scratch / "Deck.pptx";
  std::shared_ptr<powerpoint::presentation::Presentation> deck;
};

}  // namespace zeltapj::peers::addin::zeltaj::testing
