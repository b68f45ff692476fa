// errorNumberOf: the number of the automation error a call raises, 0 when it raises none.
#pragma once

#include <utility>

#include "automation/Error.h"

namespace zeltapj::testing {

template <class Call>
int errorNumberOf(Call&& call) {
  try {
    std::forward<Call>(call)();
  } catch (const automation::Error& e) {
    return e.number();
  }
  return 0;
}

}  // namespace zeltapj::testing
