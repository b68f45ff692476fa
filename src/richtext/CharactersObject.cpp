// The live collection of a box's items.
#include "richtext/CharactersObject.h"

#include "automation/Error.h"

namespace zeltapj::richtext {

CharacterObject CharactersObject::Item(std::int32_t oneBased) const {
  if (oneBased < 1 || oneBased > Count()) throw automation::Error(automation::errc::SubscriptOutOfRange);
  return CharacterObject(model_, static_cast<std::size_t>(oneBased - 1));
}

}  // namespace zeltapj::richtext
