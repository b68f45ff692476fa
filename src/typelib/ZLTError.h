// ZLTError: the public enumeration of conditions held in the component-wide error value.
#pragma once

#include <cstdint>

namespace zeltapj::typelib {

// Unscoped and 32-bit, as the automation enumeration is: the error value is read and written
// as a plain Long, and any number a caller stores is kept, in range or not.
enum ZLTError : std::int32_t {
  ZLT_Err_OK = 0,
  ZLT_Err_NoLexaro = 1,
  ZLT_Err_NoMemoryOpen = 2,
  ZLT_Err_NoWritePermission = 3,
  ZLT_Err_NoPowerPoint = 4,
  ZLT_Err_NoPresentation = 5,
  ZLT_Err_NoSlides = 6,
  ZLT_Err_NoText = 7,
  ZLT_Err_InternalError = 8,
  ZLT_EndOfSequence = 9,
};

}  // namespace zeltapj::typelib
