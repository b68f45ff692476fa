// The reader's table of resolved character properties.
#include "richtext/rtf/ResolvedFormats.h"

namespace zeltapj::richtext::rtf {

// Folds a property set into six integers. Two sets that differ must never give equal keys, or one
// would be handed the other's entry, so a new character property has to be packed here as well.
std::optional<ResolvedFormats::Key> ResolvedFormats::keyOf(const CharacterProperties& p) noexcept {
  if (!(p.extension == ExtensionProperties{})) return std::nullopt;
  Key key;
  // The script's values 0 to 2 fill bits 6 and 7, which is why strike starts at bit 8. Bold
  // superscript gives 1 | 1 << 6 = 65.
  key.flags = static_cast<std::uint32_t>(p.bold) | static_cast<std::uint32_t>(p.italic) << 1 |
              static_cast<std::uint32_t>(p.underline) << 2 | static_cast<std::uint32_t>(p.emboss) << 3 |
              static_cast<std::uint32_t>(p.shadow) << 4 | static_cast<std::uint32_t>(p.doubleByte) << 5 |
              static_cast<std::uint32_t>(p.script) << 6 | static_cast<std::uint32_t>(p.strike) << 8;
  key.baselineHalfPoints = p.baselineHalfPoints;
  key.colourIndex = p.colourIndex;
  key.halfPoints = p.halfPoints;
  key.westernFont = p.westernFont;
  key.asianFont = p.asianFont;
  return key;
}

std::size_t ResolvedFormats::hashOf(const Key& key) noexcept {
  // In 64 bits on every build: the last step shifts by 32, which a 32-bit size_t cannot take.
  std::uint64_t seed = 0;
  const auto mix = [&seed](std::uint32_t value) { seed = (seed ^ value) * 0x9e3779b97f4a7c15ULL; };
  mix(key.flags);
  mix(static_cast<std::uint32_t>(key.baselineHalfPoints));
  mix(static_cast<std::uint32_t>(key.colourIndex));
  mix(static_cast<std::uint32_t>(key.halfPoints));
  mix(static_cast<std::uint32_t>(key.westernFont));
  mix(static_cast<std::uint32_t>(key.asianFont));
  // Multiplying carries differences upwards, while slotOf() keeps just the low bits, so the high
  // half is folded down.
  return static_cast<std::size_t>(seed ^ (seed >> 32));
}

namespace {

constexpr std::uint32_t emptySlot = 0xFFFFFFFF;

}  // namespace

// Probes linearly, wrapping from slot 63 to 0 in a table of 64. The slots must not be empty, and
// the half left unused guarantees that the loop ends.
std::size_t ResolvedFormats::slotOf(const Key& key) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = hashOf(key) & mask;
  while (slots_[slot] != emptySlot && !(entries_[slots_[slot]].key == key)) slot = (slot + 1) & mask;
  return slot;
}

ResolvedFormats::Entry* ResolvedFormats::find(const Key& key) {
  if (slots_.empty()) return nullptr;
  const std::uint32_t number = slots_[slotOf(key)];
  return number == emptySlot ? nullptr : &entries_[number];
}

ResolvedFormats::Entry& ResolvedFormats::add(const Key& key) {
  // Growing comes before slotOf() because it renumbers the slots. The 33rd entry makes 66 > 64 and
  // doubles the table to 128.
  if ((entries_.size() + 1) * 2 > slots_.size()) grow();
  const std::size_t slot = slotOf(key);
  Entry& entry = entries_.emplace_back();
  entry.key = key;
  slots_[slot] = static_cast<std::uint32_t>(entries_.size() - 1);
  return entry;
}

void ResolvedFormats::grow() {
  // The slots are made anew from the entries, so the old ones go first.
  const std::size_t size = slots_.empty() ? 64 : slots_.size() * 2;
  std::vector<std::uint32_t>().swap(slots_);
  slots_.assign(size, emptySlot);
  for (std::size_t i = 0; i < entries_.size(); ++i) slots_[slotOf(entries_[i].key)] = static_cast<std::uint32_t>(i);
}

void ResolvedFormats::clear() {
  // Swapping with a temporary releases the storage; pointers from find() and add() dangle
  // afterwards.
  std::deque<Entry>().swap(entries_);
  std::vector<std::uint32_t>().swap(slots_);
}

}  // namespace zeltapj::richtext::rtf
