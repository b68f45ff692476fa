// Item indexes of the presentation surface's collections.
#include "powerpoint/ObjectContext.h"

#include "automation/Conversions.h"
#include "powerpoint/PowerPointErrors.h"

#include <cmath>

namespace zeltapj::peers::powerpoint {

// Turns an Item index into a 0-based position: with three items the number 3 gives 2, and a name
// gives the first match.
std::size_t itemIndex(automation::BStrView collection, const automation::Variant& index, std::size_t count,
                      const std::function<automation::BStr(std::size_t)>& nameAt) {
  if (index.isNumeric()) {
    const double number = automation::cDbl(index);
    if (number >= 1 && number <= static_cast<double>(count) && std::floor(number) == number)
      return static_cast<std::size_t>(number) - 1;
  } else {
    const automation::BStr key = automation::cStr(index);
    for (std::size_t i = 0; i < count; ++i)
      if (automation::equalsIgnoringCase(nameAt(i), key)) return i;
  }
  // Numbers that are out of range or fractional, such as 0 or 1.5, also end here; they are not
  // tried as names.
  throw errors::itemNotFound(collection, automation::cStr(index));
}

}  // namespace zeltapj::peers::powerpoint
