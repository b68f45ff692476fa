// SafeArray: VB's arrays as SAFEARRAY holds them — an element type, bounds per dimension and
// the elements with the first index varying fastest — with LBound, UBound and element access.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "automation/Variant.h"

namespace zeltapj::automation {

struct ArrayBound {
  std::int32_t lower = 0;
  std::uint32_t count = 0;
  friend bool operator==(ArrayBound, ArrayBound) = default;
};

class SafeArray {
 public:
  // An array of `elementType` (Variant, or one of the scalar types, String, Object, Unknown or
  // Error), every element the type's zero value: Empty, 0, "" or Nothing. 5 for an element type
  // an array cannot have or no dimension; 7 (out of memory) for more elements than can be held.
  SafeArray(VarType elementType, std::vector<ArrayBound> bounds);
  // A one-dimensional array of Variants from 0, as VB's Array() makes it.
  [[nodiscard]] static SafeArray of(std::vector<Variant> elements);

  [[nodiscard]] VarType elementType() const { return elementType_; }
  [[nodiscard]] std::size_t dimensions() const { return bounds_.size(); }
  [[nodiscard]] std::span<const ArrayBound> bounds() const { return bounds_; }
  // LBound and UBound of a dimension counted from 1; 9 for a dimension the array lacks.
  [[nodiscard]] std::int32_t lBound(std::size_t dimension = 1) const;
  [[nodiscard]] std::int32_t uBound(std::size_t dimension = 1) const;

  // The element at one index per dimension; 9 when an index is outside its bounds or the
  // number of indices is not the number of dimensions.
  [[nodiscard]] const Variant& at(std::span<const std::int32_t> indices) const;
  [[nodiscard]] const Variant& at(std::initializer_list<std::int32_t> indices) const {
    return at(std::span<const std::int32_t>(indices.begin(), indices.size()));
  }
  // Stores an element, converted to the element type as VB's assignment converts (13, 6).
  void set(std::span<const std::int32_t> indices, const Variant& value);
  void set(std::initializer_list<std::int32_t> indices, const Variant& value) {
    set(std::span<const std::int32_t>(indices.begin(), indices.size()), value);
  }

  // All elements in storage order, the first index varying fastest.
  [[nodiscard]] std::span<const Variant> elements() const { return elements_; }

  friend bool operator==(const SafeArray&, const SafeArray&) = default;

 private:
  [[nodiscard]] std::size_t offsetOf(std::span<const std::int32_t> indices) const;

  VarType elementType_;
  std::vector<ArrayBound> bounds_;
  std::vector<Variant> elements_;
};

}  // namespace zeltapj::automation
