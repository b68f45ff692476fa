// ObjectIdentity: automation objects across the COM boundary, both ways, keeping identity —
// one of the component's objects handed out twice gives the same IDispatch, a foreign object
// received twice gives the same automation::Object, and each comes back as itself.
#pragma once

#include <windows.h>

#include "automation/Variant.h"

namespace zeltapj::automation::com {

// The object behind an IDispatch: the component's own object when it is one of ours, else a
// wrapper that calls the foreign object through IDispatch. Null gives null.
[[nodiscard]] ObjectPtr objectFromDispatch(IDispatch* dispatch);

// An IDispatch for an object, with a reference the caller owns: the foreign object's own, or
// the one IDispatch over a component object. Null gives null.
[[nodiscard]] IDispatch* dispatchOf(const ObjectPtr& object);

}  // namespace zeltapj::automation::com
