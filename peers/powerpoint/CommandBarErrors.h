// CommandBarErrors: the automation errors the stand-in's Office command bars raise.
#pragma once

#include "automation/BStr.h"
#include "automation/Error.h"

#include <cstdint>

namespace zeltapj::peers::powerpoint::errors {

// E_FAIL, with which Office reports a member that could not do its work.
inline constexpr std::int32_t kMethodFailed = static_cast<std::int32_t>(0x80004005u);  // -2147467259
inline constexpr automation::BStrView kOfficeSource = u"Office";

// 5 "Invalid procedure call or argument": an index no bar or control has, a value outside a
// property's range, a type of control the bars do not make, a bar name already taken.
[[nodiscard]] automation::Error invalidCommandBarArgument(automation::BStrView member);
// "Method '<member>' of object '<object>' failed": a member of a deleted bar or control, a
// picture-less PasteFace, a disabled control executed, a built-in bar deleted.
[[nodiscard]] automation::Error commandBarMethodFailed(automation::BStrView member, automation::BStrView object);

}  // namespace zeltapj::peers::powerpoint::errors
