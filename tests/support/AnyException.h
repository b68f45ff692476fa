// anyExceptions: one of each kind of exception a foreign call may throw, with the words the
// component's log gives it, for tests of the steps that must survive them all.
#pragma once

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "automation/Error.h"

namespace zeltapj::testing {

struct AnyException {
  const char* kind;
  std::function<void()> raise;
  std::string logged;  // how the log describes it
};

inline std::vector<AnyException> anyExceptions() {
  return {
      {"automation error", [] { throw automation::Error(440, u"Broken pipe", u"Lexaro"); },
       "automation error 440: Broken pipe"},
      {"standard exception", [] { throw std::logic_error("window handle already destroyed"); },
       "window handle already destroyed"},
      {"out of memory", [] { throw std::bad_alloc(); }, std::bad_alloc().what()},
      {"no exception class", [] { throw 42; }, "an exception of unknown type"},
  };
}

}  // namespace zeltapj::testing
