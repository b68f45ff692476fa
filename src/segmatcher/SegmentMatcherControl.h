// SegmentMatcherControl: the segment matcher control hosted on the editor window — it is given
// the translation memory and looks segments up in it for a registered client.
#pragma once

#include "automation/DispatchTable.h"
#include "automation/Error.h"
#include "segmatcher/SegmentMatcherRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace zeltapj::segmatcher {

// The control is reached by dispatch id only, as the outside control it stands for: its names
// are known to the knobs, not to callers (looking a name up raises 438).
//
//  1  memory object (property, set by reference; reads give it back): the translation memory
//     the lookups search. Setting Nothing lets it go.
//  2  application object (likewise): the application the memory belongs to, held for as long
//     as it is set; the lookups need only the memory.
//  5  FindSegment(S, NC, NF, NT), all by reference, returns a Boolean. Searches the memory for
//     the segment S (RTF or plain text) and reports the best match:
//       S   the segment; replaced by the best match's translation (RTF) when one is found.
//       NC  the number of matches (candidates) the memory found.
//       NF  on entry the lowest score the caller accepts (0 or less: any match); on return the
//           best match's score in percent, 0 when there is none.
//       NT  the number of terms the memory recognised in the segment.
//     Returns True when the best match scores at least the NF given. The memory's current
//     search becomes this segment's. Raises errors::kNotRegistered before member 6 was called,
//     errors::kNoMemory while no memory object is set, and errors of the memory unchanged; an
//     attempt that fails changes none of the arguments, so a caller may simply try again.
//  6  RegisterClient(n): registers the caller with its client number; a later call replaces it.
class SegmentMatcherControl : public automation::Dispatchable<SegmentMatcherControl> {
 public:
  static constexpr automation::DispId kMemoryObject = 1;
  static constexpr automation::DispId kApplicationObject = 2;
  static constexpr automation::DispId kFindSegment = 5;
  static constexpr automation::DispId kRegisterClient = 6;

  // The component's own control keeps no records; a stand-in passes the records its
  // controls share.
  SegmentMatcherControl() = default;
  explicit SegmentMatcherControl(std::shared_ptr<SegmentMatcherRecords> records)
      : records_(std::move(records)) {}

  [[nodiscard]] static automation::BStr className() { return u"SegMatcher"; }
  [[nodiscard]] static const automation::DispatchTable<SegmentMatcherControl>& dispatchTable();

  [[nodiscard]] automation::DispId idOfName(automation::BStrView) const override {
    throw automation::Error(automation::errc::MemberNotFound);
  }

  // What the host set, for tests.
  [[nodiscard]] const automation::ObjectPtr& memory() const { return memory_; }
  [[nodiscard]] const automation::ObjectPtr& application() const { return application_; }
  [[nodiscard]] std::optional<std::int32_t> clientNumber() const { return client_; }

 private:
  [[nodiscard]] bool findSegment(automation::Arguments& a);
  void enter(automation::BStrView member) const {
    if (records_) records_->enter(member);
  }

  std::shared_ptr<SegmentMatcherRecords> records_;
  automation::ObjectPtr memory_;
  automation::ObjectPtr application_;
  std::optional<std::int32_t> client_;
};

}  // namespace zeltapj::segmatcher
