// VtableWriter: the vtable entries of the library's dual interfaces written as C++, one thunk
// per member with the member's own signature, each passing its arguments on to IDispatch::Invoke
// through automation/com/DualInterface.h.
#pragma once

#include <string>

#include "typelib/TypeLibrary.h"

namespace zeltapj::typelib {

// A translation unit for the Windows build: the thunks, one vtable per interface in member
// order after IUnknown's and IDispatch's seven entries, and their installation at load time.
[[nodiscard]] std::string writeVtables(const TypeLibrary& library);

}  // namespace zeltapj::typelib
