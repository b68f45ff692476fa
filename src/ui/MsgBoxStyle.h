// MsgBoxStyle: VB's MsgBox constants (buttons, icon, flags, results) and the style value.
#pragma once

#include <cstdint>
#include <vector>

namespace zeltapj::ui {

enum class MsgBoxButtons : std::int32_t {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
};

enum class MsgBoxIcon : std::int32_t {
  None = 0,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
};

enum class MsgBoxResult : std::int32_t {
  vbOK = 1,
  vbCancel = 2,
  vbAbort = 3,
  vbRetry = 4,
  vbIgnore = 5,
  vbYes = 6,
  vbNo = 7,
};

inline constexpr std::int32_t vbDefaultButton2 = 256;
inline constexpr std::int32_t vbDefaultButton3 = 512;
inline constexpr std::int32_t vbDefaultButton4 = 768;
inline constexpr std::int32_t vbSystemModal = 4096;
inline constexpr std::int32_t vbMsgBoxHelpButton = 16384;
inline constexpr std::int32_t vbMsgBoxSetForeground = 65536;
inline constexpr std::int32_t vbMsgBoxRight = 524288;
inline constexpr std::int32_t vbMsgBoxRtlReading = 1048576;

// The style argument of MsgBox taken apart.
struct MsgBoxStyle {
  MsgBoxButtons buttons = MsgBoxButtons::vbOKOnly;
  MsgBoxIcon icon = MsgBoxIcon::None;
  int defaultButton = 1;         // 1 to 4
  bool setForeground = false;    // vbMsgBoxSetForeground
  std::int32_t otherFlags = 0;   // vbSystemModal, vbMsgBoxHelpButton, vbMsgBoxRight, vbMsgBoxRtlReading

  // Raises automation::Error 5 for a value that holds anything VB's constants do not give:
  // buttons above 5, an unknown icon or default button, or unknown flag bits.
  [[nodiscard]] static MsgBoxStyle fromVb(std::int32_t style);
  [[nodiscard]] std::int32_t toVb() const;

  bool operator==(const MsgBoxStyle&) const = default;
};

// The answers a box with these buttons can give, in the order the box shows them.
[[nodiscard]] std::vector<MsgBoxResult> answersOf(MsgBoxButtons buttons);

}  // namespace zeltapj::ui
