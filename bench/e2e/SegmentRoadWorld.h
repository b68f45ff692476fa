// SegmentRoadWorld: the whole segment road for measuring — the component with its editor window
// and every command bound, Lexaro with a memory, PowerPoint with the add-in ZeltaJ — every
// other program's objects reached through the time ledger.
#pragma once

#include "TimeLedger.h"
#include "addin/zeltaj/ZeltaJAddin.h"
#include "automation/InProcessRuntime.h"
#include "bridge/InProcessServer.h"
#include "core/Component.h"
#include "editor/EditorWindowSeat.h"
#include "lexaro/Lexaro.h"
#include "platform/fakes/FakeHelpService.h"
#include "platform/fakes/FakeServices.h"
#include "powerpoint/PowerPoint.h"
#include "segmatcher/SegmentMatcher.h"
#include "ui/HeadlessUi.h"

#include <memory>
#include <utility>

namespace zeltapj::bench {

struct SegmentRoadWorld {
  static constexpr const char16_t* kAddinPath = u"/opt/zeltapj/Templates/ZeltaJ.ppa";

  SegmentRoadWorld() {
    editor::WindowSetup setup;
    setup.createSegmentMatcher = [this] { return automation::ObjectPtr(matcher.createControl()); };
    seat = bridge::serveInProcess(runtime, component, ui.desktop, std::move(setup));
    lexaro.start(runtime);
    lexaro.openMemory(u"C:\\TM\\bench.tm");
    powerPoint.start(runtime);
    fakes.fileSystem->addFile(kAddinPath);
    powerPoint.placeAddinFile(kAddinPath, addin.project());
    powerPoint.installAddin(kAddinPath);
    // The most recent registration is the one GetObject finds.
    (void)runtime.running().registerActive(
        peers::lexaro::Lexaro::kProgId, ChargedObject::wrap(lexaro.application(), ledger, Account::Lexaro));
    (void)runtime.running().registerActive(
        u"PowerPoint.Application",
        ChargedObject::wrap(runtime.getObject(u"PowerPoint.Application"), ledger, Account::Host));
  }

  peers::addin::zeltaj::AddinServices services() {
    peers::addin::zeltaj::AddinServices s;
    s.runtime = &addinRuntime;
    s.activePresentation = [this] { return powerPoint.activePresentation(); };
    s.settings = fakes.settings;
    s.textFiles = fakes.textFiles;
    s.codePages = fakes.codePages;
    s.messageBoxes = ui.messageBoxes;
    s.help = help;
    s.fileSystem = fakes.fileSystem;
    return s;
  }

  TimeLedger ledger;
  automation::InProcessRuntime runtime;
  ChargingRuntime addinRuntime{runtime, ledger};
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
  peers::addin::zeltaj::ZeltaJAddin addin{services()};
};

}  // namespace zeltapj::bench
