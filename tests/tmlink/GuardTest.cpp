// The guard EnsureLXRReady: the fast path, both Retry/Cancel dialogs with their texts, Retry
// after the user fixed the cause, Cancel of each, and the order of dialogs when the search run
// after reconnecting guards again.
#include "LinkFixture.h"
#include "automation/Conversions.h"
#include "automation/Object.h"
#include "tmlink/ClientNumber.h"
#include "typelib/ZLTError.h"

#include <gtest/gtest.h>

namespace zeltapj::tmlink::testing {
namespace {

using ui::MsgBoxResult;

class GuardTest : public LinkFixture {
 protected:
  void SetUp() override {
    link = std::make_shared<clsLXRCommunicate>(component);
    link->setSearch([this] { ++searches; });
  }
  // The user starts Lexaro (and opens a memory if asked) before pressing Retry.
  std::function<MsgBoxResult()> startsLexaro(bool withMemory) {
    return [this, withMemory] {
      lexaro.start(runtime);
      if (withMemory) lexaro.openMemory(u"C:\\TM\\late.tm");
      return MsgBoxResult::vbRetry;
    };
  }
  std::function<MsgBoxResult()> opensMemory() {
    return [this] {
      lexaro.openMemory(u"C:\\TM\\late.tm");
      return MsgBoxResult::vbRetry;
    };
  }
  [[nodiscard]] std::vector<automation::BStr> titlesShown() const {
    std::vector<automation::BStr> titles;
    for (const auto& [box, answer] : user->shown()) titles.push_back(box.shownTitle());
    return titles;
  }

