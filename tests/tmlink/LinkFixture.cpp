// LinkFixture: the scripted user and the fixture's setup.
#include "LinkFixture.h"

#include "automation/BStr.h"

#include <stdexcept>

namespace zeltapj::tmlink::testing {

// Loads message set 0, the texts the dialog tests expect, and gives the component the recording
// window, so hide calls can be counted.
LinkFixture::LinkFixture() : component(runtime, fakes.services(), user) {
  component.catalogue().LoadMessages(0);
  component.setEditorWindow(window);
}

// Runs before the members are destroyed, so the user can still be asked; a leftover answer means
// an expected dialog never appeared.
LinkFixture::~LinkFixture() {
  EXPECT_EQ(user->pendingAnswers(), 0u) << "scripted answers left unused";
}

void LinkFixture::startLexaroWithMemory(automation::BStrView fileName) {
  lexaro.start(runtime);
  lexaro.openMemory(automation::BStr(fileName));
}

ui::MsgBoxStyle LinkFixture::retryCancelWarning() {
  return ui::MsgBoxStyle{ui::MsgBoxButtons::vbRetryCancel, ui::MsgBoxIcon::vbExclamation};
}

automation::BStr LinkFixture::joined(int first, int second) const {
  return component.Messages(first) + u"\r" + component.Messages(second);
}

}  // namespace zeltapj::tmlink::testing
