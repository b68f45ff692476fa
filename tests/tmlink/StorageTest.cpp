// Storing the target box: as the segment's translation, as a further translation, an empty
// target, a memory that may not be written, and Lexaro failing otherwise.
#include <gtest/gtest.h>

#include "WindowLinkFixture.h"
#include "core/TextUtils.h"
#include "lexaro/LexaroErrors.h"
#include "ui/HeadlessMessageBoxes.h"

namespace zeltapj::tmlink::testing {
namespace {

using automation::BStr;

// Stores the target box through SetTranslation or AddAsNewTranslation and reads lexaro.units()
// back to see what arrived. The fixture adds one unit and searches for its text before each test,
// so unit 0 is the earlier translation: one unit afterwards means it was replaced or left alone,
// two mean another was added. Refusals are followed through the return value, the beeps, the
// message boxes and the component's error value. A scripted answer that no box uses up fails the
// test when the base fixture is destroyed.
class StorageTest : public WindowLinkTest {
 protected:
  StorageTest() {
    lexaro.addUnit(u"{\\rtf1\\ansi Paper jam}", u"{\\rtf1\\ansi Bourrage}");
    searchFor(u"{\\rtf1\\ansi Paper jam\\par}");
  }
  void typeTarget(automation::BStrView rtf) { target().setTextRTF(rtf); }
  [[nodiscard]] int beeps() const { return fakes.beeper->count(); }
};

TEST_F(StorageTest, SetTranslationReplacesTheSegmentsTranslationWithTheTargetWithoutParagraphWords) {
  typeTarget(u"{\\rtf1\\ansi Bourrage \\b papier\\par suite}");
  EXPECT_TRUE(link().SetTranslation());
  ASSERT_EQ(lexaro.units().size(), 1u);
  const BStr& stored = lexaro.units()[0].translationRtf;
  // The expected text is built from what the box gives back, not from the string typed in, because
  // the box's own RTF is what gets sent.
  EXPECT_EQ(stored, core::RemoveAll(target().TextRTF(), u"\\par", true));
  EXPECT_EQ(stored.find(u"\\par"), BStr::npos);
  EXPECT_NE(stored.find(u"papier"), BStr::npos);
  EXPECT_EQ(component->errorValue(), 0);
  EXPECT_EQ(beeps(), 0);
}

TEST_F(StorageTest, SetTranslationLogsWhatItSendsAndNothingForAnEmptyTarget) {
  fakes.settings->preset(u"PPWindow", u"Log", u"Log", u"True");
  component->log().open();
  // A missing file reads as "<no file>", so the empty string expected below means that the log
  // exists and nothing was written to it.
  const auto logged = [this] { return fakes.textFiles->contents(u"/opt/zeltapj/LogFile.txt").value_or("<no file>"); };
  typeTarget(u"{\\rtf1\\ansi }");
  EXPECT_FALSE(link().SetTranslation());
  EXPECT_EQ(logged(), "");
  typeTarget(u"{\\rtf1\\ansi Bourrage\\par suite}");
  EXPECT_TRUE(link().SetTranslation());
  ASSERT_EQ(lexaro.units().size(), 1u);
  // The whole file is compared, which also shows that the refused call before left no trace.
  EXPECT_EQ(logged(), "\r\nSetting Translation : \r\n" + automation::toUtf8(lexaro.units()[0].translationRtf) + "\r\n\r\n");
  component->log().close();
}

TEST_F(StorageTest, AddAsNewTranslationKeepsTheEarlierOne) {
  EXPECT_TRUE(link().CanAddAsNewTranslation());
  typeTarget(u"{\\rtf1\\ansi Papier coinc\\'e9}");
  EXPECT_TRUE(link().AddAsNewTranslation());
  ASSERT_EQ(lexaro.units().size(), 2u);
  EXPECT_EQ(lexaro.units()[0].translationRtf, u"{\\rtf1\\ansi Bourrage}");
  EXPECT_EQ(lexaro.units()[1].translationRtf, core::RemoveAll(target().TextRTF(), u"\\par", true));
}

TEST_F(StorageTest, AnEmptyTargetBeepsAndSendsNothing) {
  typeTarget(u"{\\rtf1\\ansi }");
  // The end mark alone counts as one character, so a count of 1 is an empty box.
  ASSERT_EQ(target().Characters().Count(), 1);
  // Clears the counts from the fixture's set-up, so the zeros below speak for these two calls
  // alone.
  lexaro.knobs().resetCalls();
  EXPECT_FALSE(link().SetTranslation());
  EXPECT_FALSE(link().AddAsNewTranslation());
  // One beep for each refused call.
  EXPECT_EQ(beeps(), 2);
  EXPECT_EQ(lexaro.knobs().calls(u"PutTranslation"), 0);
  EXPECT_EQ(lexaro.knobs().calls(u"AddTranslation"), 0);
  EXPECT_EQ(lexaro.units()[0].translationRtf, u"{\\rtf1\\ansi Bourrage}");
}

TEST_F(StorageTest, AWriteProtectedMemoryIsReportedOnceTheWindowHiddenAndTheErrorValueSet) {
  lexaro.setWriteProtected(true);
  typeTarget(u"{\\rtf1\\ansi Bourrage papier}");
  // The answer has to be queued first, since the box comes up and is answered inside
  // SetTranslation.
  ui.messageBoxes->answer(ui::MsgBoxResult::vbOK);
  EXPECT_FALSE(link().SetTranslation());
  ASSERT_EQ(ui.messageBoxes->shown().size(), 1u);
  const ui::MessageBox& box = ui.messageBoxes->shown()[0].box;
  EXPECT_EQ(box.prompt, u"No Write Permission\rUnable to Continue");
  EXPECT_EQ(box.title, u"No Write Permission");
  EXPECT_EQ(box.style, (ui::MsgBoxStyle{ui::MsgBoxButtons::vbOKOnly, ui::MsgBoxIcon::vbExclamation}));
  EXPECT_EQ(component->errorValue(), 3);
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(lexaro.units()[0].translationRtf, u"{\\rtf1\\ansi Bourrage}");

  // Adding into the same memory is refused quietly: Lexaro says beforehand that it cannot.
  EXPECT_FALSE(link().CanAddAsNewTranslation());
  EXPECT_FALSE(link().AddAsNewTranslation());
  // Still the one box from SetTranslation: the list keeps growing over the test, so a second
  // message would make it 2.
  EXPECT_EQ(ui.messageBoxes->shown().size(), 1u);
}

TEST_F(StorageTest, OtherLexaroFailuresWhileStoringGiveFalseWithoutAMessage) {
  typeTarget(u"{\\rtf1\\ansi Bourrage papier}");
  // Storing fails here with a code other than the write protection one, the case that brings up a
  // message in the test above. Adding gets exactly that code and still has to stay quiet.
  lexaro.knobs().failWith(u"PutTranslation", automation::errc::ObjectErrorBase + 77);
  lexaro.knobs().failWith(u"AddTranslation", peers::lexaro::errors::kWriteProtected);
  EXPECT_FALSE(link().SetTranslation());
  EXPECT_FALSE(link().AddAsNewTranslation()) << "adding reports no refusal, not even 50001";
  EXPECT_TRUE(ui.messageBoxes->shown().empty());
  EXPECT_EQ(component->errorValue(), 0);
  EXPECT_TRUE(window().isVisible());
}

// Uses no fixture: Lexaro is never started and no memory is opened, so the link has nothing to
// ask.
TEST(StorageWithoutConnection, CanAddAsNewTranslationIsFalseWithoutAskingAnything) {
  automation::InProcessRuntime runtime;
  platform::fakes::FakeServices fakes;
  auto boxes = std::make_shared<ui::HeadlessMessageBoxes>();
  core::Component component(runtime, fakes.services(), boxes);
  // Declared after the component it works on, so it is destroyed before it.
  clsLXRCommunicate link(component);
  EXPECT_FALSE(link.CanAddAsNewTranslation());
  EXPECT_FALSE(link.AddAsNewTranslation());
  EXPECT_TRUE(boxes->shown().empty());
  EXPECT_EQ(component.errorValue(), 0);
}

}  // namespace
}  // namespace zeltapj::tmlink::testing
