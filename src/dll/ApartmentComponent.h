// ApartmentComponent: the component-wide state of the calling apartment thread in the DLL,
// made on its first object and gone with its last, so that the DLL can unload.
#pragma once

#include <memory>

#include "core/Component.h"

namespace zeltapj::dll {

[[nodiscard]] std::shared_ptr<core::Component> apartmentComponent();

}  // namespace zeltapj::dll
