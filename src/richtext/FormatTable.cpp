// The deduplicating format table with its list of fonts.
#include "richtext/FormatTable.h"

#include "automation/Error.h"

#include <bit>
#include <cmath>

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

// The packed form, from the lowest bit up: the toggles (7 bits), the size in half points (14),
// the colour (24), the Asian and the Western font's number (8 each) and the offset (2: none,
// superscript, subscript). The highest bit marks a record kept in full, whose number in the
// list of those stands in the low 32 bits.
constexpr std::uint64_t keptInFull = std::uint64_t{1} << 63;
constexpr int sizeShift = 7;
constexpr int colourShift = 21;
constexpr int asianFontShift = 45;
constexpr int westernFontShift = 53;
constexpr int offsetShift = 61;
constexpr std::uint32_t packedFonts = 256;
constexpr float maxHalfPoints = 16383;
constexpr std::uint64_t flagBits = 0x7F;
// The offsets that superscript and subscript give, the only ones besides none that pack.
constexpr float superscriptOffset = 30;
constexpr float subscriptOffset = -25;

}  // namespace

std::optional<FormatTable::Packed> FormatTable::packed(const Record& r) noexcept {
  if (r.attribute3 != 0 || r.attribute4 != 0) return std::nullopt;
  if ((static_cast<std::uint32_t>(r.fontColour) & 0xFF000000u) != 0) return std::nullopt;
  if (r.asianFont >= packedFonts || r.westernFont >= packedFonts) return std::nullopt;
  const float halfPoints = r.size * 2;
  if (!(halfPoints >= 0 && halfPoints <= maxHalfPoints) || halfPoints != std::floor(halfPoints)) return std::nullopt;
  std::uint64_t offset = 0;
  if (r.offset == superscriptOffset) offset = 1;
  else if (r.offset == subscriptOffset) offset = 2;
  else if (r.offset != 0) return std::nullopt;
  // -0 packs as 0: they compare equal, as Format's members do.
  return std::uint64_t{r.flags} | static_cast<std::uint64_t>(halfPoints) << sizeShift |
         std::uint64_t{static_cast<std::uint32_t>(r.fontColour)} << colourShift |
         std::uint64_t{r.asianFont} << asianFontShift | std::uint64_t{r.westernFont} << westernFontShift |
         offset << offsetShift;
}

FormatTable::Record FormatTable::unpacked(Packed p) const {
  if ((p & keptInFull) != 0) return full_[static_cast<std::uint32_t>(p)];
  Record r;
  r.flags = static_cast<std::uint8_t>(p & flagBits);
  r.size = static_cast<float>((p >> sizeShift) & 0x3FFF) / 2;
  r.fontColour = static_cast<std::int32_t>((p >> colourShift) & 0xFFFFFF);
  r.asianFont = static_cast<std::uint32_t>((p >> asianFontShift) & 0xFF);
  r.westernFont = static_cast<std::uint32_t>((p >> westernFontShift) & 0xFF);
  const std::uint64_t offset = (p >> offsetShift) & 3;
  r.offset = offset == 1 ? superscriptOffset : offset == 2 ? subscriptOffset : 0.0f;
  return r;
}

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

std::uint32_t FormatTable::hashOf(Packed p) noexcept {
  p ^= p >> 33;
  p *= 0xff51afd7ed558ccdULL;
  p ^= p >> 33;
  p *= 0xc4ceb9fe1a85ec53ULL;
  p ^= p >> 33;
  return static_cast<std::uint32_t>(p);
}

FormatTable::FormatTable() { clear(); }

FormatTable::Record FormatTable::recordOf(const Format& f, std::uint32_t asianFont, std::uint32_t westernFont) {
  Record r;
  r.flags = static_cast<std::uint8_t>(static_cast<unsigned>(f.bold) | static_cast<unsigned>(f.italic) << 1 |
                                      static_cast<unsigned>(f.underline) << 2 | static_cast<unsigned>(f.emboss) << 3 |
                                      static_cast<unsigned>(f.shadow) << 4 |
                                      static_cast<unsigned>(f.strikethrough) << 5 |
                                      static_cast<unsigned>(f.reducedScript) << 6);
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

std::size_t FormatTable::slotOf(const Record& record, const std::optional<Packed>& packed) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = (packed ? hashOf(*packed) : hashOf(record)) & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t index = slots_[slot];
    if (index == emptySlot) return slot;
    const Packed stored = records_[index];
    if (packed ? stored == *packed
               : (stored & keptInFull) != 0 && full_[static_cast<std::uint32_t>(stored)] == record) {
      return slot;
    }
  }
}

void FormatTable::grow() {
  // Kept at most three quarters full: slots are four bytes, so probes stay short for little.
  // The slots are made anew from the records, so the old ones go first.
  const std::size_t size = slots_.empty() ? 16 : slots_.size() * 2;
  std::vector<std::uint32_t>().swap(slots_);
  slots_.assign(size, emptySlot);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const Packed stored = records_[i];
    std::size_t slot = ((stored & keptInFull) != 0 ? hashOf(full_[static_cast<std::uint32_t>(stored)]) : hashOf(stored)) & mask;
    while (slots_[slot] != emptySlot) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(i);
  }
}

std::int32_t FormatTable::findOrAdd(const Format& format) {
  const Record record = recordOf(format, fontNumber(format.asianFont), fontNumber(format.westernFont));
  const std::optional<Packed> form = packed(record);
  std::size_t slot = slotOf(record, form);
  if (slots_[slot] != emptySlot) return static_cast<std::int32_t>(slots_[slot]);
  // Indices are handed out as non-negative 32-bit numbers.
  if (records_.size() >= 0x7FFFFFFF) throw automation::Error(automation::errc::OutOfMemory);
  if ((records_.size() + 1) * 4 > slots_.size() * 3) {
    grow();
    slot = slotOf(record, form);
  }
  const auto index = static_cast<std::int32_t>(records_.size());
  if (form) {
    records_.push_back(*form);
  } else {
    full_.push_back(record);
    try {
      records_.push_back(keptInFull | (full_.size() - 1));
    } catch (...) {
      full_.pop_back();
      throw;
    }
  }
  slots_[slot] = static_cast<std::uint32_t>(index);
  return index;
}

std::int32_t FormatTable::find(const Format& format) const {
  const std::uint32_t asianFont = findFont(format.asianFont);
  const std::uint32_t westernFont = findFont(format.westernFont);
  if (asianFont == noFont || westernFont == noFont) return -1;  // a format naming it would be known
  const Record record = recordOf(format, asianFont, westernFont);
  const std::uint32_t index = slots_[slotOf(record, packed(record))];
  return index == emptySlot ? -1 : static_cast<std::int32_t>(index);
}

Format FormatTable::at(std::int32_t index) const {
  if (!holds(index)) throw automation::Error(automation::errc::SubscriptOutOfRange);
  const Record r = unpacked(records_[static_cast<std::size_t>(index)]);
  Format f;
  f.bold = (r.flags & 1) != 0;
  f.italic = (r.flags & 2) != 0;
  f.underline = (r.flags & 4) != 0;
  f.emboss = (r.flags & 8) != 0;
  f.shadow = (r.flags & 16) != 0;
  f.strikethrough = (r.flags & 32) != 0;
  f.reducedScript = (r.flags & 64) != 0;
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
  full_.clear();
  slots_.clear();
  fonts_.clear();
  fontNumbers_.clear();
  for (RecentFont& recent : recentFonts_) recent = RecentFont{};
  grow();
  findOrAdd(defaultFormat);
}

}  // namespace zeltapj::richtext
