// ZeltaPjLibrary: the one description of the component's type library, ZeltaPj.
#pragma once

#include "typelib/TypeLibrary.h"

namespace zeltapj::typelib {

// Classes, interfaces, members and enumerations of ZeltaPj. The dispatcher, the class
// registrations and the Windows build's IDL all read their identities from here.
[[nodiscard]] const TypeLibrary& zeltaPj();

// A class of ZeltaPj that the code knows by name; its absence is a programming error
// (std::logic_error), not a condition callers handle.
[[nodiscard]] const CoClass& zeltaPjClass(automation::BStrView className);

}  // namespace zeltapj::typelib
