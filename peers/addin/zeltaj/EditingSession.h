// EditingSession: one run of the editor over the active presentation — the bridge object made
// by its ProgID, the segment in the editor and how many sentences it joins, handing segments
// over, saving targets into the slides and moving on, as the interface macros ask.
#pragma once

#include "addin/zeltaj/AddinServices.h"
#include "addin/zeltaj/SegmentWalk.h"
#include "automation/Object.h"

#include <memory>
#include <optional>

namespace zeltapj::peers::addin::zeltaj {

class EditingSession {
 public:
  // The presentation tag that names the segment saved last.
  static constexpr automation::BStrView kLastEditTag = u"ZELTAJ_LASTEDIT";

  enum class Start : std::uint8_t { First, LastEdited };

  EditingSession(const AddinServices& services, std::shared_ptr<powerpoint::presentation::Presentation> presentation);

  // Creates the bridge, hands over the first (or the last edited) segment, with `fetch` the
  // best match too, and shows the editor until the translator closes it. A bridge that reports
  // a condition, no presentation, no slides or no text end in ShowForm's report of the error
  // value (ZLT_Err_NoPresentation 5, ZLT_Err_NoSlides 6, ZLT_Err_NoText 7).
  void run(const automation::ObjectPtr& bridge, Start start, bool fetch);

  // The interface macros while the editor runs.
  bool nextSegment();
  bool saveSegment();
  bool expandSegment();

  [[nodiscard]] std::optional<SegmentPlace> place() const { return place_; }

 private:
  void handOver();
  // The source runs of the segment in the editor, and its runs in the slide as they stand.
  [[nodiscard]] Runs sourceRuns(const ParagraphRecord& record) const;
  [[nodiscard]] Runs currentRuns(const ParagraphRecord& record) const;
  [[nodiscard]] segmenting::TextRange currentRange(const ParagraphRecord& record) const;
  [[nodiscard]] automation::BStr rtf(const Runs& runs) const;
  void setErrorValue(std::int32_t value) const;

  const AddinServices& services_;
  std::shared_ptr<powerpoint::presentation::Presentation> presentation_;
  std::optional<SegmentWalk> walk_;
  automation::ObjectPtr bridge_;
  std::optional<SegmentPlace> place_;
  std::size_t span_ = 1;  // the sentences joined into the segment in the editor
};

}  // namespace zeltapj::peers::addin::zeltaj
