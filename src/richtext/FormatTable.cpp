// The deduplicating format table with its list of fonts.
#include "richtext/FormatTable.h"

#include "automation/Error.h"

#include <bit>

namespace zeltapj::richtext {

namespace {

// In 64 bits on every build: the mixing below shifts by more than 32.
void mix(std::uint64_t& seed, std::uint64_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

std::uint64_t hashFloat(float value) {
  // +0 and -0 compare equal and so must hash equal.
  return value == 0 ? 0 : std::bit_cast<std::uint32_t>(value);
}

constexpr std::uint32_t emptySlot = 0xFFFFFFFF;

}  // namespace

std::uint32_t FormatTable::hashOf(const Record& r) noexcept {
  std::uint64_t seed = 0;
  mix(seed, r.flags);
  mix(seed, static_cast<std::uint32_t>(r.attribute4));
  mix(seed, static_cast<std::uint32_t>(r.attribute3));
  mix(seed, hashFloat(r.offset));
  mix(seed, static_cast<std::uint32_t>(r.fontColour));
  mix(seed, r.asianFont);
  mix(seed, r.westernFont);
  mix(seed, hashFloat(r.size));
  // The slots are chosen by the low bits: spread every bit into them.
  seed ^= seed >> 33;
  seed *= 0xff51afd7ed558ccdULL;
  seed ^= seed >> 33;
  return static_cast<std::uint32_t>(seed);
}

FormatTable::FormatTable() { clear(); }

FormatTable::Record FormatTable::recordOf(const Format& f, std::uint32_t asianFont, std::uint32_t westernFont) {
  Record r;
  r.flags = static_cast<std::uint8_t>(static_cast<unsigned>(f.bold) | static_cast<unsigned>(f.italic) << 1 |
                                      static_cast<unsigned>(f.underline) << 2 | static_cast<unsigned>(f.emboss) << 3 |
                                      static_cast<unsigned>(f.shadow) << 4);
  r.attribute4 = f.attribute4;
  r.attribute3 = f.attribute3;
  r.offset = f.offset;
  r.fontColour = f.fontColour;
  r.asianFont = asianFont;
  r.westernFont = westernFont;
  r.size = f.size;
  return r;
}

std::uint32_t FormatTable::findFont(const FontSpec& font) const {
  const auto found = fontNumbers_.find(font);
  return found == fontNumbers_.end() ? noFont : found->second;
}

std::uint32_t FormatTable::fontNumber(const FontSpec& font) {
  for (const RecentFont& recent : recentFonts_) {
    if (recent.number != noFont && recent.font.name.sharesWith(font.name) && recent.font.charset == font.charset) {
      return recent.number;
    }
  }
  const auto [it, added] = fontNumbers_.try_emplace(font, static_cast<std::uint32_t>(fonts_.size()));
  if (added) {
    try {
      fonts_.push_back(font);
    } catch (...) {
      fontNumbers_.erase(it);
      throw;
    }
  }
  recentFonts_[1] = std::move(recentFonts_[0]);
  recentFonts_[0] = RecentFont{it->first, it->second};
  return it->second;
}

std::size_t FormatTable::slotOf(const Record& record) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hashOf(record) & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t index = slots_[slot];
    if (index == emptySlot || records_[index] == record) return slot;
  }
}

void FormatTable::grow() {
  // Kept at most three quarters full: slots are four bytes, so probes stay short for little.
  slots_.assign(slots_.empty() ? 16 : slots_.size() * 2, emptySlot);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    std::size_t slot = hashOf(records_[i]) & mask;
    while (slots_[slot] != emptySlot) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(i);
  }
}

std::int32_t FormatTable::findOrAdd(const Format& format) {
  const Record record = recordOf(format, fontNumber(format.asianFont), fontNumber(format.westernFont));
  std::size_t slot = slotOf(record);
  if (slots_[slot] != emptySlot) return static_cast<std::int32_t>(slots_[slot]);
  if ((records_.size() + 1) * 4 > slots_.size() * 3) {
    grow();
    slot = slotOf(record);
  }
  const auto index = static_cast<std::int32_t>(records_.size());
  records_.push_back(record);
  slots_[slot] = static_cast<std::uint32_t>(index);
  return index;
}

std::int32_t FormatTable::find(const Format& format) const {
  const std::uint32_t asianFont = findFont(format.asianFont);
  const std::uint32_t westernFont = findFont(format.westernFont);
  if (asianFont == noFont || westernFont == noFont) return -1;  // a format naming it would be known
  const Record record = recordOf(format, asianFont, westernFont);
  const std::uint32_t index = slots_[slotOf(record)];
  return index == emptySlot ? -1 : static_cast<std::int32_t>(index);
}

Format FormatTable::at(std::int32_t index) const {
  if (!holds(index)) throw automation::Error(automation::errc::SubscriptOutOfRange);
  const Record& r = records_[static_cast<std::size_t>(index)];
  Format f;
  f.bold = (r.flags & 1) != 0;
  f.italic = (r.flags & 2) != 0;
  f.underline = (r.flags & 4) != 0;
  f.emboss = (r.flags & 8) != 0;
  f.shadow = (r.flags & 16) != 0;
  f.attribute4 = r.attribute4;
  f.attribute3 = r.attribute3;
  f.offset = r.offset;
  f.fontColour = r.fontColour;
  f.asianFont = fonts_[r.asianFont];
  f.westernFont = fonts_[r.westernFont];
  f.size = r.size;
  return f;
}

void FormatTable::clear(const Format& defaultFormat) {
  records_.clear();
  slots_.clear();
  fonts_.clear();
  fontNumbers_.clear();
  for (RecentFont& recent : recentFonts_) recent = RecentFont{};
  grow();
  findOrAdd(defaultFormat);
}

}  // namespace zeltapj::richtext
