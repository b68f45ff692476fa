// The reader's table of resolved character properties.
#include "richtext/rtf/ResolvedFormats.h"

#include <utility>

namespace zeltapj::richtext::rtf {

std::size_t ResolvedFormats::hashOf(const CharacterProperties& p) noexcept {
  std::size_t seed = 0;
  const auto mix = [&seed](std::size_t value) { seed = (seed ^ value) * 0x9e3779b97f4a7c15ULL; };
  mix(static_cast<std::size_t>(p.bold) | (static_cast<std::size_t>(p.italic) << 1) |
      (static_cast<std::size_t>(p.underline) << 2) | (static_cast<std::size_t>(p.emboss) << 3) |
      (static_cast<std::size_t>(p.shadow) << 4) | (static_cast<std::size_t>(p.doubleByte) << 5) |
      (static_cast<std::size_t>(p.script) << 6));
  mix(static_cast<std::uint32_t>(p.baselineHalfPoints));
  mix(static_cast<std::uint32_t>(p.colourIndex));
  mix(static_cast<std::uint32_t>(p.halfPoints));
  mix(static_cast<std::uint32_t>(p.westernFont));
  mix(static_cast<std::uint32_t>(p.asianFont));
  // The Extension words are rare: whether they are given is enough to spread them.
  const ExtensionProperties& e = p.extension;
  mix(static_cast<std::uint32_t>(e.attribute3) ^ static_cast<std::uint32_t>(e.attribute4) ^
      (e.offset ? 1u : 0u) ^ (e.size ? 2u : 0u) ^ (e.colour ? 4u : 0u) ^ (e.asianText ? 8u : 0u));
  return seed ^ (seed >> 32);
}

ResolvedFormats::Entry* ResolvedFormats::find(const CharacterProperties& p, std::size_t hash) {
  if (slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash & mask; slots_[slot].used; slot = (slot + 1) & mask) {
    if (slots_[slot].properties == p) return &slots_[slot];
  }
  return nullptr;
}

ResolvedFormats::Entry& ResolvedFormats::add(const CharacterProperties& p, std::size_t hash) {
  if ((size_ + 1) * 2 > slots_.size()) grow();
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = hash & mask;
  while (slots_[slot].used) slot = (slot + 1) & mask;
  Entry& entry = slots_[slot];
  entry.properties = p;
  entry.used = true;
  ++size_;
  return entry;
}

void ResolvedFormats::grow() {
  std::vector<Entry> old(slots_.empty() ? 32 : slots_.size() * 2);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (Entry& entry : old) {
    if (!entry.used) continue;
    std::size_t slot = hashOf(entry.properties) & mask;
    while (slots_[slot].used) slot = (slot + 1) & mask;
    slots_[slot] = std::move(entry);
  }
}

void ResolvedFormats::clear() {
  std::vector<Entry>().swap(slots_);
  size_ = 0;
}

}  // namespace zeltapj::richtext::rtf
