// An unattended session never guesses: boxes that ask are refused, and a Translate to Fuzzy
// that cannot move on is stopped instead of pressed for ever.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "FuzzyDriver.h"
#include "ProgramFixture.h"
#include "Session.h"
#include "UnattendedMessageBoxes.h"
#include "automation/Object.h"

namespace zeltapj::apps::testing {
namespace {

TEST(UnattendedMessageBoxes, AcknowledgesInformationAndRefusesQuestions) {
  UnattendedMessageBoxes boxes;
  EXPECT_EQ(boxes.show(u"End of translation sequence", ui::MsgBoxStyle{}, u"KORVAL Zelta J"), ui::MsgBoxResult::vbOK);
  try {
    (void)boxes.show(u"Save changes?\rThe segment was edited.", ui::MsgBoxStyle{ui::MsgBoxButtons::vbYesNo}, u"Save Segment");
    ADD_FAILURE() << "a question was answered";
  } catch (const UnansweredQuestion& e) {
    EXPECT_EQ(std::string(e.what()),
              "the session asked \"Save Segment: Save changes? The segment was edited.\", which an unattended run does "
              "not answer");
  }
}

class UnattendedRun : public ProgramFixture {};

TEST_F(UnattendedRun, ATranslateToFuzzyThatStaysOnItsSegmentStopsTheDriver) {
  Session session({componentFolder(), temp.path() / "settings", nullptr, true});
  session.loadMemory(file("talk.tmx"));
  (void)session.openDeck(file("talk.pptx"));
  // The first segment's exact match taken out of the target again: Translate to Fuzzy has
  // nothing to store and stays where it is.
  session.script().run([&] { session.editorWindow().TargetText().setTextRTF(u"{\\rtf1\\ansi }"); });
  queueFuzzyDriver(session);
  const automation::ObjectPtr application = session.createApplication();
  EXPECT_THROW((void)automation::call(application, u"OpenGetPresentation"), DriverStuck);
  EXPECT_EQ(session.lexaro().searches().size(), 1u) << "still on the first segment";
}

}  // namespace
}  // namespace zeltapj::apps::testing
