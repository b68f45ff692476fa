// The end-to-end session's presentation, memory and add-in in the stand-in host.
#include "SessionStage.h"

#include "SessionTexts.h"
#include "addin/zeltaj/ZeltaJAddin.h"
#include "platform/win32/Win32MessageBox.h"
#include "platform/win32/Win32Services.h"
#include "ui/MessageBoxService.h"

#include <string>

namespace zeltapj::wine_tests {

namespace {

namespace model = peers::powerpoint::presentation;

automation::BStr bstr(const wchar_t* text) {
  automation::BStr out;
  for (const wchar_t* c = text; *c != L'\0'; ++c) out += static_cast<char16_t>(*c);
  return out;
}

// One paragraph of one run in Arial 24 of the colour given.
std::vector<model::Paragraph> paragraph(const wchar_t* text, int colour) {
  model::TextRun run;
  run.text = bstr(text);
  run.format.colour = colour;
  run.format.size = 24.0F;
  run.format.westernFont = model::Typeface{u"Arial", 0};
  model::Paragraph p;
  p.runs.push_back(std::move(run));
  return {std::move(p)};
}

std::shared_ptr<model::Presentation> buildDeck() {
  using namespace session;
  auto deck = std::make_shared<model::Presentation>();
  deck->setFullName(u"C:\\Decks\\Printer.pptx");
  model::Slide& first = deck->addSlide();
  deck->addTextShape(first, u"Title 1", paragraph(kTitle1, kTitleColour));
  deck->addTextShape(first, u"Body", paragraph(kBody1, kBodyColour));
  deck->addTextShape(deck->addSlide(), u"Title 1", paragraph(kTitle2, kTitleColour));
  deck->addTextShape(deck->addSlide(), u"Title 1", paragraph(kTitle3, kTitleColour));
  return deck;
}

automation::BStr unitRtf(const wchar_t* text) { return u"{\\rtf1\\ansi " + bstr(text) + u"}"; }

// The add-in's own messages as real message boxes.
class AddinMessageBoxes final : public ui::MessageBoxService {
 protected:
  ui::MsgBoxResult present(const ui::MessageBox& box) override {
    return static_cast<ui::MsgBoxResult>(
        platform::win32::showMessageBox(box.prompt, box.shownTitle(), box.style.toVb()));
  }
};

}  // namespace

SessionStage::SessionStage(peers::powerpoint::PowerPoint& powerPoint, peers::lexaro::Lexaro& lexaro,
                           automation::BStrView addinFile) {
  // Plain sources: a match is exact by its text whatever the format the slide gives it.
  for (const session::Unit& unit : session::kUnits) lexaro.addUnit(bstr(unit.source), unitRtf(unit.target));
  powerPoint.addPresentation(buildDeck());

  const platform::Services services = platform::win32::makeServices();
  peers::powerpoint::PowerPoint& pp = powerPoint;
  addin_ = std::make_unique<peers::addin::zeltaj::ZeltaJAddin>(peers::addin::zeltaj::AddinServices{
      &runtime_, [&pp] { return pp.activePresentation(); }, services.settings, services.textFiles,
      services.codePages, std::make_shared<AddinMessageBoxes>(), services.help, services.fileSystem,
      // The memory's translations are French.
      [] { return std::string("fr-FR"); }});
  powerPoint.placeAddinFile(addinFile, addin_->project());
  powerPoint.installAddin(addinFile);
}

SessionStage::~SessionStage() = default;

}  // namespace zeltapj::wine_tests
