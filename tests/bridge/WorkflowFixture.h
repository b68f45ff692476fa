// WorkflowFixture: the segment workflow as the translator runs it — the real editor window with
// every command bound, Lexaro with a memory, PowerPoint with a scripted add-in whose macros
// walk a deck of segments through the add-in's own bridge object, by name and re-entrantly.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "addin/ScriptedAddin.h"
#include "automation/Conversions.h"
#include "automation/InProcessRuntime.h"
#include "automation/Object.h"
#include "bridge/WindowCommandsOfBridge.h"
#include "bridge/clsInCommunicate.h"
#include "core/Component.h"
#include "editor/EditorWindowSeat.h"
#include "lexaro/Lexaro.h"
#include "platform/fakes/FakeServices.h"
#include "powerpoint/PowerPoint.h"
#include "segmatcher/SegmentMatcher.h"
#include "ui/HeadlessUi.h"

namespace zeltapj::bridge::testing {

// "Paper jam in tray N": the memory holds the trays' translations.
inline automation::BStr trayRtf(int tray) {
  return u"{\\rtf1\\ansi Paper jam in tray " + automation::fromUtf8(std::to_string(tray)) + u"}";
}
inline automation::BStr trayTranslation(int tray) {
  return u"Bourrage papier dans le bac " + automation::fromUtf8(std::to_string(tray));
}

class WorkflowTest : public ::testing::Test {
 protected:
  using ScriptedAddin = peers::addin::ScriptedAddin;
  static constexpr const char16_t* kAddinPath = u"/opt/zeltapj/Templates/ZeltaJ.ppa";

  WorkflowTest() {
    editor::WindowSetup setup;
    setup.createSegmentMatcher = [this] { return automation::ObjectPtr(matcher.createControl()); };
    fillWindowCommands(setup.commands, *component);
    seat = editor::installEditorWindow(ui.desktop, *component, std::move(setup));
    registerInCommunicate(runtime, component);
    lexaro.start(runtime);
    lexaro.openMemory(u"C:\\TM\\printer.tm");
    fakes.fileSystem->addFile(kAddinPath);
    powerPoint.placeAddinFile(kAddinPath, addin.project());
    powerPoint.start(runtime);
    powerPoint.installAddin(kAddinPath);

    addin.does(ScriptedAddin::kSaveSegment, [this](auto) {
      const automation::BStr target = automation::get(addinBridge, u"TargetText").string();
      calls.push_back("save " + std::to_string(at + 1) + ": " + automation::toUtf8(target));
      return automation::Variant(true);
    });
    addin.does(ScriptedAddin::kNextSegment, [this](auto) {
      calls.push_back("next");
      const bool more = at + 1 < deck.size();
      if (more) {
        ++at;
        handOver();
      } else if (setsEndOfSequence) {
        put(u"ErrorValue", automation::Variant(9));
      }
      if (onNext) onNext();
      return automation::Variant(more);
    });
  }

  // The add-in's start: its bridge object, the first segment, the window shown as ShowForm
  // shows it but modeless, so that a test drives it step by step and looks at it afterwards.
  void begin(std::vector<automation::BStr> segments) {
    deck = std::move(segments);
    at = 0;
    addinBridge = runtime.createObject(u"ZeltaPj.clsInCommunicate");
    ASSERT_EQ(automation::get(addinBridge, u"ErrorValue"), automation::Variant(0));
    handOver();
    window().show();
  }

  // A click on the TM toolbar's button, as the translator makes it.
  void click(automation::BStrView key) { window().ToolsLX().userClickButton(window().ToolsLX().button(key)); }

  void put(automation::BStrView name, automation::Variant value) {
    automation::put(addinBridge, name, automation::Variant::byRef(value));
  }

  [[nodiscard]] editor::frmPPWindow& window() { return seat->window(); }
  [[nodiscard]] richtext::ctrlRTFBox& source() { return window().SourceText(); }
  [[nodiscard]] richtext::ctrlRTFBox& target() { return window().TargetText(); }
  [[nodiscard]] automation::BStr targetText() { return automation::get(addinBridge, u"TargetText").string(); }
  [[nodiscard]] automation::BStr sourceText() {
    automation::BStr text = automation::get(addinBridge, u"SourceText").string();
    return text.substr(0, text.size() - 2);  // without the end mark
  }

  automation::InProcessRuntime runtime;
  platform::fakes::FakeServices fakes;
  ui::HeadlessUi ui{fakes.clock, fakes.keyboard};
  std::shared_ptr<core::Component> component =
      std::make_shared<core::Component>(runtime, fakes.services(), ui.messageBoxes);
  peers::lexaro::Lexaro lexaro;
  peers::powerpoint::PowerPoint powerPoint{fakes.fileSystem, fakes.clipboard};
  peers::segmatcher::SegmentMatcher matcher;
  ScriptedAddin addin;
  std::shared_ptr<editor::EditorWindowSeat> seat;

  // The add-in's side: its bridge object, the deck, where it stands, and what its macros saw.
  automation::ObjectPtr addinBridge;
  std::vector<automation::BStr> deck;
  std::size_t at = 0;
  bool setsEndOfSequence = true;
  std::vector<std::string> calls;
  // Runs at the end of every run of the next-segment macro, after any hand-over.
  std::function<void()> onNext;

 private:
  // Source first, which starts the lookup; then an empty target.
  void handOver() {
    put(u"SourceRTF", automation::Variant(deck[at]));
    put(u"TargetRTF", automation::Variant(automation::BStr()));
  }
};

}  // namespace zeltapj::bridge::testing
