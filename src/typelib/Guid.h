// Guid: the type library's identities are automation's GUIDs.
#pragma once

#include "automation/Guid.h"

namespace zeltapj::typelib {

using automation::Guid;
using automation::guidOf;
using automation::parseGuid;
using automation::toString;

}  // namespace zeltapj::typelib
