// Variant storage, typed access and by-reference write-back.
#include "automation/Variant.h"

#include "automation/Conversions.h"
#include "automation/Error.h"
#include "automation/SafeArray.h"

namespace zeltapj::automation {

// Holds an automation value as one alternative of a tagged union and follows by-reference links to
// the variable they end at before reading or storing. Typed reads resolve the link, then demand
// the exact stored alternative and raise TypeMismatch otherwise. assign() resolves the same way,
// converts to the declared type if there is one, and only then stores. Arrays live in a heap box
// that clones on copy, since the header knows SafeArray only as a declared name.
Variant::ArrayBox::ArrayBox(SafeArray array) : array_(std::make_unique<SafeArray>(std::move(array))) {}
Variant::ArrayBox::ArrayBox(const ArrayBox& other) : array_(std::make_unique<SafeArray>(*other.array_)) {}
Variant::ArrayBox& Variant::ArrayBox::operator=(const ArrayBox& other) {
  // The clone is built before the old array is released, so a copy that throws leaves this box as
  // it was.
  if (this != &other) array_ = std::make_unique<SafeArray>(*other.array_);
  return *this;
}
Variant::ArrayBox::ArrayBox(ArrayBox&& other) noexcept = default;
Variant::ArrayBox& Variant::ArrayBox::operator=(ArrayBox&& other) noexcept = default;
// Defined here because unique_ptr can delete a SafeArray only where its full definition is
// visible.
Variant::ArrayBox::~ArrayBox() = default;
bool Variant::ArrayBox::equals(const ArrayBox& other) const { return *array_ == *other.array_; }

Variant::Variant(SafeArray array) : value_(ArrayBox(std::move(array))) {}

Variant Variant::null() { return Variant(Storage(NullTag{})); }

Variant Variant::errorValue(std::int32_t scode) { return Variant(Storage(ErrorTag{scode})); }

Variant Variant::unknown(UnknownPtr reference) { return Variant(Storage(std::move(reference))); }

// Each typed link overwrites `declared`, so the one nearest the variable wins: Long, then Integer,
// yields Integer. Without a typed link it stays untouched, so callers pass it in empty. The chain
// must end in a plain value, as the loop has no check for cycles.
Variant* Variant::finalTarget(std::optional<VarType>* declared) {
  Variant* v = this;
  for (;;) {
    if (auto* const* plain = std::get_if<Variant*>(&v->value_)) {
      v = *plain;
    } else if (const auto* typedRef = std::get_if<TypedRef>(&v->value_)) {
      if (declared != nullptr) *declared = typedRef->declared;
      v = typedRef->target;
    } else {
      return v;
    }
  }
}

Variant Variant::byRef(Variant& target) {
  // A by-reference to a by-reference points at the final variable, as VB passes it on, and
  // keeps the type that variable was declared with.
  std::optional<VarType> declared;
  Variant* final = target.finalTarget(&declared);
  if (declared) return Variant(Storage(TypedRef{final, *declared}));
  return Variant(Storage(final));
}

Variant Variant::byRef(Variant& target, VarType declared) {
  if (declared == VarType::Variant) return byRef(target);
  // The type given here replaces one an existing link declares, hence the nullptr.
  return Variant(Storage(TypedRef{target.finalTarget(nullptr), declared}));
}

std::optional<VarType> Variant::referenceType() const {
  std::optional<VarType> declared;
  (void)const_cast<Variant*>(this)->finalTarget(&declared);
  return declared;
}

// The const_cast only lets const callers share the walk, which modifies nothing.
const Variant& Variant::value() const { return *const_cast<Variant*>(this)->finalTarget(nullptr); }

void Variant::assign(Variant newValue) {
  std::optional<VarType> declared;
  Variant* target = finalTarget(&declared);
  // Assigning a by-reference stores the value it refers to, never the reference itself.
  Variant stored = newValue.isByRef() ? Variant(newValue.value()) : std::move(newValue);
  // A typed variable takes the value converted; a failed conversion leaves it unchanged.
  if (declared) stored = convertTo(stored, *declared);
  // With no declared type the new alternative simply replaces the old one, so the variable's type
  // may change.
  target->value_ = std::move(stored.value_);
}

VarType Variant::type() const {
  const Variant& v = value();
  // The cases are positions in Storage, so reordering its alternatives means renumbering them.
  // Position 10 is ErrorTag and takes the default; 11 and 17 are references, already resolved by
  // value().
  switch (v.value_.index()) {
    case 0: return VarType::Empty;
    case 1: return VarType::Null;
    case 2: return VarType::Boolean;
    case 3: return VarType::Byte;
    case 4: return VarType::Integer;
    case 5: return VarType::Long;
    case 6: return VarType::Single;
    case 7: return VarType::Double;
    case 8: return VarType::String;
    case 9: return VarType::Object;
    case 12: return VarType::Currency;
    case 13: return VarType::Date;
    case 14: return VarType::Decimal;
    case 15: return VarType::Unknown;
    case 16: return VarType::Array;
    default: return VarType::Error;
  }
}

bool Variant::isMissing() const {
  const Variant& v = value();
  const auto* e = std::get_if<ErrorTag>(&v.value_);
  return e != nullptr && e->scode == kParamNotFound;
}

bool Variant::isNumeric() const {
  switch (type()) {
    case VarType::Boolean:
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Decimal: return true;
    default: return false;
  }
}

template <class T>
const T& Variant::typed() const {
  // No widening happens: an Integer 5 read through longValue() raises. The reference returned
  // points into the final variable, so a later assign to it may leave it dangling.
  const Variant& v = value();
  if (const T* p = std::get_if<T>(&v.value_)) return *p;
  throw Error(errc::TypeMismatch);
}

bool Variant::boolean() const { return typed<bool>(); }
std::uint8_t Variant::byte() const { return typed<std::uint8_t>(); }
std::int16_t Variant::integer() const { return typed<std::int16_t>(); }
std::int32_t Variant::longValue() const { return typed<std::int32_t>(); }
float Variant::single() const { return typed<float>(); }
double Variant::doubleValue() const { return typed<double>(); }
Currency Variant::currency() const { return typed<Currency>(); }
Date Variant::date() const { return typed<Date>(); }
Decimal Variant::decimal() const { return typed<Decimal>(); }
const BStr& Variant::string() const { return typed<BStr>(); }
const ObjectPtr& Variant::object() const { return typed<ObjectPtr>(); }
const UnknownPtr& Variant::unknown() const { return typed<UnknownPtr>(); }
std::int32_t Variant::errorCode() const { return typed<ErrorTag>().scode; }
const SafeArray& Variant::array() const { return typed<ArrayBox>().get(); }
// Works through the const typed() because ArrayBox::get() is const yet hands out a mutable array.
SafeArray& Variant::array() { return typed<ArrayBox>().get(); }

// The alternatives must match before the values are compared, so Integer 5 differs from Long 5,
// while Null equals Null. Objects are equal when they share the same pointer.
bool operator==(const Variant& a, const Variant& b) { return a.value().value_ == b.value().value_; }

}  // namespace zeltapj::automation