  std::shared_ptr<clsLXRCommunicate> link;
  int searches = 0;
};

TEST_F(GuardTest, ReadyLexaroPassesAtOnceWithoutRefreshingTheConnection) {
  startLexaroWithMemory();
  link = clsLXRCommunicate::create(component);
  link->setSearch([this] { ++searches; });
  const automation::ObjectPtr stored = component.connection.TranslationMemory;
  lexaro.openMemory(u"C:\\TM\\other.tm");  // the stored memory object is now stale

  EXPECT_TRUE(link->EnsureLXRReady());
  EXPECT_EQ(component.connection.TranslationMemory, stored);
  EXPECT_EQ(lexaro.registeredClients().size(), 1u);
  EXPECT_EQ(searches, 0);
  EXPECT_TRUE(user->shown().empty());
  EXPECT_EQ(window->count("hide"), 0);
}

TEST_F(GuardTest, LexaroClosedAsksUntilCancelledThenReportsNoLexaro) {
  user->answer(MsgBoxResult::vbRetry);
  user->answer(MsgBoxResult::vbRetry);
  user->answer(MsgBoxResult::vbCancel);
  EXPECT_FALSE(link->EnsureLXRReady());

  ASSERT_EQ(user->shown().size(), 3u);
  for (const auto& [box, answer] : user->shown()) {
    EXPECT_EQ(box.prompt, u"Could not find KORVAL Lexaro.\rCannot continue until Lexaro is open.");
    EXPECT_EQ(box.title, std::optional<automation::BStr>(u"Please Open Lexaro"));
    EXPECT_EQ(box.style, retryCancelWarning());
  }
  EXPECT_EQ(component.errorValue(), typelib::ZLT_Err_NoLexaro);
  EXPECT_EQ(window->count("hide"), 1);
  EXPECT_EQ(searches, 0);
}

TEST_F(GuardTest, NoMemoryAsksForATranslationMemoryAndCancelReportsNoMemory) {
  lexaro.start(runtime);
  user->answer(MsgBoxResult::vbCancel);
  EXPECT_FALSE(link->EnsureLXRReady());

  ASSERT_EQ(user->shown().size(), 1u);
  const ui::MessageBox& box = user->shown()[0].box;
  EXPECT_EQ(box.prompt,
            u"No Memory open in KORVAL Lexaro.\rCannot continue until a Translation Memory is open.");
  EXPECT_EQ(box.title, std::optional<automation::BStr>(u"Please Open TM"));
  EXPECT_EQ(box.style, retryCancelWarning());
  EXPECT_EQ(component.errorValue(), typelib::ZLT_Err_NoMemoryOpen);
  EXPECT_EQ(window->count("hide"), 1);
  EXPECT_EQ(searches, 0);
  EXPECT_EQ(lexaro.knobs().calls(u"RegisterClient"), 0);
}

TEST_F(GuardTest, RetryAfterOpeningAMemoryReconnectsAndSearchesOnce) {
  lexaro.start(runtime);
  user->then(opensMemory());
  EXPECT_TRUE(link->EnsureLXRReady());
  EXPECT_EQ(user->shown().size(), 1u);
  EXPECT_EQ(lexaro.registeredClients().size(), 1u);
  EXPECT_EQ(pausedMs(), 1000u);
  EXPECT_EQ(searches, 1);
  EXPECT_EQ(component.connection.TranslationMemory,
            automation::cObj(automation::get(lexaro.application(), u"TranslationMemory")));
  EXPECT_TRUE(component.connection.TermList);
  EXPECT_EQ(component.errorValue(), typelib::ZLT_Err_OK);
  EXPECT_EQ(window->count("hide"), 0);
}

TEST_F(GuardTest, RetryAfterStartingLexaroWithAMemoryReconnectsAndSearches) {
  user->then(startsLexaro(true));
  EXPECT_TRUE(link->EnsureLXRReady());
  EXPECT_EQ(titlesShown(), std::vector<automation::BStr>{u"Please Open Lexaro"});
  // Finding Lexaro connects and searches; finding its memory then does both once more.
  EXPECT_EQ(lexaro.registeredClients(), (std::vector<std::int32_t>{ClientNumber, ClientNumber}));
  EXPECT_EQ(pausedMs(), 2000u);
  EXPECT_EQ(searches, 2);
  EXPECT_EQ(component.connection.LXApp, lexaro.application());
  EXPECT_TRUE(component.connection.TermList);
  EXPECT_EQ(component.errorValue(), typelib::ZLT_Err_OK);
  EXPECT_EQ(window->count("hide"), 0);
  // The guard reconnects; it does not take interaction away from Lexaro as creation does.
  EXPECT_TRUE(lexaro.enableInteractionHistory().empty());
}

TEST_F(GuardTest, LexaroStartedWithoutMemoryLeadsToTheMemoryDialog) {
  user->then(startsLexaro(false));
  user->answer(MsgBoxResult::vbCancel);
  EXPECT_FALSE(link->EnsureLXRReady());
  EXPECT_EQ(titlesShown(), (std::vector<automation::BStr>{u"Please Open Lexaro", u"Please Open TM"}));
  EXPECT_EQ(component.errorValue(), typelib::ZLT_Err_NoMemoryOpen);
  EXPECT_EQ(window->count("hide"), 1);
  // Reconnecting found the application but no memory: what could be read was taken.
  EXPECT_EQ(component.connection.LXApp, lexaro.application());
  EXPECT_FALSE(component.connection.TranslationMemory);
  EXPECT_EQ(searches, 1);
}

TEST_F(GuardTest, SearchGuardingAgainShowsTheNestedMemoryDialogFirst) {
  // The search run after reconnecting guards again, as the real one does.
  std::vector<bool> nestedResults;
  link->setSearch([this, &nestedResults] { nestedResults.push_back(link->EnsureLXRReady()); });
  user->then(startsLexaro(false));    // application dialog of the outer guard
  user->answer(MsgBoxResult::vbCancel);  // memory dialog of the nested guard
  user->then(opensMemory());            // memory dialog of the outer guard
  EXPECT_TRUE(link->EnsureLXRReady());

  EXPECT_EQ(titlesShown(), (std::vector<automation::BStr>{u"Please Open Lexaro", u"Please Open TM",
                                                          u"Please Open TM"}));
  // The nested cancel failed its search; the outer guard's search then found all in place.
  EXPECT_EQ(nestedResults, (std::vector<bool>{false, true}));
  EXPECT_EQ(window->count("hide"), 1);
  // The cancel left its error value, so reconnecting after it stops at the application
  // object and the memory is not taken until a caller resets the error value.
  EXPECT_EQ(component.errorValue(), typelib::ZLT_Err_NoMemoryOpen);
  EXPECT_EQ(component.connection.LXApp, lexaro.application());
  EXPECT_FALSE(component.connection.TranslationMemory);
  EXPECT_EQ(pausedMs(), 1000u);

  component.setErrorValue(typelib::ZLT_Err_OK);
  link->AssignLXRObjects();
  EXPECT_TRUE(component.connection.TermList);
}

TEST_F(GuardTest, ChecksTwiceBeforeTheFirstApplicationDialogAndOncePerRetry) {
  // Lexaro is closed: every check is a running-instance lookup that finds nothing.
  std::vector<std::uint64_t> lookupsAtDialogs;
  const auto noteLookups = [&](MsgBoxResult answer) {
    return [&, answer] {
      lookupsAtDialogs.push_back(runtime.running().lookupCount());
      return answer;
    };
  };
  user->then(noteLookups(MsgBoxResult::vbRetry));
  user->then(noteLookups(MsgBoxResult::vbCancel));
  const std::uint64_t before = runtime.running().lookupCount();
  EXPECT_FALSE(link->EnsureLXRReady());
  ASSERT_EQ(lookupsAtDialogs.size(), 2u);
  EXPECT_EQ(lookupsAtDialogs[0] - before, 2u) << "the first check, then the loop's own check";
  EXPECT_EQ(lookupsAtDialogs[1] - lookupsAtDialogs[0], 1u) << "one check per Retry";
  EXPECT_EQ(runtime.running().lookupCount(), lookupsAtDialogs[1]) << "nothing checked after Cancel";
}

TEST_F(GuardTest, ChecksTwiceBeforeTheFirstMemoryDialogAndOnceWhenReady) {
  lexaro.start(runtime);
  std::int32_t readsBeforeDialog = -1;
  user->then([&] {
    readsBeforeDialog = lexaro.knobs().calls(u"TranslationMemory");
    return MsgBoxResult::vbCancel;
  });
  EXPECT_FALSE(link->EnsureLXRReady());
  EXPECT_EQ(readsBeforeDialog, 2) << "the first check, then the loop's own check";

  lexaro.openMemory(u"C:\\TM\\project.tm");
  lexaro.knobs().resetCalls();
  EXPECT_TRUE(link->EnsureLXRReady());
  EXPECT_EQ(lexaro.knobs().calls(u"TranslationMemory"), 1) << "one check, nothing refreshed";
  EXPECT_EQ(lexaro.knobs().calls(u"FileName"), 1);
}

TEST_F(GuardTest, SurvivesTheReleaseOfItsLinkWhileADialogIsOpen) {
  component.tmLink = std::move(link);
  const std::weak_ptr<clsLXRCommunicate> watched = component.tmLink;
  clsLXRCommunicate* const raw = component.tmLink.get();
  // While the user looks at the dialog, the component lets go of its link (a bridge object
  // ends); the guard still runs to its end on the link it started with.
  user->then([&] {
    component.tmLink.reset();
    lexaro.start(runtime);
    lexaro.openMemory(u"C:\\TM\\late.tm");
    return MsgBoxResult::vbRetry;
  });
  EXPECT_TRUE(raw->EnsureLXRReady());
  EXPECT_EQ(searches, 2) << "reconnected and searched after the release";
  // Released once the guard returned: its end then disconnected what it had connected.
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(lexaro.knobs().calls(u"Clear"), 1);
  EXPECT_FALSE(component.connection.LXApp);
}

TEST_F(GuardTest, DialogsSpeakTheCatalogueLanguage) {
  component.catalogue().LoadMessages(3);
  user->answer(MsgBoxResult::vbCancel);
  EXPECT_FALSE(link->EnsureLXRReady());
  ASSERT_EQ(user->shown().size(), 1u);
  EXPECT_EQ(user->shown()[0].box.prompt, joined(21, 22));
  EXPECT_EQ(user->shown()[0].box.shownTitle(), component.Messages(23));
  EXPECT_NE(component.Messages(23), u"Please Open Lexaro");
}

TEST_F(GuardTest, CancelWithoutAnEditorWindowStillFails) {
  component.setEditorWindow(nullptr);
  lexaro.start(runtime);
  user->answer(MsgBoxResult::vbCancel);
  EXPECT_FALSE(link->EnsureLXRReady());
  EXPECT_EQ(component.errorValue(), typelib::ZLT_Err_NoMemoryOpen);
}

}  // namespace
}  // namespace zeltapj::tmlink::testing
