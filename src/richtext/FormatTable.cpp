// The deduplicating format table with its shared font names.
#include "richtext/FormatTable.h"

#include "automation/Error.h"

#include <bit>

namespace zeltapj::richtext {

namespace {

// The hash is 64 bits wide on every build, so that its high half can be a slot's tag in the
// 32-bit DLL as well.
void mix(std::uint64_t& seed, std::uint64_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

std::uint64_t hashFloat(float value) {
  // +0 and -0 compare equal and so must hash equal.
  return value == 0 ? 0 : std::bit_cast<std::uint32_t>(value);
}

constexpr std::int32_t emptySlot = -1;

// The part of a hash a slot keeps, so that most probes never touch the formats.
std::uint32_t tagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

}  // namespace

std::uint64_t FormatTable::hashOf(const Format& f) noexcept {
  std::uint64_t seed = 0;
  mix(seed, static_cast<std::size_t>(f.bold) | (static_cast<std::size_t>(f.italic) << 1) |
                (static_cast<std::size_t>(f.underline) << 2) | (static_cast<std::size_t>(f.emboss) << 3) |
                (static_cast<std::size_t>(f.shadow) << 4));
  mix(seed, static_cast<std::size_t>(static_cast<std::uint32_t>(f.attribute4)));
  mix(seed, static_cast<std::size_t>(static_cast<std::uint32_t>(f.attribute3)));
  mix(seed, hashFloat(f.offset));
  mix(seed, static_cast<std::size_t>(static_cast<std::uint32_t>(f.fontColour)));
  mix(seed, f.asianFont.name.hash());
  mix(seed, static_cast<std::size_t>(static_cast<std::uint16_t>(f.asianFont.charset)));
  mix(seed, f.westernFont.name.hash());
  mix(seed, static_cast<std::size_t>(static_cast<std::uint16_t>(f.westernFont.charset)));
  mix(seed, hashFloat(f.size));
  // The slots are chosen by the low bits: spread every bit into them.
  seed ^= seed >> 33;
  seed *= 0xff51afd7ed558ccdULL;
  seed ^= seed >> 33;
  return seed;
}

FormatTable::FormatTable() { clear(); }

std::size_t FormatTable::slotOf(const Format& format, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  const std::uint32_t tag = tagOf(hash);
  for (auto slot = static_cast<std::size_t>(hash & mask);; slot = (slot + 1) & mask) {
    const Slot& s = slots_[slot];
    if (s.index == emptySlot) return slot;
    if (s.tag == tag && formats_[static_cast<std::size_t>(s.index)] == format) return slot;
  }
}

void FormatTable::grow() {
  // Kept at most half full, so that probes stay short.
  slots_.assign(slots_.empty() ? 16 : slots_.size() * 2, Slot{emptySlot, 0});
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = 0; i < formats_.size(); ++i) {
    auto slot = static_cast<std::size_t>(hashes_[i] & mask);
    while (slots_[slot].index != emptySlot) slot = (slot + 1) & mask;
    slots_[slot] = Slot{static_cast<std::int32_t>(i), tagOf(hashes_[i])};
  }
}

FontName FormatTable::intern(const FontName& name) { return *names_.insert(name).first; }

std::int32_t FormatTable::findOrAdd(const Format& format) {
  const std::uint64_t hash = hashOf(format);
  std::size_t slot = slotOf(format, hash);
  if (slots_[slot].index != emptySlot) return slots_[slot].index;
  if ((formats_.size() + 1) * 2 > slots_.size()) {
    formats_.reserve(formats_.size() + 1);  // may throw before anything changed
    hashes_.reserve(hashes_.size() + 1);
    grow();
    slot = slotOf(format, hash);
  }
  const auto index = static_cast<std::int32_t>(formats_.size());
  Format stored = format;
  stored.asianFont.name = intern(format.asianFont.name);
  stored.westernFont.name = intern(format.westernFont.name);
  formats_.push_back(std::move(stored));
  hashes_.push_back(hash);
  slots_[slot] = Slot{index, tagOf(hash)};
  return index;
}

std::int32_t FormatTable::find(const Format& format) const {
  return slots_[slotOf(format, hashOf(format))].index;
}

const Format& FormatTable::at(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= formats_.size()) {
    throw automation::Error(automation::errc::SubscriptOutOfRange);
  }
  return formats_[static_cast<std::size_t>(index)];
}

void FormatTable::clear(const Format& defaultFormat) {
  formats_.clear();
  hashes_.clear();
  slots_.clear();
  names_.clear();
  grow();
  findOrAdd(defaultFormat);
}

}  // namespace zeltapj::richtext
