// Error construction and VB's standard error descriptions.
#include "automation/Error.h"

#include <utility>

namespace zeltapj::automation {

// Turns an error number into a complete exception: the constructor takes the caller's description
// or, when that is empty, the standard one looked up here, and builds the what() text from the
// result. withSource goes through the same constructor, so its copy is put together in the same
// way.
BStr standardDescription(std::int32_t number) {
  switch (number) {
    case errc::InvalidProcedureCall: return u"Invalid procedure call or argument";
    case errc::Overflow: return u"Overflow";
    case errc::OutOfMemory: return u"Out of memory";
    case errc::SubscriptOutOfRange: return u"Subscript out of range";
    case errc::DivisionByZero: return u"Division by zero";
    case errc::TypeMismatch: return u"Type mismatch";
    case errc::BadFileNameOrNumber: return u"Bad file name or number";
    case errc::FileNotFound: return u"File not found";
    case errc::FileAlreadyOpen: return u"File already open";
    case errc::DiskFull: return u"Disk full";
    case errc::TooManyFiles: return u"Too many files";
    case errc::PermissionDenied: return u"Permission denied";
    case errc::PathFileAccessError: return u"Path/File access error";
    case errc::PathNotFound: return u"Path not found";
    case errc::ObjectNotSet: return u"Object variable or With block variable not set";
    case errc::InvalidUseOfNull: return u"Invalid use of Null";
    case errc::ObjectRequired: return u"Object required";
    case errc::CannotCreateObject: return u"ActiveX component can't create object";
    case errc::MemberNotFound: return u"Object doesn't support this property or method";
    case errc::AutomationError: return u"Automation error";
    case errc::ActionNotSupported: return u"Object doesn't support this action";
    case errc::NamedArgumentsNotSupported: return u"Object doesn't support named arguments";
    case errc::NamedArgumentNotFound: return u"Named argument not found";
    case errc::ArgumentNotOptional: return u"Argument not optional";
    case errc::WrongArgumentCount: return u"Wrong number of arguments or invalid property assignment";
    // Numbers that an object defines for itself, such as ObjectErrorBase + 1, end up here, so the
    // result is never empty.
    default: return u"Application-defined or object-defined error";
  }
}

// Members initialise in the order the class declares them, so description_ must stay declared
// before what_, which reads it; the description parameter may already be moved from by then.
// Error(13) stores "Type mismatch" and its what() gives "error 13: Type mismatch".
Error::Error(std::int32_t number, BStr description, BStr source, BStr helpFile,
             std::int32_t helpContext)
    : number_(number),
      source_(std::move(source)),
      description_(description.empty() ? standardDescription(number) : std::move(description)),
      helpFile_(std::move(helpFile)),
      helpContext_(helpContext),
      what_("error " + std::to_string(number) + ": " + toUtf8(description_)) {}

Error Error::withSource(BStr source) const {
  // The stored description is never empty, so the constructor keeps it, custom text included, and
  // does not look up the standard one. This error itself stays unchanged.
  return Error(number_, description_, std::move(source), helpFile_, helpContext_);
}

}  // namespace zeltapj::automation
