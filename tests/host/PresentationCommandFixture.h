// PresentationCommandFixture: an Application attached to a running PowerPoint stand-in whose
// add-in records every run of the presentation commands' macros — which macro, on which
// active presentation, with which by-reference arguments — small .pptx decks on disk, and job
// files the component's profile reader and file lookups both find.
#pragma once

#include "ApplicationFixture.h"
#include "automation/Conversions.h"
#include "automation/Error.h"
#include "peers/powerpoint/PackageFiles.h"
#include "powerpoint/PowerPointState.h"
#include "powerpoint/PresentationPackages.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace zeltapj::host {

// One run of a command macro as the add-in saw it.
struct MacroCall {
  automation::BStr macro{};   // "PPWinCleanupSilent", ...
  automation::BStr active{};  // full name of the active presentation, empty for none
  // The statistics macro's arguments as it received them; none for the others.
  std::optional<automation::BStr> reportFile{};
  std::optional<bool> clearReport{};
  std::optional<bool> suppressMessages{};
  bool operator==(const MacroCall&) const = default;
};

inline void PrintTo(const MacroCall& c, std::ostream* os) {
  *os << automation::toUtf8(c.macro) << " on '" << automation::toUtf8(c.active) << "'";
  if (c.reportFile) *os << " report '" << automation::toUtf8(*c.reportFile) << "'";
  if (c.clearReport) *os << " clear " << *c.clearReport;
  if (c.suppressMessages) *os << " suppress " << *c.suppressMessages;
}

class PresentationCommandFixture : public ApplicationFixture {
 protected:
  static constexpr automation::BStrView kJob = u"/jobs/job.ini";
  static constexpr automation::BStrView kMain = u"modMain";
  static constexpr automation::BStrView kStats = u"modPresentationStatsMR";

  PresentationCommandFixture() {
    for (automation::BStrView procedure :
         {u"PPWinExtractText", u"PPWinExtractTextSilent", u"PPWinCleanUp", u"PPWinCleanupSilent"}) {
      addin.project()->define(kMain, procedure, 0, [this, name = automation::BStr(procedure)](std::span<automation::Variant>) {
        return record({name, activeName()});
      });
    }
    addin.project()->define(kStats, u"PresentationStats", 3, [this](std::span<automation::Variant> args) {
      // Each argument must arrive as a reference to a variable of its type.
      EXPECT_TRUE(args[0].isByRef() && args[0].value().isString());
      EXPECT_TRUE(args[1].isByRef() && args[1].value().type() == automation::VarType::Boolean);
      EXPECT_TRUE(args[2].isByRef() && args[2].value().type() == automation::VarType::Boolean);
      automation::Variant result = record({u"PresentationStats", activeName(), automation::cStr(args[0]),
                                           automation::cBool(args[1]), automation::cBool(args[2])});
      if (statsWriteBack) statsWriteBack(args);
      return result;
    });
    powerPoint.start(runtime);
    app = create();
    EXPECT_EQ(app->state(), ApplicationState::Attached);
  }

  // A one-slide deck written to disk under `relative` (folders made as needed), known to the
  // component's file lookups; its full name as PowerPoint gives it.
  automation::BStr deck(const std::string& relative) {
    const std::filesystem::path file = folder / relative;
    std::filesystem::create_directories(file.parent_path());
    peers::powerpoint::testing::writeZip(
        file, peers::powerpoint::testing::minimalDeck({peers::powerpoint::testing::textShape(
                  2, "Title", "<a:p><a:r><a:t>Hello</a:t></a:r></a:p>")}));
    const automation::BStr fullName = automation::fromUtf8(file.lexically_normal().string());
    fakes.fileSystem->addFile(fullName);
    return fullName;
  }

  void jobFile(const std::string& text) {
    fakes.fileReader->setFile(kJob, text);
    fakes.fileSystem->addFile(kJob);
  }

  // What a macro does besides being recorded: raise, change the active presentation, ...
  std::function<void()> macroAction;
  // What the statistics macro writes back into its arguments after it ran.
  std::function<void(std::span<automation::Variant>)> statsWriteBack;

  // The open presentation of that full name, null when it is not open.
  [[nodiscard]] std::shared_ptr<peers::powerpoint::presentation::Presentation> open(automation::BStrView fullName) const {
    for (const auto& p : powerPoint.presentations())
      if (p.presentation->fullName() == fullName) return p.presentation;
    return nullptr;
  }
  [[nodiscard]] int presentationCalls(automation::BStrView member) { return powerPoint.knobs().calls(member); }

  // Marks the active presentation as changed by the macro, as a real command changes it.
  void changeActive(automation::BStrView tag) const {
    if (powerPoint.activePresentation()) powerPoint.activePresentation()->tags.add(u"ZELTA", tag);
  }
  // The tag the deck's file holds, read back from disk.
  [[nodiscard]] static automation::BStr tagOnDisk(automation::BStrView fullName) {
    return peers::powerpoint::readPresentationPackage(std::filesystem::path(automation::toUtf8(fullName)))
        ->tags.value(u"ZELTA");
  }

  peers::powerpoint::testing::ScratchFolder folder;
  std::shared_ptr<Application> app;
  std::vector<MacroCall> calls;

 private:
  [[nodiscard]] automation::BStr activeName() const {
    const auto& active = powerPoint.activePresentation();
    return active ? active->fullName() : automation::BStr();
  }
  automation::Variant record(MacroCall call) {
    calls.push_back(std::move(call));
    if (macroAction) macroAction();
    return {};
  }
};

}  // namespace zeltapj::host
