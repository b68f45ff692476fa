// ServerClasses: the classes the in-process server makes, supplied by the DLL that links the
// component's classes; the server's factories and registration read them from here.
#pragma once

#include <functional>
#include <span>

#include "automation/Variant.h"
#include "typelib/CoClass.h"

namespace zeltapj::automation::com {

struct ServerClass {
  const typelib::CoClass* coClass;
  // A new instance, called on the creating caller's apartment thread.
  std::function<ObjectPtr()> create;
};

// Defined by the DLL. Only classes listed here are registered and handed out.
[[nodiscard]] std::span<const ServerClass> serverClasses();

}  // namespace zeltapj::automation::com
