// Enumerator: what an object's `_NewEnum` hands out and a For Each walks — the elements one at
// a time, back to the start, and a second walker at the same place (IEnumVARIANT's Next, Reset
// and Clone) — with the list enumerator that collections give and For Each itself.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "automation/Object.h"
#include "automation/Variant.h"

namespace zeltapj::automation {

class Enumerator : public Unknown {
 public:
  // The next element, or nothing when the walk has passed the last one.
  [[nodiscard]] virtual std::optional<Variant> next() = 0;
  // Back to before the first element.
  virtual void reset() = 0;
  // Another enumerator over the same elements, at the same place, walking on its own.
  [[nodiscard]] virtual std::shared_ptr<Enumerator> clone() const = 0;
};
using EnumeratorPtr = std::shared_ptr<Enumerator>;

// The enumerator of a collection: the elements as they were when `_NewEnum` was called, so that
// a For Each that adds to or removes from the collection still sees each element once.
class ListEnumerator final : public Enumerator {
 public:
  explicit ListEnumerator(std::vector<Variant> elements);

  [[nodiscard]] std::optional<Variant> next() override;
  void reset() override { position_ = 0; }
  [[nodiscard]] std::shared_ptr<Enumerator> clone() const override;

 private:
  ListEnumerator(std::shared_ptr<const std::vector<Variant>> elements, std::size_t position);

  std::shared_ptr<const std::vector<Variant>> elements_;
  std::size_t position_ = 0;
};

// The value a `_NewEnum` member returns for these elements.
[[nodiscard]] Variant newEnum(std::vector<Variant> elements);

// The enumerator of `For Each x In target`: what the object's `_NewEnum` (DISPID_NEWENUM)
// gives. 91 when `target` holds no object; 438 when the object has no `_NewEnum` or it gives
// anything but an enumerator.
[[nodiscard]] EnumeratorPtr enumeratorOf(const ObjectPtr& target);

// `For Each element In target: body(element): Next`. Errors of the enumerator or the body end
// the walk and travel to the caller.
void forEach(const ObjectPtr& target, const std::function<void(const Variant&)>& body);

}  // namespace zeltapj::automation
