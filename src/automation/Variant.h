// Variant: the automation value — Empty, Null, Boolean, Byte, Integer, Long, Single, Double,
// Currency, Date, Decimal, String, Object, Unknown, Error (a missing optional argument) and
// arrays — and by-reference access to a caller's variable, as VARIANT with VT_BYREF carries it.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

#include "automation/BStr.h"
#include "automation/Scalars.h"

namespace zeltapj::automation {

class Object;
using ObjectPtr = std::shared_ptr<Object>;

// An object reference that offers no late binding (IUnknown without IDispatch): an enumerator,
// or whatever a foreign object hands over that the component only passes on.
class Unknown {
 public:
  Unknown() = default;
  Unknown(const Unknown&) = delete;
  Unknown& operator=(const Unknown&) = delete;
  virtual ~Unknown() = default;
};
using UnknownPtr = std::shared_ptr<Unknown>;

class SafeArray;

// VB's VarType numbers.
enum class VarType : std::uint16_t {
  Empty = 0,
  Null = 1,
  Integer = 2,
  Long = 3,
  Single = 4,
  Double = 5,
  Currency = 6,
  Date = 7,
  String = 8,
  Object = 9,
  Error = 10,
  Boolean = 11,
  Variant = 12,  // only as the element type of an array or the type of a by-reference
  Unknown = 13,
  Decimal = 14,
  Byte = 17,
  Array = 0x2000,  // VB adds the element type to it; SafeArray::elementType gives that
};

// DISP_E_PARAMNOTFOUND: the Error value that stands for a missing optional argument.
inline constexpr std::int32_t kParamNotFound = static_cast<std::int32_t>(0x80020004u);

class Variant {
 public:
  Variant() = default;  // Empty
  Variant(bool value) : value_(value) {}                 // NOLINT(google-explicit-constructor)
  Variant(std::uint8_t value) : value_(value) {}         // NOLINT(google-explicit-constructor)
  Variant(std::int16_t value) : value_(value) {}         // NOLINT(google-explicit-constructor)
  Variant(std::int32_t value) : value_(value) {}         // NOLINT(google-explicit-constructor)
  Variant(float value) : value_(value) {}                // NOLINT(google-explicit-constructor)
  Variant(double value) : value_(value) {}               // NOLINT(google-explicit-constructor)
  Variant(Currency value) : value_(value) {}             // NOLINT(google-explicit-constructor)
  Variant(Date value) : value_(value) {}                 // NOLINT(google-explicit-constructor)
  Variant(Decimal value) : value_(value) {}              // NOLINT(google-explicit-constructor)
  Variant(SafeArray array);                              // NOLINT(google-explicit-constructor)
  Variant(BStr value) : value_(std::move(value)) {}      // NOLINT(google-explicit-constructor)
  Variant(const char16_t* value) : value_(BStr(value)) {}  // NOLINT(google-explicit-constructor)
  Variant(BStrView value) : value_(BStr(value)) {}       // NOLINT(google-explicit-constructor)
  template <std::derived_from<Object> T>
  Variant(std::shared_ptr<T> object)                     // NOLINT(google-explicit-constructor)
      : value_(ObjectPtr(std::move(object))) {}
  Variant(std::nullptr_t) : value_(ObjectPtr()) {}       // NOLINT(google-explicit-constructor)

  [[nodiscard]] static Variant null();
  [[nodiscard]] static Variant errorValue(std::int32_t scode);
  // An Unknown reference (a null one is Nothing of type Unknown).
  [[nodiscard]] static Variant unknown(UnknownPtr reference);
  // The value a caller passes for an optional argument it leaves out.
  [[nodiscard]] static Variant missing() { return errorValue(kParamNotFound); }
  // A by-reference argument: reads and `assign` go to `target`, which must outlive this Variant.
  [[nodiscard]] static Variant byRef(Variant& target);
  // A by-reference argument to a variable declared with a type (a ByRef Long): whatever the
  // callee assigns is converted to that type first, raising 13 or 6 as VB's assignment does.
  [[nodiscard]] static Variant byRef(Variant& target, VarType declared);

