// The parts of a presentation in the order of the translation sequence.
#include "addin/zeltaj/TranslationParts.h"

#include "automation/Conversions.h"
#include "automation/Error.h"

#include <algorithm>

namespace zeltapj::peers::addin::zeltaj {

using automation::BStr;
using powerpoint::presentation::Presentation;
using powerpoint::presentation::Slide;

namespace {

// Section numbers are expanded into one flat list of labelled parts. translationSequence checks
// the stored numbers, translationParts passes each to addSection in order, and PartList drops
// missing parts and repeats. The order of the sections therefore decides both the order of the
// parts and which section, group and label a repeated part keeps.
constexpr std::int16_t kSlides = 0, kNotes = 1, kSlideMaster = 2, kTitleMaster = 3, kNotesMaster = 4,
                       kHandOutMaster = 5, kSlidesNotes = 6;

BStr numbered(const char16_t* name, std::size_t ordinal, std::size_t count) {
  return BStr(name) + u" " + automation::cStr(automation::Variant(static_cast<std::int32_t>(ordinal))) + u"/" +
         automation::cStr(automation::Variant(static_cast<std::int32_t>(count)));
}

class PartList {
 public:
  void add(const std::shared_ptr<Slide>& slide, std::int16_t section, PartGroup group, BStr label) {
    // A slide without a notes page, or a presentation without a notes or handout master, arrives
    // here as null and is passed over.
    if (!slide) return;
    // Parts are the same when they are the same object, whatever their labels. For the sequence 0,
    // 6 the second section adds only the notes pages, because the slides are already listed.
    const bool known = std::any_of(parts_.begin(), parts_.end(), [&](const TranslationPart& p) { return p.slide == slide; });
    if (!known) parts_.push_back({slide, section, group, std::move(label)});
  }
  std::vector<TranslationPart> take() { return std::move(parts_); }

 private:
  std::vector<TranslationPart> parts_;
};

void addSection(PartList& list, const Presentation& p, std::int16_t section) {
  const std::size_t slides = p.slides.size();
  switch (section) {
    case kSlides:
      for (std::size_t i = 0; i < slides; ++i) list.add(p.slides[i], section, PartGroup::Slides, numbered(u"Slide", i + 1, slides));
      break;
    case kNotes:
      // Notes are numbered by their slide, so a missing page leaves a gap: Notes 1/3 may be
      // followed by Notes 3/3.
      for (std::size_t i = 0; i < slides; ++i)
        list.add(p.slides[i]->notes, section, PartGroup::Notes, numbered(u"Notes", i + 1, slides));
      break;
    case kSlideMaster: {
      // The total is needed before the first label is made, and layout numbers run on across
      // masters. With masters of 11 and 3 layouts, the second master's first layout is Layout
      // 12/14.
      std::size_t layouts = 0;
      for (const auto& master : p.slideMasters) layouts += master->layouts.size();
      std::size_t layout = 0;
      for (std::size_t m = 0; m < p.slideMasters.size(); ++m) {
        list.add(p.slideMasters[m], section, PartGroup::Masters, numbered(u"Slide Master", m + 1, p.slideMasters.size()));
        for (const auto& l : p.slideMasters[m]->layouts)
          list.add(l, section, PartGroup::Masters, numbered(u"Layout", ++layout, layouts));
      }
      break;
    }
    case kTitleMaster:
      break;
    case kNotesMaster:
      list.add(p.notesMaster, section, PartGroup::Masters, u"Notes Master");
      break;
    case kHandOutMaster:
      list.add(p.handoutMaster, section, PartGroup::Masters, u"Handout Master");
      break;
    case kSlidesNotes:
      for (std::size_t i = 0; i < slides; ++i) {
        list.add(p.slides[i], section, PartGroup::Slides, numbered(u"Slide", i + 1, slides));
        list.add(p.slides[i]->notes, section, PartGroup::Notes, numbered(u"Notes", i + 1, slides));
      }
      break;
    default:
      break;
  }
}

}  // namespace

std::vector<std::int16_t> translationSequence(const std::optional<std::vector<std::int16_t>>& stored) {
  if (!stored || stored->empty()) return {kSlides};
  // Unknown numbers must be caught here, since addSection ignores them without an error.
  for (const std::int16_t section : *stored)
    if (section < kSlides || section > kSlidesNotes)
      throw automation::Error(5, u"The stored translation sequence names section " +
                                     automation::cStr(automation::Variant(section)) + u", which does not exist.");
  return *stored;
}

std::vector<TranslationPart> translationParts(const Presentation& presentation, std::span<const std::int16_t> sequence) {
  PartList list;
  for (const std::int16_t section : sequence) addSection(list, presentation, section);
  return list.take();
}

std::vector<TranslationPart> allTranslationParts(const Presentation& presentation) {
  PartList list;
  // Section 6 would only repeat the slides and notes of 0 and 1, and section 3 adds no parts.
  for (const std::int16_t section : {kSlides, kNotes, kSlideMaster, kNotesMaster, kHandOutMaster})
    addSection(list, presentation, section);
  return list.take();
}

}  // namespace zeltapj::peers::addin::zeltaj
