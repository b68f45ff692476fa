// The reader's table of resolved character properties.
#include "richtext/rtf/ResolvedFormats.h"

namespace zeltapj::richtext::rtf {

std::optional<ResolvedFormats::Key> ResolvedFormats::keyOf(const CharacterProperties& p) noexcept {
  if (!(p.extension == ExtensionProperties{})) return std::nullopt;
  Key key;
  key.flags = static_cast<std::uint32_t>(p.bold) | static_cast<std::uint32_t>(p.italic) << 1 |
              static_cast<std::uint32_t>(p.underline) << 2 | static_cast<std::uint32_t>(p.emboss) << 3 |
              static_cast<std::uint32_t>(p.shadow) << 4 | static_cast<std::uint32_t>(p.doubleByte) << 5 |
              static_cast<std::uint32_t>(p.script) << 6;
  key.baselineHalfPoints = p.baselineHalfPoints;
  key.colourIndex = p.colourIndex;
  key.halfPoints = p.halfPoints;
  key.westernFont = p.westernFont;
  key.asianFont = p.asianFont;
  return key;
}

std::size_t ResolvedFormats::hashOf(const Key& key) noexcept {
  std::size_t seed = 0;
  const auto mix = [&seed](std::uint32_t value) { seed = (seed ^ value) * 0x9e3779b97f4a7c15ULL; };
  mix(key.flags);
  mix(static_cast<std::uint32_t>(key.baselineHalfPoints));
  mix(static_cast<std::uint32_t>(key.colourIndex));
  mix(static_cast<std::uint32_t>(key.halfPoints));
  mix(static_cast<std::uint32_t>(key.westernFont));
  mix(static_cast<std::uint32_t>(key.asianFont));
  return seed ^ (seed >> 32);
}

ResolvedFormats::Entry* ResolvedFormats::find(const Key& key) {
  if (slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hashOf(key) & mask; slots_[slot].used; slot = (slot + 1) & mask) {
    if (slots_[slot].key == key) return &slots_[slot];
  }
  return nullptr;
}

ResolvedFormats::Entry& ResolvedFormats::add(const Key& key) {
  if ((size_ + 1) * 2 > slots_.size()) grow();
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = hashOf(key) & mask;
  while (slots_[slot].used) slot = (slot + 1) & mask;
  Entry& entry = slots_[slot];
  entry.key = key;
  entry.used = true;
  ++size_;
  return entry;
}

void ResolvedFormats::grow() {
  std::vector<Entry> old(slots_.empty() ? 64 : slots_.size() * 2);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Entry& entry : old) {
    if (!entry.used) continue;
    std::size_t slot = hashOf(entry.key) & mask;
    while (slots_[slot].used) slot = (slot + 1) & mask;
    slots_[slot] = entry;
  }
}

void ResolvedFormats::clear() {
  std::vector<Entry>().swap(slots_);
  size_ = 0;
}

}  // namespace zeltapj::richtext::rtf
