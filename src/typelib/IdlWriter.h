// IdlWriter: the type library written as IDL, so that the Windows build compiles the very
// table the dispatcher reads into the .tlb it embeds and registers.
#pragma once

#include <string>

#include "typelib/TypeLibrary.h"

namespace zeltapj::typelib {

// The whole library block: enumerations, dual interfaces (every member returning HRESULT,
// results as [out, retval], by-reference parameters as [in, out] pointers, optional ones with
// their defaults) and the classes with their default interfaces. Names come from the table's
// strings, so no C++ identifier (nor a <winnt.h> macro of the same name) stands in between.
[[nodiscard]] std::string writeIdl(const TypeLibrary& library);

}  // namespace zeltapj::typelib
