// PackageError: why a .pptx could not be read or written, in words a user can act on.
#pragma once

#include <stdexcept>
#include <string>

namespace zeltapj::peers::powerpoint::pptx {

class PackageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zeltapj::peers::powerpoint::pptx
