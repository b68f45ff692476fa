// TranslationParts: the parts of a presentation (slides, notes pages, masters) that the
// translation sequence names, in its order, each with the label the editor shows for it.
#pragma once

#include "automation/BStr.h"
#include "powerpoint/presentation/Presentation.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace zeltapj::peers::addin::zeltaj {

// The kinds of part that statistics are given for.
enum class PartGroup : std::uint8_t { Slides, Notes, Masters };

struct TranslationPart {
  std::shared_ptr<powerpoint::presentation::Slide> slide;
  std::int16_t section = 0;  // the section of the sequence that brought the part in
  PartGroup group = PartGroup::Slides;
  // "Slide 2/5", "Notes 2/5", "Slide Master 1/1", "Layout 3/11", "Notes Master", "Handout Master".
  automation::BStr label;
};

// The sequence as the settings store keeps it, or slides only when none is stored or the
// stored count holds no item. A stored number that names no section raises
// automation::Error 5, naming it.
[[nodiscard]] std::vector<std::int16_t> translationSequence(const std::optional<std::vector<std::int16_t>>& stored);

// The parts the sections name, in sequence order: slides (0), notes pages (1), slide masters
// each followed by its layouts (2), title masters (3; a .pptx has none), the notes master (4),
// the handout master (5), each slide followed by its notes page (6). A part named by two
// sections comes once, where it is first named.
[[nodiscard]] std::vector<TranslationPart> translationParts(const powerpoint::presentation::Presentation& presentation,
                                                            std::span<const std::int16_t> sequence);

// Every part of the presentation once, for statistics, extraction and clean-up: slides, notes
// pages, masters with their layouts, notes and handout masters.
[[nodiscard]] std::vector<TranslationPart> allTranslationParts(const powerpoint::presentation::Presentation& presentation);

}  // namespace zeltapj::peers::addin::zeltaj
