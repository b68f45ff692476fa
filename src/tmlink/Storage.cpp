// clsLXRCommunicate, storage: the target stored as the segment's translation or added as a
// further one, with the message for a memory that may not be written.
#include "tmlink/clsLXRCommunicate.h"

#include "core/Component.h"
#include "core/IgnoreErrors.h"
#include "core/TextUtils.h"
#include "editor/EditorWindowSeat.h"
#include "tmlink/LXTranslationUnit.h"
#include "typelib/ZLTError.h"
#include "ui/MsgBoxStyle.h"

namespace zeltapj::tmlink {

namespace {

// Lexaro's error for a write into a memory that may not be written.
constexpr std::int32_t kWriteRefused = 50001;

}  // namespace

bool clsLXRCommunicate::SetTranslation() {
  // The guard and the message box can run other code that lets go of this link, so this reference
  // keeps it alive until the return.
  const auto keep = weak_from_this().lock();
  if (!EnsureLXRReady()) return false;
  // Fetched outside the try, so a missing editor window raises 445 to the caller instead of
  // becoming a plain false.
  const auto seat = editorSeat();
  try {
    richtext::ctrlRTFBox& target = seat->window().TargetText();
    // A count of 1 still means an empty target; two is the least that gets stored.
    if (target.Characters().Count() < 2) {
      component_.services().beeper->beep();
      return false;
    }
    const automation::BStr rtf = core::RemoveAll(target.TextRTF(), u"\\par", true);
    component_.log().writeRecord(u"Setting Translation : ", rtf);
    LXTranslationUnit(component_.connection.TranslationUnit).PutTranslation(rtf);
    return true;
  } catch (const automation::Error& error) {
    // Only 50001 brings up the message; any other automation error just returns false.
    if (error.number() == kWriteRefused) reportRefusedWrite();
    return false;
  }
}

void clsLXRCommunicate::reportRefusedWrite() {
  const ui::MsgBoxStyle style{ui::MsgBoxButtons::vbOKOnly, ui::MsgBoxIcon::vbExclamation};
  (void)component_.messageBoxes().show(component_.Messages(20) + u"\r" + component_.Messages(32), style,
                                       component_.Messages(20));
  component_.setErrorValue(typelib::ZLT_Err_NoWritePermission);
  // The local pointer keeps the window alive while hiding runs its handlers, which may drop the
  // component's reference.
  if (const std::shared_ptr<core::EditorWindow> window = component_.editorWindow()) window->hide();
}

bool clsLXRCommunicate::CanAddAsNewTranslation() const {
  bool can = false;
  (void)core::ignoreErrors([&] { can = LXTranslationUnit(component_.connection.TranslationUnit).CanAddTranslation(); });
  // A failed query, as on an unset translation unit, leaves this false.
  return can;
}

bool clsLXRCommunicate::AddAsNewTranslation() {
  const auto keep = weak_from_this().lock();
  // Unlike SetTranslation, this never runs EnsureLXRReady, so an absent Lexaro or memory gives
  // false without a retry dialog.
  if (!CanAddAsNewTranslation()) return false;
  const auto seat = editorSeat();
  bool added = false;
  (void)core::ignoreErrors([&] {
    richtext::ctrlRTFBox& target = seat->window().TargetText();
    if (target.Characters().Count() > 1) {
      LXTranslationUnit(component_.connection.TranslationUnit)
          .AddTranslation(core::RemoveAll(target.TextRTF(), u"\\par", true));
      // Reached only once AddTranslation has returned, so a swallowed error still reports false.
      added = true;
    } else {
      component_.services().beeper->beep();
    }
  });
  return added;
}

}  // namespace zeltapj::tmlink
