// PowerPointErrors: the automation errors the stand-in raises where PowerPoint refuses a call.
#pragma once

#include "automation/BStr.h"
#include "automation/Error.h"

#include <cstdint>

namespace zeltapj::peers::powerpoint::errors {

// PowerPoint reports a refused request with one number and a text naming the member and the
// reason ("AddIns.Item : ..."); callers tell the cases apart only by the text.
inline constexpr std::int32_t kRefused = static_cast<std::int32_t>(0x80048240u);  // -2147188160
// RPC_E_DISCONNECTED: a call on an object of a PowerPoint that has ended.
inline constexpr std::int32_t kDisconnected = static_cast<std::int32_t>(0x80010108u);  // -2147417848

inline constexpr automation::BStrView kSource = u"PowerPoint";

// "Application.Run : Invalid request.  Sub or Function not defined." — the add-in of the path is
// not loaded, it has no such macro, or the path is not of the form project!module.procedure.
[[nodiscard]] automation::Error macroNotFound();
// "Application.Run : Invalid request.  Wrong number of arguments for <path>."
[[nodiscard]] automation::Error wrongMacroArgumentCount(automation::BStrView macroPath);
// "AddIns.Add : PowerPoint could not find the file <path>."
[[nodiscard]] automation::Error addinFileNotFound(automation::BStrView path);
// "AddIns.<member> : Item <index> not found in the AddIns collection."
[[nodiscard]] automation::Error addinNotFound(automation::BStrView member, automation::BStrView index);
// "Application.WindowState : Integer out of range. <n> is not in the valid range of 1 to 3."
[[nodiscard]] automation::Error windowStateOutOfRange(std::int32_t value);
// "Application.ActivePresentation : Invalid request.  There is no active presentation."
[[nodiscard]] automation::Error noActivePresentation(automation::BStrView member);
// "Presentations.Open : PowerPoint could not open the file <path>: <reason>."
[[nodiscard]] automation::Error cannotOpen(automation::BStrView path, automation::BStrView reason);
// "Presentation.<member> : PowerPoint could not save the file <path>: <reason>."
[[nodiscard]] automation::Error cannotSave(automation::BStrView member, automation::BStrView path,
                                           automation::BStrView reason);
// "<collection>.Item : Item <index> not found in the <collection> collection."
[[nodiscard]] automation::Error itemNotFound(automation::BStrView collection, automation::BStrView index);
// "Shape.TextFrame : This type of shape cannot have a text frame."
[[nodiscard]] automation::Error noTextFrame();
// "<member> : Object does not exist." — an object of a presentation that has been closed.
[[nodiscard]] automation::Error objectGone(automation::BStrView member);
// "The object invoked has disconnected from its clients."
[[nodiscard]] automation::Error disconnected();

}  // namespace zeltapj::peers::powerpoint::errors
