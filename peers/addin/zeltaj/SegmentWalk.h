// SegmentWalk: the segments of a presentation in translation order — part by part as the
// sequence gives them, shape by shape, paragraph by paragraph — and where each one stands.
#pragma once

#include "addin/zeltaj/ParagraphRecord.h"
#include "addin/zeltaj/TranslationParts.h"
#include "automation/BStr.h"

#include <optional>
#include <span>
#include <vector>

namespace zeltapj::peers::addin::zeltaj {

// A segment by the indices of its part (in the walk), shape, paragraph and segment.
struct SegmentPlace {
  std::size_t part = 0;
  std::size_t shape = 0;
  std::size_t paragraph = 0;
  std::size_t segment = 0;
  bool operator==(const SegmentPlace&) const = default;
};

class SegmentWalk {
 public:
  explicit SegmentWalk(std::vector<TranslationPart> parts) : parts_(std::move(parts)) {}

  [[nodiscard]] const std::vector<TranslationPart>& parts() const { return parts_; }
  [[nodiscard]] powerpoint::presentation::Shape& shape(const SegmentPlace& place) const;
  [[nodiscard]] ParagraphRecord record(const SegmentPlace& place) const;

  // The first segment of the walk, nothing when the parts hold no text.
  [[nodiscard]] std::optional<SegmentPlace> first() const;
  // The segment after `span` segments from `place`, nothing at the walk's end.
  [[nodiscard]] std::optional<SegmentPlace> after(const SegmentPlace& place, std::size_t span = 1) const;

  // A place as text that stays true while the presentation is saved and opened again:
  // "<part name>|<shape>|<paragraph>|<segment>", the indices counting from 0.
  [[nodiscard]] automation::BStr describe(const SegmentPlace& place) const;
  // The place a description names, nothing when it names none of this walk's segments.
  [[nodiscard]] std::optional<SegmentPlace> find(automation::BStrView description) const;

 private:
  // The first segment at or after shape `shape`, paragraph `paragraph` of part `part`.
  [[nodiscard]] std::optional<SegmentPlace> firstFrom(std::size_t part, std::size_t shape, std::size_t paragraph) const;

  std::vector<TranslationPart> parts_;
};

}  // namespace zeltapj::peers::addin::zeltaj
