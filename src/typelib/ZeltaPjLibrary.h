// ZeltaPjLibrary: the one description of the component's type library, ZeltaPj.
#pragma once

#include "typelib/TypeLibrary.h"

namespace zeltapj::typelib {

// Classes, interfaces, members and enumerations of ZeltaPj. The dispatcher, the class
// registrations and the Windows build's IDL all read their identities from here.
[[nodiscard]] const TypeLibrary& zeltaPj();

}  // namespace zeltapj::typelib
