// The texts of the command bars' refusals.
#include "powerpoint/CommandBarErrors.h"

namespace zeltapj::peers::powerpoint::errors {

using automation::BStr;
using automation::BStrView;
using automation::Error;

// Builds the two errors that command-bar members throw, each with the member's name in its text
// and Office as its source. Throwing the returned value is left to the caller.
Error invalidCommandBarArgument(BStrView member) {
  return Error(automation::errc::InvalidProcedureCall,
               BStr(member) + u" : Invalid procedure call or argument", BStr(kOfficeSource));
}

// For Delete on CommandBar the text reads: Method 'Delete' of object 'CommandBar' failed.
Error commandBarMethodFailed(BStrView member, BStrView object) {
  return Error(kMethodFailed, u"Method '" + BStr(member) + u"' of object '" + BStr(object) + u"' failed",
               BStr(kOfficeSource));
}

}  // namespace zeltapj::peers::powerpoint::errors