  // The type of the value, looking through a by-reference.
  [[nodiscard]] VarType type() const;
  [[nodiscard]] bool isByRef() const {
    return std::holds_alternative<Variant*>(value_) || std::holds_alternative<TypedRef>(value_);
  }
  // The declared type of the variable a by-reference reaches; nothing for a Variant variable
  // or a value that is not a by-reference.
  [[nodiscard]] std::optional<VarType> referenceType() const;
  [[nodiscard]] bool isEmpty() const { return type() == VarType::Empty; }
  [[nodiscard]] bool isNull() const { return type() == VarType::Null; }
  [[nodiscard]] bool isObject() const { return type() == VarType::Object; }
  [[nodiscard]] bool isString() const { return type() == VarType::String; }
  [[nodiscard]] bool isMissing() const;
  [[nodiscard]] bool isNumeric() const;  // Boolean, Byte, Integer, Long, Single, Double, Currency, Decimal
  [[nodiscard]] bool isArray() const { return type() == VarType::Array; }

  // The value itself: this Variant, or the one a by-reference points at.
  [[nodiscard]] const Variant& value() const;
  // Stores into the caller's variable when by-reference, else into this Variant.
  void assign(Variant newValue);

  // Typed access without conversion; each raises 13 when the value is of another type.
  [[nodiscard]] bool boolean() const;
  [[nodiscard]] std::uint8_t byte() const;
  [[nodiscard]] std::int16_t integer() const;
  [[nodiscard]] std::int32_t longValue() const;
  [[nodiscard]] float single() const;
  [[nodiscard]] double doubleValue() const;
  [[nodiscard]] Currency currency() const;
  [[nodiscard]] Date date() const;
  [[nodiscard]] Decimal decimal() const;
  [[nodiscard]] const BStr& string() const;
  [[nodiscard]] const ObjectPtr& object() const;
  [[nodiscard]] const UnknownPtr& unknown() const;
  [[nodiscard]] std::int32_t errorCode() const;
  [[nodiscard]] const SafeArray& array() const;
  // The array itself for changing its elements (through a by-reference, the caller's).
  [[nodiscard]] SafeArray& array();

  // Same type and same value (by-references compared by their values).
  friend bool operator==(const Variant& a, const Variant& b);

 private:
  struct NullTag {
    friend bool operator==(NullTag, NullTag) = default;
  };
  struct ErrorTag {
    std::int32_t scode;
    friend bool operator==(ErrorTag, ErrorTag) = default;
  };
  struct TypedRef {
    Variant* target;
    VarType declared;
    friend bool operator==(TypedRef, TypedRef) = default;
  };
  // An array held by value: copying the Variant copies the array, as VB assigns arrays.
  class ArrayBox {
   public:
    explicit ArrayBox(SafeArray array);
    ArrayBox(const ArrayBox& other);
    ArrayBox(ArrayBox&& other) noexcept;
    ArrayBox& operator=(const ArrayBox& other);
    ArrayBox& operator=(ArrayBox&& other) noexcept;
    ~ArrayBox();
    [[nodiscard]] SafeArray& get() const { return *array_; }
    [[nodiscard]] bool equals(const ArrayBox& other) const;
    friend bool operator==(const ArrayBox& a, const ArrayBox& b) { return a.equals(b); }

   private:
    std::unique_ptr<SafeArray> array_;
  };
  using Storage = std::variant<std::monostate, NullTag, bool, std::uint8_t, std::int16_t,
                               std::int32_t, float, double, BStr, ObjectPtr, ErrorTag, Variant*,
                               Currency, Date, Decimal, UnknownPtr, ArrayBox, TypedRef>;
  // The variable a chain of by-references ends at, and the type the innermost typed link declares.
  [[nodiscard]] Variant* finalTarget(std::optional<VarType>* declared);
  explicit Variant(Storage storage) : value_(std::move(storage)) {}

  template <class T>
  [[nodiscard]] const T& typed() const;

  Storage value_;
};

}  // namespace zeltapj::automation
