// Variant: the automation value — Empty, Null, Boolean, Byte, Integer, Long, Single, Double,
// String, Object, Error (a missing optional argument) — and by-reference access to a caller's
// Variant, as VARIANT with VT_BYREF carries it.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <variant>

#include "automation/BStr.h"

namespace zeltapj::automation {

class Object;
using ObjectPtr = std::shared_ptr<Object>;

// VB's VarType numbers.
enum class VarType : std::uint16_t {
  Empty = 0,
  Null = 1,
  Integer = 2,
  Long = 3,
  Single = 4,
  Double = 5,
  String = 8,
  Object = 9,
  Error = 10,
  Boolean = 11,
  Byte = 17,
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
  Variant(BStr value) : value_(std::move(value)) {}      // NOLINT(google-explicit-constructor)
  Variant(const char16_t* value) : value_(BStr(value)) {}  // NOLINT(google-explicit-constructor)
  Variant(BStrView value) : value_(BStr(value)) {}       // NOLINT(google-explicit-constructor)
  template <std::derived_from<Object> T>
  Variant(std::shared_ptr<T> object)                     // NOLINT(google-explicit-constructor)
      : value_(ObjectPtr(std::move(object))) {}
  Variant(std::nullptr_t) : value_(ObjectPtr()) {}       // NOLINT(google-explicit-constructor)

  [[nodiscard]] static Variant null();
  [[nodiscard]] static Variant errorValue(std::int32_t scode);
  // The value a caller passes for an optional argument it leaves out.
  [[nodiscard]] static Variant missing() { return errorValue(kParamNotFound); }
  // A by-reference argument: reads and `assign` go to `target`, which must outlive this Variant.
  [[nodiscard]] static Variant byRef(Variant& target);

  // The type of the value, looking through a by-reference.
  [[nodiscard]] VarType type() const;
  [[nodiscard]] bool isByRef() const { return std::holds_alternative<Variant*>(value_); }
  [[nodiscard]] bool isEmpty() const { return type() == VarType::Empty; }
  [[nodiscard]] bool isNull() const { return type() == VarType::Null; }
  [[nodiscard]] bool isObject() const { return type() == VarType::Object; }
  [[nodiscard]] bool isString() const { return type() == VarType::String; }
  [[nodiscard]] bool isMissing() const;
  [[nodiscard]] bool isNumeric() const;  // Boolean, Byte, Integer, Long, Single, Double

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
  [[nodiscard]] const BStr& string() const;
  [[nodiscard]] const ObjectPtr& object() const;
  [[nodiscard]] std::int32_t errorCode() const;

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
  using Storage = std::variant<std::monostate, NullTag, bool, std::uint8_t, std::int16_t,
                               std::int32_t, float, double, BStr, ObjectPtr, ErrorTag, Variant*>;
  explicit Variant(Storage storage) : value_(std::move(storage)) {}

  template <class T>
  [[nodiscard]] const T& typed() const;

  Storage value_;
};

}  // namespace zeltapj::automation
