// The deduplicating format table with its shared font names.
#include "richtext/FormatTable.h"

#include "automation/Error.h"

#include <bit>

namespace zeltapj::richtext {

namespace {

void mix(std::size_t& seed, std::size_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

std::size_t hashFloat(float value) {
  // +0 and -0 compare equal and so must hash equal.
  return value == 0 ? 0 : std::bit_cast<std::uint32_t>(value);
}

constexpr std::uint32_t emptySlot = 0xFFFFFFFF;

}  // namespace

std::uint32_t FormatTable::hashOf(const Format& f) noexcept {
  std::size_t seed = 0;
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
  return static_cast<std::uint32_t>(seed);
}

FormatTable::FormatTable() { clear(); }

std::size_t FormatTable::slotOf(const Format& format, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t index = slots_[slot];
    if (index == emptySlot) return slot;
    if (hashes_[index] == hash && formats_[index] == format) return slot;
  }
}

void FormatTable::grow() {
  // Kept at most three quarters full: slots are four bytes, so probes stay short for little.
  slots_.assign(slots_.empty() ? 16 : slots_.size() * 2, emptySlot);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = 0; i < formats_.size(); ++i) {
    std::size_t slot = hashes_[i] & mask;
    while (slots_[slot] != emptySlot) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(i);
  }
}

FontName FormatTable::intern(const FontName& name) { return *names_.insert(name).first; }

std::int32_t FormatTable::findOrAdd(const Format& format) {
  const std::uint32_t hash = hashOf(format);
  std::size_t slot = slotOf(format, hash);
  if (slots_[slot] != emptySlot) return static_cast<std::int32_t>(slots_[slot]);
  if ((formats_.size() + 1) * 4 > slots_.size() * 3) {
    hashes_.reserve(hashes_.size() + 1);  // may throw before anything changed
    grow();
    slot = slotOf(format, hash);
  }
  const auto index = static_cast<std::int32_t>(formats_.size());
  Format stored = format;
  stored.asianFont.name = intern(format.asianFont.name);
  stored.westernFont.name = intern(format.westernFont.name);
  hashes_.push_back(hash);
  try {
    formats_.push_back(std::move(stored));
  } catch (...) {
    hashes_.pop_back();
    throw;
  }
  slots_[slot] = static_cast<std::uint32_t>(index);
  return index;
}

std::int32_t FormatTable::find(const Format& format) const {
  const std::uint32_t index = slots_[slotOf(format, hashOf(format))];
  return index == emptySlot ? -1 : static_cast<std::int32_t>(index);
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
