// Tests of message box styles and of the scripted, recording message boxes.
#include <gtest/gtest.h>

#include "automation/Error.h"
#include "ui/HeadlessMessageBoxes.h"

namespace zeltapj::ui {
namespace {

using automation::BStr;
using R = MsgBoxResult;

TEST(MsgBoxStyle, TakesVbStyleValuesApart) {
  struct Case {
    std::int32_t vb;
    MsgBoxStyle style;
  };
  // A value is a sum of button, icon, default button and flags. In 3 + 64 + 512 the 512 picks
  // button 3, since steps of 256 count up from button 1. Flags without a field of their own stay
  // as raw bits in the last member.
  const Case cases[] = {
      {0, {}},
      {4 + 32, {MsgBoxButtons::vbYesNo, MsgBoxIcon::vbQuestion, 1, false, 0}},
      {5 + 48 + 65536, {MsgBoxButtons::vbRetryCancel, MsgBoxIcon::vbExclamation, 1, true, 0}},
      {3 + 64 + 512, {MsgBoxButtons::vbYesNoCancel, MsgBoxIcon::vbInformation, 3, false, 0}},
      {1 + 16 + 768 + 4096 + 16384, {MsgBoxButtons::vbOKCancel, MsgBoxIcon::vbCritical, 4, false, 4096 + 16384}},
      {2 + 524288 + 1048576, {MsgBoxButtons::vbAbortRetryIgnore, MsgBoxIcon::None, 1, false, 524288 + 1048576}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MsgBoxStyle::fromVb(c.vb), c.style) << c.vb;
    // Converting back must give the same number, which is why the raw bits have to be kept.
    EXPECT_EQ(c.style.toVb(), c.vb);
  }
}

TEST(MsgBoxStyle, ValuesWithoutMeaningAreInvalid) {
  // 6 and 15 exceed the highest button value, 5, and 80 and 128 exceed the highest icon value, 64.
  // The next three are single bits that are refused, unlike 4096 or 16384 above, and -1 has every
  // bit set.
  for (const std::int32_t vb : {6, 15, 80, 128, 1024, 8192, 131072, -1}) {
    try {
      (void)MsgBoxStyle::fromVb(vb);
      ADD_FAILURE() << vb << " was accepted";
    } catch (const automation::Error& e) {
      EXPECT_EQ(e.number(), automation::errc::InvalidProcedureCall) << vb;
    }
  }
}

TEST(HeadlessMessageBoxes, RecordsEachBoxAndAnswersInOrder) {
  HeadlessMessageBoxes boxes;
  // Answers are queued in advance and used up one per box, in this order.
  boxes.answer(R::vbOK);
  boxes.answer(R::vbNo);
  boxes.answer(R::vbRetry);

  EXPECT_EQ(boxes.show(u"Internal Error  9"), R::vbOK);
  EXPECT_EQ(boxes.show(u"Would you like to save the current segment before exiting?", 3 + 32,
                       BStr(u"Save Segment")),
            R::vbNo);
  EXPECT_EQ(boxes.show(u"Please Open Lexaro",
                       MsgBoxStyle{MsgBoxButtons::vbRetryCancel, MsgBoxIcon::vbExclamation, 1, true, 0}, BStr()),
            R::vbRetry);
  // Three answers for three boxes, so nothing may be left over.
  EXPECT_EQ(boxes.pendingAnswers(), 0u);

  ASSERT_EQ(boxes.shown().size(), 3u);
  const MessageBox& first = boxes.shown()[0].box;
  EXPECT_EQ(first.prompt, u"Internal Error  9");
  // No title was given, and that is recorded as such; the default appears just through
  // shownTitle().
  EXPECT_EQ(first.title, std::nullopt);
  EXPECT_EQ(first.shownTitle(), u"ZeltaPj");
  EXPECT_EQ(first.style, MsgBoxStyle{});

  const MessageBox& second = boxes.shown()[1].box;
  EXPECT_EQ(second.title, BStr(u"Save Segment"));
  // The plain number 3 + 32 has been taken apart into a style before being recorded.
  EXPECT_EQ(second.style.buttons, MsgBoxButtons::vbYesNoCancel);
  EXPECT_EQ(second.style.icon, MsgBoxIcon::vbQuestion);
  EXPECT_EQ(boxes.shown()[1].answer, R::vbNo);

  // An empty title given is a title, not the default.
  EXPECT_EQ(boxes.last().title, BStr());
  EXPECT_EQ(boxes.last().shownTitle(), BStr());
  EXPECT_TRUE(boxes.last().style.setForeground);
}

TEST(HeadlessMessageBoxes, BoxWithoutAnswerFailsInsteadOfWaiting) {
  HeadlessMessageBoxes boxes;
  try {
    (void)boxes.show(u"End of translation sequence", 0, BStr(u"KORVAL Zelta J"));
    FAIL() << "an unanswered box must not return";
  } catch (const UnansweredMessageBox& e) {
    // The message carries the prompt, so a failing test shows which box lacked an answer.
    EXPECT_NE(std::string(e.what()).find("End of translation sequence"), std::string::npos);
  }
  ASSERT_EQ(boxes.shown().size(), 1u);  // still recorded, so the test can say which box it was
  // The box is recorded before an answer is looked for, so the entry exists with its answer empty.
  EXPECT_EQ(boxes.shown()[0].answer, std::nullopt);
}

TEST(HeadlessMessageBoxes, AnswerMustBeOneOfTheButtons) {
  // Pairs a button set with an answer that none of its buttons can give.
  const std::pair<MsgBoxButtons, R> impossible[] = {{MsgBoxButtons::vbOKOnly, R::vbYes},
                                                     {MsgBoxButtons::vbYesNo, R::vbCancel},
                                                     {MsgBoxButtons::vbRetryCancel, R::vbOK},
                                                     {MsgBoxButtons::vbAbortRetryIgnore, R::vbCancel}};
  for (const auto& [buttons, answer] : impossible) {
    HeadlessMessageBoxes boxes;
    boxes.answer(answer);
    EXPECT_THROW((void)boxes.show(u"q", MsgBoxStyle{buttons}), ImpossibleMessageBoxAnswer);
    // The wrong answer is used up all the same and does not stay behind for a later box.
    EXPECT_EQ(boxes.pendingAnswers(), 0u);
  }
  for (const auto buttons : {MsgBoxButtons::vbOKOnly, MsgBoxButtons::vbOKCancel, MsgBoxButtons::vbAbortRetryIgnore,
                             MsgBoxButtons::vbYesNoCancel, MsgBoxButtons::vbYesNo, MsgBoxButtons::vbRetryCancel}) {
    for (const R answer : answersOf(buttons)) {
      // A new object for each answer, so no queue or record carries over.
      HeadlessMessageBoxes boxes;
      boxes.answer(answer);
      EXPECT_EQ(boxes.show(u"q", MsgBoxStyle{buttons}), answer);
    }
  }
  EXPECT_EQ(answersOf(MsgBoxButtons::vbYesNoCancel), (std::vector<R>{R::vbYes, R::vbNo, R::vbCancel}));
}

TEST(HeadlessMessageBoxes, InvalidStyleRaisesBeforeAnyBoxIsShown) {
  HeadlessMessageBoxes boxes;
  boxes.answer(R::vbOK);
  // 7 is not a valid button value. The style is checked first, so the box is not recorded and the
  // queued answer stays unused.
  EXPECT_THROW((void)boxes.show(u"q", 7), automation::Error);
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(boxes.pendingAnswers(), 1u);
  // With nothing shown there is no last box to return, so the call throws.
  EXPECT_THROW((void)boxes.last(), MessageBoxScriptError);
}

}  // namespace
}  // namespace zeltapj::ui
