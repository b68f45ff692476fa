// TranslationSequenceStore: the translation sequence as the settings store keeps it — the seven
// sections, reading and writing the stored items with their highest index, and the sequence the
// automation method gives as one place per section.
#pragma once

#include "core/ComponentSettings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zeltapj::host {

// The sections by the number that identifies them in the store and in the dialog.
namespace section {
inline constexpr std::int16_t Slides = 0;
inline constexpr std::int16_t Notes = 1;
inline constexpr std::int16_t SlideMaster = 2;
inline constexpr std::int16_t TitleMaster = 3;
inline constexpr std::int16_t NotesMaster = 4;
inline constexpr std::int16_t HandOutMaster = 5;
inline constexpr std::int16_t SlidesNotes = 6;
inline constexpr std::int16_t Count = 7;
}  // namespace section

// The catalogue entry that names a section ("Slides" is message 11, "Slides/Notes" 17).
[[nodiscard]] constexpr int sectionCaption(std::int16_t number) { return 11 + number; }

// The stored sequence, first place first: items 0 to "TS ItemCount", an absent one reading as
// section 0 (so a count above 6, which no writer stores, brings in section 0 for the items
// beyond those there are); nullopt when the count is -1, its default: none stored; no items for
// another negative count. The numbers are returned as stored, even those that name no
// section. A number that does not fit 16 bits raises 6.
[[nodiscard]] std::optional<std::vector<std::int16_t>> readStoredSequence(const core::ComponentSettings& settings);

// Stores the sections as items 0, 1, ... in order, then their highest index as
// "TS ItemCount" (-1 for none). Items above it keep whatever an earlier write left.
void writeSequence(core::ComponentSettings& settings, std::span<const std::int16_t> sections);

// The sequence given as one place (1 to 7) per section, in section order: the sections by
// place, gaps between the places closed up, so that every item stored is one the caller
// named. A place outside 1 to 7 leaves its section out; of sections sharing a place the last
// in section order wins.
[[nodiscard]] std::vector<std::int16_t> sequenceFromPlaces(const std::array<std::int16_t, section::Count>& places);

}  // namespace zeltapj::host
