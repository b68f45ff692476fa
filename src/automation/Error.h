// Error: the exception every automation failure travels as, with the fields of VB's Err
// object and of EXCEPINFO (number, source, description, help file, help context).
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "automation/BStr.h"

namespace zeltapj::automation {

// VB's run-time error numbers that the component raises or tests for.
namespace errc {
inline constexpr std::int32_t InvalidProcedureCall = 5;
inline constexpr std::int32_t Overflow = 6;
inline constexpr std::int32_t OutOfMemory = 7;
inline constexpr std::int32_t SubscriptOutOfRange = 9;
inline constexpr std::int32_t DivisionByZero = 11;
inline constexpr std::int32_t TypeMismatch = 13;
inline constexpr std::int32_t BadFileNameOrNumber = 52;
inline constexpr std::int32_t FileNotFound = 53;
inline constexpr std::int32_t FileAlreadyOpen = 55;
inline constexpr std::int32_t DiskFull = 61;
inline constexpr std::int32_t TooManyFiles = 67;
inline constexpr std::int32_t PermissionDenied = 70;
inline constexpr std::int32_t PathFileAccessError = 75;
inline constexpr std::int32_t PathNotFound = 76;
inline constexpr std::int32_t ObjectNotSet = 91;
inline constexpr std::int32_t InvalidUseOfNull = 94;
inline constexpr std::int32_t ObjectRequired = 424;
inline constexpr std::int32_t CannotCreateObject = 429;
inline constexpr std::int32_t MemberNotFound = 438;
inline constexpr std::int32_t AutomationError = 440;
inline constexpr std::int32_t ActionNotSupported = 445;
inline constexpr std::int32_t NamedArgumentsNotSupported = 446;
inline constexpr std::int32_t NamedArgumentNotFound = 448;
inline constexpr std::int32_t ArgumentNotOptional = 449;
inline constexpr std::int32_t WrongArgumentCount = 450;
// vbObjectError: the base of errors that an object defines for itself.
inline constexpr std::int32_t ObjectErrorBase = -2147221504;
}  // namespace errc

class Error : public std::exception {
 public:
  // An error with VB's standard description for the number when none is given.
  explicit Error(std::int32_t number, BStr description = {}, BStr source = {}, BStr helpFile = {},
                 std::int32_t helpContext = 0);

  [[nodiscard]] std::int32_t number() const noexcept { return number_; }
  [[nodiscard]] const BStr& source() const noexcept { return source_; }
  [[nodiscard]] const BStr& description() const noexcept { return description_; }
  [[nodiscard]] const BStr& helpFile() const noexcept { return helpFile_; }
  [[nodiscard]] std::int32_t helpContext() const noexcept { return helpContext_; }

  // The same error raised again under another source, as `Err.Raise Err.Number, "Zelta"` does.
  [[nodiscard]] Error withSource(BStr source) const;

  [[nodiscard]] const char* what() const noexcept override { return what_.c_str(); }

 private:
  std::int32_t number_;
  BStr source_;
  BStr description_;
  BStr helpFile_;
  std::int32_t helpContext_;
  std::string what_;
};

// VB's own description of a run-time error number ("Type mismatch" for 13); for a number it
// does not know, "Application-defined or object-defined error".
[[nodiscard]] BStr standardDescription(std::int32_t number);

}  // namespace zeltapj::automation
