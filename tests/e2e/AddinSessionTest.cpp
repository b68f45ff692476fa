// The road of a session as far as the component goes today: the add-in creates the bridge by
// its ProgID, reads the error value, calls ShowForm and releases the bridge, with PowerPoint
// and Lexaro stand-ins running or not, the log on, and the TM guard asking for Lexaro.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../bridge/BridgeFixture.h"
#include "tmlink/clsLXRCommunicate.h"

namespace zeltapj::bridge::testing {
namespace {

using automation::Variant;

class AddinSession : public BridgeFixture {};

TEST_F(AddinSession, TheAddinLearnsEachMissingPartFromErrorValueThenWorksOnceAllRun) {
  enableLog();
  std::vector<std::int32_t> seen;
  std::vector<std::string> logs;
  auto session = [&] {
    automation::ObjectPtr bridge = createBridge();
    seen.push_back(automation::cLng(automation::get(bridge, u"ErrorValue")));
    if (seen.back() != 0) boxes->answer(ui::MsgBoxResult::vbOK);
    EXPECT_EQ(automation::call(bridge, u"ShowForm"), Variant(0));
    logs.push_back(logContents());
  };
  session();                              // nothing runs
  lexaro.start(runtime);
  session();                              // Lexaro without a memory
  lexaro.openMemory(u"project.tm");
  session();                              // no PowerPoint
  powerPoint.start(runtime);
  session();                              // everything runs

  EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 2, 4, 0}));
  ASSERT_EQ(boxes->shown().size(), 3u);
  EXPECT_EQ(boxes->shown()[0].box.prompt, u"Internal Error  1");
  EXPECT_EQ(boxes->shown()[1].box.prompt, u"Internal Error  2");
  EXPECT_EQ(boxes->shown()[2].box.prompt, u"Internal Error  4");
  // Every release unloads the window (a no-op while it is not loaded); only the complete
  // session loads it at creation and shows it.
  EXPECT_EQ(editor->calls, (std::vector<std::string>{"unload", "unload", "unload", "load", "showModal", "unload",
                                                     "unload"}));
  for (const std::string& log : logs) EXPECT_EQ(log, "") << "each creation empties the log; no member wrote to it";
  EXPECT_EQ(component->errorValue(), 0);
  EXPECT_EQ(lexaro.enableInteractionHistory().back(), true);
}

TEST_F(AddinSession, TheGuardAsksForLexaroThenForAMemoryInThatOrder) {
  startEverything();
  const automation::ObjectPtr bridge = createBridge();
  lexaro.quit();
  // Retry with Lexaro still closed, then start it without a memory and retry; the memory dialog
  // follows; open a memory and retry.
  boxes->answer(ui::MsgBoxResult::vbRetry);
  boxes->then([&] {
    lexaro.start(runtime);
    return ui::MsgBoxResult::vbRetry;
  });
  boxes->then([&] {
    lexaro.openMemory(u"project.tm");
    return ui::MsgBoxResult::vbRetry;
  });
  // This session has no editor window to search from: the searches after reconnecting are
  // counted instead.
  int searches = 0;
  component->tmLink->setSearch([&] { ++searches; });
  EXPECT_TRUE(component->tmLink->EnsureLXRReady());
  EXPECT_EQ(searches, 2) << "after finding Lexaro and after finding its memory";
  ASSERT_EQ(boxes->shown().size(), 3u);
  EXPECT_EQ(boxes->shown()[0].box.title, u"Please Open Lexaro");
  EXPECT_EQ(boxes->shown()[1].box.title, u"Please Open Lexaro");
  EXPECT_EQ(boxes->shown()[2].box.title, u"Please Open TM");
  EXPECT_EQ(boxes->shown()[2].box.prompt,
            u"No Memory open in KORVAL Lexaro.\rCannot continue until a Translation Memory is open.");
  EXPECT_EQ(component->errorValue(), 0);
  EXPECT_EQ(component->connection.LXApp, lexaro.application()) << "reconnected";
}

}  // namespace
}  // namespace zeltapj::bridge::testing
