// TextRangeRef: a stretch of one text body that a TextRange stands for — all of it, some of its
// paragraphs, or some of its runs — with the reads and edits a TextRange and its Font make.
#pragma once

#include "automation/BStr.h"
#include "powerpoint/presentation/TextBody.h"

#include <functional>
#include <memory>

namespace zeltapj::peers::powerpoint {

class TextRangeRef {
 public:
  enum class Unit : std::uint8_t { Paragraphs, Runs };

  // The whole body; `owner` keeps it alive.
  TextRangeRef(std::shared_ptr<void> owner, presentation::TextBody& body);

  [[nodiscard]] automation::BStr text() const;
  void setText(automation::BStrView text) const;
  // The format of the range's first run (of the body's first run when the range has none).
  [[nodiscard]] presentation::RunFormat firstFormat() const;
  // Changes the format of every run in the range, line breaks included.
  void changeFormat(const std::function<void(presentation::RunFormat&)>& change) const;

  // Sub-ranges by 1-based start and length: -1 for both (the default) is every one, a start
  // alone is that one item (PowerPoint's Paragraphs(3)). A start past the end is empty.
  [[nodiscard]] TextRangeRef paragraphs(std::int32_t start, std::int32_t length) const;
  [[nodiscard]] TextRangeRef runs(std::int32_t start, std::int32_t length) const;
  // Paragraphs or runs, as the range was made.
  [[nodiscard]] std::int32_t count() const;

 private:
  struct RunPosition {
    std::size_t paragraph;
    std::size_t run;
  };
  // The runs in the range that hold text or fields (not line breaks), in order.
  [[nodiscard]] std::vector<RunPosition> textRuns() const;
  [[nodiscard]] std::vector<RunPosition> allRuns() const;
  [[nodiscard]] std::size_t paragraphsInRange() const;
  static constexpr std::size_t kToTheEnd = static_cast<std::size_t>(-1);

  std::shared_ptr<void> owner_;
  presentation::TextBody* body_;
  Unit unit_ = Unit::Paragraphs;
  std::size_t firstParagraph_ = 0;
  std::size_t paragraphCount_ = 0;  // kToTheEnd: however many the body holds
  // Runs unit: positions among the text runs of the paragraphs above.
  std::size_t firstRun_ = 0;
  std::size_t runCount_ = 0;
};

}  // namespace zeltapj::peers::powerpoint
