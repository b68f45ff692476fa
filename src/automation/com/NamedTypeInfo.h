// NamedTypeInfo: the type information of an object whose class the ZeltaPj type library does not
// describe (a stand-in's objects served over COM): its class name and nothing else, so that a
// caller's TypeName, and the kind check of a typed variable, see what the object is.
#pragma once

#include <windows.h>

#include "automation/BStr.h"

namespace zeltapj::automation::com {

// A dispatch interface named `name` with no members of its own; made afresh for each call.
[[nodiscard]] HRESULT namedTypeInfo(BStrView name, ITypeInfo** info);

}  // namespace zeltapj::automation::com
