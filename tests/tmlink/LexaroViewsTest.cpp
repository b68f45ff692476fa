// The typed views of Lexaro's objects: the translation-unit interface check, calls by member
// number, Null as false, and by-reference concordance text.
#include "automation/Conversions.h"
#include "automation/Error.h"
#include "automation/Object.h"
#include "automation/InProcessRuntime.h"
#include "lexaro/Lexaro.h"
#include "lexaro/PlainText.h"
#include "tmlink/LXApplication.h"
#include "tmlink/LXMemory.h"
#include "tmlink/LXTermList.h"
#include "tmlink/LXTranslationUnit.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

namespace zeltapj::tmlink {
namespace {

using zeltapj::testing::errorNumberOf;

// The views are thin wrappers that call Lexaro's objects, so each test makes a call through a view
// and checks either the returned value or the state of the Lexaro behind it. The runtime is
// declared before Lexaro and therefore outlives it.
class LexaroViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lexaro.start(runtime);
    lexaro.openMemory(u"views.tm");
    // The two units differ only in the last digit, so a search for one finds it exactly and the
    // other as a weaker match. Both contain the term added below.
    lexaro.addUnit(u"Paper jam in tray 2", u"Papierstau in Fach 2");
    lexaro.addUnit(u"Paper jam in tray 3", u"Papierstau in Fach 3");
    lexaro.addTerm(u"tray", u"Fach");
  }
  automation::InProcessRuntime runtime;
  peers::lexaro::Lexaro lexaro;
};

TEST_F(LexaroViewsTest, OnlyATranslationUnitOffersItsInterface) {
  const LXApplication app = LXApplication::running(runtime);
  const LXMemory memory(app.TranslationMemory());
  // The check hands back the very object it was given; it makes no new one.
  EXPECT_EQ(LXTranslationUnit::offeredBy(memory.TranslationUnit()), memory.TranslationUnit());
  // A wrong object and a missing one raise different errors: the memory gives a type mismatch, a
  // null pointer gives object not set.
  EXPECT_EQ(errorNumberOf([&] { (void)LXTranslationUnit::offeredBy(memory.object()); }),
            automation::errc::TypeMismatch);
  EXPECT_EQ(errorNumberOf([&] { (void)LXTranslationUnit::offeredBy(nullptr); }),
            automation::errc::ObjectNotSet);
}

TEST_F(LexaroViewsTest, UnitAndTermListWorkByMemberNumber) {
  const LXApplication app = LXApplication::running(runtime);
  const LXMemory memory(app.TranslationMemory());
  memory.Search(u"{\\rtf1 Paper jam in tray 2}");
  const LXTranslationUnit unit(memory.TranslationUnit());
  EXPECT_EQ(memory.HitCount(), 2);
  EXPECT_EQ(unit.MatchScore(), 100);
  EXPECT_EQ(peers::lexaro::readSegment(unit.TranslationRTF()).text, u"Papierstau in Fach 2");
  // Two hits: the search stands on the exact one, the first step reaches the weaker one, and the
  // second step returns false.
  EXPECT_TRUE(unit.NextMatch());
  EXPECT_LT(unit.MatchScore(), 100);
  EXPECT_FALSE(unit.NextMatch());
  // Back to the exact match, so that PutTranslation below changes the first unit and not the
  // second.
  EXPECT_TRUE(unit.PreviousMatch());
  EXPECT_EQ(unit.PlaceableCount(), 1);
  EXPECT_NE(unit.PlaceableRTF(0).find(u"{\\stylesheet"), automation::BStr::npos);
  EXPECT_EQ(unit.TermCount(), 1);
  EXPECT_EQ(LXTermList(unit.TermList()).TermText(), u"Fach");
  EXPECT_TRUE(unit.CanAddTranslation());
  unit.PutTranslation(u"Papierstau im Fach 2");
  unit.AddTranslation(u"Stau im Fach 2");
  EXPECT_EQ(lexaro.units()[0].translationRtf, u"Papierstau im Fach 2");
  // PutTranslation overwrote a unit in place and AddTranslation appended one: 2 + 1 = 3.
  EXPECT_EQ(lexaro.units().size(), 3u);
}

TEST_F(LexaroViewsTest, ApplicationAndMemoryMembers) {
  const LXApplication app = LXApplication::running(runtime);
  // CopySource may hold Null, which the view must turn into false rather than raise an error.
  lexaro.setCopySource(automation::Variant::null());
  EXPECT_FALSE(app.CopySource());
  lexaro.setCopySource(automation::Variant(true));
  EXPECT_TRUE(app.CopySource());
  app.setEnableInteraction(false);
  EXPECT_FALSE(app.EnableInteraction());
  app.Clear();
  EXPECT_EQ(lexaro.knobs().calls(u"Clear"), 1);

  const LXMemory memory(app.TranslationMemory());
  EXPECT_EQ(memory.FileName(), u"views.tm");
  memory.Concordance(u"paper jam");
  EXPECT_EQ(lexaro.concordances(), std::vector<automation::BStr>{u"paper jam"});

  // Without an object each view raises 91, as a call on Nothing does.
  EXPECT_EQ(errorNumberOf([] { LXApplication(nullptr).Clear(); }), automation::errc::ObjectNotSet);
  EXPECT_EQ(errorNumberOf([] { (void)LXTermList(nullptr).TermText(); }), automation::errc::ObjectNotSet);
}

}  // namespace
}  // namespace zeltapj::tmlink
