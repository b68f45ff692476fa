// Variant storage, typed access and by-reference write-back.
#include "automation/Variant.h"

#include "automation/Error.h"

namespace zeltapj::automation {

Variant Variant::null() { return Variant(Storage(NullTag{})); }

Variant Variant::errorValue(std::int32_t scode) { return Variant(Storage(ErrorTag{scode})); }

Variant Variant::byRef(Variant& target) {
  // A by-reference to a by-reference points at the final variable, as VB passes it on.
  Variant* final = &target;
  while (final->isByRef()) final = std::get<Variant*>(final->value_);
  return Variant(Storage(final));
}

const Variant& Variant::value() const {
  const Variant* v = this;
  while (v->isByRef()) v = std::get<Variant*>(v->value_);
  return *v;
}

void Variant::assign(Variant newValue) {
  Variant* target = this;
  while (target->isByRef()) target = std::get<Variant*>(target->value_);
  // Assigning a by-reference stores the value it refers to, never the reference itself.
  if (newValue.isByRef()) {
    Variant copy = newValue.value();
    target->value_ = std::move(copy.value_);
  } else {
    target->value_ = std::move(newValue.value_);
  }
}

VarType Variant::type() const {
  const Variant& v = value();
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
    case VarType::Double: return true;
    default: return false;
  }
}

template <class T>
const T& Variant::typed() const {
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
const BStr& Variant::string() const { return typed<BStr>(); }
const ObjectPtr& Variant::object() const { return typed<ObjectPtr>(); }
std::int32_t Variant::errorCode() const { return typed<ErrorTag>().scode; }

bool operator==(const Variant& a, const Variant& b) { return a.value().value_ == b.value().value_; }

}  // namespace zeltapj::automation
