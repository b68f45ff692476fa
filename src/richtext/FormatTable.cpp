// The deduplicating format table.
#include "richtext/FormatTable.h"

#include "automation/Error.h"

#include <functional>
#include <string_view>

namespace zeltapj::richtext {

namespace {

void mix(std::size_t& seed, std::size_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

std::size_t hashFloat(float value) {
  // +0 and -0 compare equal and so must hash equal.
  return value == 0 ? 0 : std::hash<float>{}(value);
}

}  // namespace

std::size_t FormatTable::Hash::operator()(const Format& f) const noexcept {
  std::size_t seed = 0;
  mix(seed, static_cast<std::size_t>(f.bold) | (static_cast<std::size_t>(f.italic) << 1) |
                (static_cast<std::size_t>(f.underline) << 2) | (static_cast<std::size_t>(f.emboss) << 3) |
                (static_cast<std::size_t>(f.shadow) << 4));
  mix(seed, static_cast<std::size_t>(static_cast<std::uint32_t>(f.attribute4)));
  mix(seed, static_cast<std::size_t>(static_cast<std::uint32_t>(f.attribute3)));
  mix(seed, hashFloat(f.offset));
  mix(seed, static_cast<std::size_t>(static_cast<std::uint32_t>(f.fontColour)));
  mix(seed, std::hash<std::u16string_view>{}(f.asianFont.name));
  mix(seed, static_cast<std::size_t>(static_cast<std::uint16_t>(f.asianFont.charset)));
  mix(seed, std::hash<std::u16string_view>{}(f.westernFont.name));
  mix(seed, static_cast<std::size_t>(static_cast<std::uint16_t>(f.westernFont.charset)));
  mix(seed, hashFloat(f.size));
  return seed;
}

FormatTable::FormatTable() { clear(); }

std::int32_t FormatTable::findOrAdd(const Format& format) {
  if (const auto found = index_.find(format); found != index_.end()) return found->second;
  const auto index = static_cast<std::int32_t>(formats_.size());
  formats_.push_back(format);
  index_.emplace(format, index);
  return index;
}

std::int32_t FormatTable::find(const Format& format) const {
  const auto found = index_.find(format);
  return found == index_.end() ? -1 : found->second;
}

const Format& FormatTable::at(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= formats_.size()) {
    throw automation::Error(automation::errc::SubscriptOutOfRange);
  }
  return formats_[static_cast<std::size_t>(index)];
}

void FormatTable::clear(const Format& defaultFormat) {
  formats_.clear();
  index_.clear();
  findOrAdd(defaultFormat);
}

}  // namespace zeltapj::richtext
