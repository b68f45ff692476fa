// Enumerators and For Each over an object's _NewEnum.
#include "automation/Enumerator.h"

#include <utility>

#include "automation/Error.h"

namespace zeltapj::automation {

// Carries a For Each from a collection to its body: newEnum wraps the elements in an enumerator,
// enumeratorOf gets one back through the target's _NewEnum, and forEach pulls from it until next
// gives nothing. Clones share one constant vector but each keeps its own position.
ListEnumerator::ListEnumerator(std::vector<Variant> elements)
    : elements_(std::make_shared<const std::vector<Variant>>(std::move(elements))) {}

ListEnumerator::ListEnumerator(std::shared_ptr<const std::vector<Variant>> elements, std::size_t position)
    : elements_(std::move(elements)), position_(position) {}

std::optional<Variant> ListEnumerator::next() {
  if (position_ >= elements_->size()) return std::nullopt;
  // The position stops at the size, so calls after the end keep giving nothing until reset.
  return (*elements_)[position_++];
}

std::shared_ptr<Enumerator> ListEnumerator::clone() const {
  // The constructor taking a position is private, which std::make_shared cannot reach.
  return std::shared_ptr<ListEnumerator>(new ListEnumerator(elements_, position_));
}

Variant newEnum(std::vector<Variant> elements) {
  return Variant::unknown(std::make_shared<ListEnumerator>(std::move(elements)));
}

EnumeratorPtr enumeratorOf(const ObjectPtr& target) {
  const Variant given = invoke(target, kDispIdNewEnum, InvokeKind::Method | InvokeKind::PropertyGet);
  const Variant& value = given.value();
  // An Unknown that is no Enumerator casts to null and falls through to the 438 below.
  if (value.type() == VarType::Unknown)
    if (auto enumerator = std::dynamic_pointer_cast<Enumerator>(value.unknown())) return enumerator;
  throw Error(errc::MemberNotFound);
}

void forEach(const ObjectPtr& target, const std::function<void(const Variant&)>& body) {
  const EnumeratorPtr enumerator = enumeratorOf(target);
  while (std::optional<Variant> element = enumerator->next()) body(*element);
}

}  // namespace zeltapj::automation
