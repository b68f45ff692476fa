// Array storage, bounds and element access.
#include "automation/SafeArray.h"

#include <limits>

#include "automation/Conversions.h"
#include "automation/Error.h"

namespace zeltapj::automation {

namespace {

// The zero value of an element type; nothing for a type an array cannot hold.
std::optional<Variant> zeroOf(VarType type) {
  // This list decides which element types an array can have, because the constructor refuses
  // whatever yields nothing here.
  switch (type) {
    case VarType::Variant: return Variant();
    case VarType::Boolean: return Variant(false);
    case VarType::Byte: return Variant(std::uint8_t{0});
    case VarType::Integer: return Variant(std::int16_t{0});
    case VarType::Long: return Variant(std::int32_t{0});
    case VarType::Single: return Variant(0.0f);
    case VarType::Double: return Variant(0.0);
    case VarType::Currency: return Variant(Currency{});
    case VarType::Date: return Variant(Date{});
    case VarType::Decimal: return Variant(Decimal{});
    case VarType::String: return Variant(BStr());
    case VarType::Object: return Variant(nullptr);
    case VarType::Unknown: return Variant::unknown(nullptr);
    case VarType::Error: return Variant::errorValue(0);
    default: return std::nullopt;
  }
}

}  // namespace

// Bounds {0, 3} and {1, 2} give 3 * 2 = 6 elements; a count of 0 in one dimension leaves the array
// with no elements.
SafeArray::SafeArray(VarType elementType, std::vector<ArrayBound> bounds)
    : elementType_(elementType), bounds_(std::move(bounds)) {
  const auto zero = zeroOf(elementType_);
  if (!zero || bounds_.empty()) throw Error(errc::InvalidProcedureCall);
  std::size_t total = 1;
  for (const ArrayBound& b : bounds_) {
    // The upper bound must stay a Long, and the element count addressable.
    if (static_cast<std::int64_t>(b.lower) + b.count - 1 > std::numeric_limits<std::int32_t>::max())
      throw Error(errc::OutOfMemory);
    // Dividing the limit instead of multiplying the counts keeps the test itself from overflowing,
    // and the zero check prevents a division by zero.
    if (b.count != 0 && total > std::numeric_limits<std::size_t>::max() / sizeof(Variant) / b.count)
      throw Error(errc::OutOfMemory);
    total *= b.count;
  }
  elements_.assign(total, *zero);
}

// An empty vector gives bounds {0, 0}, so LBound is 0 and UBound -1.
SafeArray SafeArray::of(std::vector<Variant> elements) {
  SafeArray array(VarType::Variant, {ArrayBound{0, static_cast<std::uint32_t>(elements.size())}});
  for (std::size_t i = 0; i < elements.size(); ++i) array.elements_[i] = elements[i].value();
  return array;
}

std::int32_t SafeArray::lBound(std::size_t dimension) const {
  if (dimension < 1 || dimension > bounds_.size()) throw Error(errc::SubscriptOutOfRange);
  return bounds_[dimension - 1].lower;
}

std::int32_t SafeArray::uBound(std::size_t dimension) const {
  if (dimension < 1 || dimension > bounds_.size()) throw Error(errc::SubscriptOutOfRange);
  const ArrayBound& b = bounds_[dimension - 1];
  // Worked in 64 bits because count is unsigned: a lower bound of 0 with count 0 must come out as
  // -1.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(b.lower) + b.count - 1);
}

// With bounds {0, 3} and {1, 2}, indices (2, 2) become 2 * 1 + 1 * 3 = 5, the last of the six
// elements.
std::size_t SafeArray::offsetOf(std::span<const std::int32_t> indices) const {
  if (indices.size() != bounds_.size()) throw Error(errc::SubscriptOutOfRange);
  std::size_t offset = 0;
  std::size_t stride = 1;
  for (std::size_t d = 0; d < bounds_.size(); ++d) {
    // The subtraction is widened, since a large index less a negative lower bound can exceed 32
    // bits.
    const std::int64_t i = static_cast<std::int64_t>(indices[d]) - bounds_[d].lower;
    if (i < 0 || i >= static_cast<std::int64_t>(bounds_[d].count)) throw Error(errc::SubscriptOutOfRange);
    offset += static_cast<std::size_t>(i) * stride;
    stride *= bounds_[d].count;
  }
  return offset;
}

const Variant& SafeArray::at(std::span<const std::int32_t> indices) const { return elements_[offsetOf(indices)]; }

// A bad index is reported before the value is converted, and a failed conversion leaves the old
// element in place.
void SafeArray::set(std::span<const std::int32_t> indices, const Variant& value) {
  const std::size_t offset = offsetOf(indices);
  elements_[offset] = convertTo(value, elementType_);
}

}  // namespace zeltapj::automation
