// MsgBoxStyle: taking a MsgBox style value apart and putting it together again.
#include "ui/MsgBoxStyle.h"

#include "automation/Error.h"

#include <string>

namespace zeltapj::ui {

namespace {

// Splits a packed MsgBox style value into the fields of MsgBoxStyle, joins them again, and lists
// the answers of each button set. The lowest three hex digits hold buttons, icon and default
// button, and the bits above them are separate flags. fromVb throws on any part it does not know,
// whereas toVb checks nothing; a value accepted by fromVb comes back unchanged from toVb.
constexpr std::int32_t kButtonsMask = 0xF;
constexpr std::int32_t kIconMask = 0xF0;
constexpr std::int32_t kDefaultButtonMask = 0xF00;
constexpr std::int32_t kOtherFlags = vbSystemModal | vbMsgBoxHelpButton | vbMsgBoxRight | vbMsgBoxRtlReading;

[[noreturn]] void invalidStyle(std::int32_t style) {
  throw automation::Error(automation::errc::InvalidProcedureCall,
                          automation::fromUtf8("Invalid message box style " + std::to_string(style)));
}

}  // namespace

MsgBoxStyle MsgBoxStyle::fromVb(std::int32_t style) {
  if (style < 0) invalidStyle(style);
  MsgBoxStyle result;
  const std::int32_t buttons = style & kButtonsMask;
  if (buttons > static_cast<std::int32_t>(MsgBoxButtons::vbRetryCancel)) invalidStyle(style);
  result.buttons = static_cast<MsgBoxButtons>(buttons);

  const std::int32_t icon = style & kIconMask;
  // The mask leaves a multiple of 16, and 0 to 64 in steps of 16 are all enumerators, so an upper
  // bound is enough.
  if (icon > static_cast<std::int32_t>(MsgBoxIcon::vbInformation)) invalidStyle(style);
  result.icon = static_cast<MsgBoxIcon>(icon);

  const std::int32_t defaultButton = style & kDefaultButtonMask;
  if (defaultButton > vbDefaultButton4) invalidStyle(style);
  // Turns the digit into a button number from 1: 512 / 256 + 1 = 3.
  result.defaultButton = defaultButton / vbDefaultButton2 + 1;

  result.setForeground = (style & vbMsgBoxSetForeground) != 0;
  result.otherFlags = style & kOtherFlags;
  // Catches bits that no field above took, such as 8192.
  if ((style & ~(kButtonsMask | kIconMask | kDefaultButtonMask | vbMsgBoxSetForeground | kOtherFlags)) != 0) {
    invalidStyle(style);
  }
  return result;
}

// Yes/No with a question icon and the second button as default gives 4 + 32 + 256 = 292.
// defaultButton has to be 1 to 4, since 0 would make its term negative.
std::int32_t MsgBoxStyle::toVb() const {
  return static_cast<std::int32_t>(buttons) | static_cast<std::int32_t>(icon) |
         (defaultButton - 1) * vbDefaultButton2 | (setForeground ? vbMsgBoxSetForeground : 0) | otherFlags;
}

std::vector<MsgBoxResult> answersOf(MsgBoxButtons buttons) {
  using R = MsgBoxResult;
  switch (buttons) {
    case MsgBoxButtons::vbOKOnly: return {R::vbOK};
    case MsgBoxButtons::vbOKCancel: return {R::vbOK, R::vbCancel};
    case MsgBoxButtons::vbAbortRetryIgnore: return {R::vbAbort, R::vbRetry, R::vbIgnore};
    case MsgBoxButtons::vbYesNoCancel: return {R::vbYes, R::vbNo, R::vbCancel};
    case MsgBoxButtons::vbYesNo: return {R::vbYes, R::vbNo};
    case MsgBoxButtons::vbRetryCancel: return {R::vbRetry, R::vbCancel};
  }
  // Reached only by a value outside the enumerators, which gets an empty list.
  return {};
}

}  // namespace zeltapj::ui
