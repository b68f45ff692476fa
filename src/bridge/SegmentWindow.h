// SegmentWindow: what the bridge's segment members share — the loaded editor window with its
// two boxes, the TM lookup a new source starts, and the model format an empty target takes.
#pragma once

#include <memory>

#include "core/Component.h"
#include "editor/EditorWindowSeat.h"
#include "editor/frmPPWindow.h"
#include "richtext/FormatObject.h"
#include "richtext/ctrlRTFBox.h"

namespace zeltapj::bridge {

// Holds the window for the length of one member call: a member may re-enter the component
// (the TM guard's dialogs, the add-in's macros), which may unload the window meanwhile.
class SegmentWindow {
 public:
  explicit SegmentWindow(core::Component& component)
      : component_(component), seat_(editor::loadedEditorWindow(component)) {}

  [[nodiscard]] editor::frmPPWindow& window() const { return seat_->window(); }
  [[nodiscard]] richtext::ctrlRTFBox& source() const { return seat_->window().SourceText(); }
  [[nodiscard]] richtext::ctrlRTFBox& target() const { return seat_->window().TargetText(); }

  // The TM link's lookup of the source just handed over; its result is not used.
  void searchSource() const;

  // The format an empty target takes from the source: its first item's (the end mark's when
  // the source is empty), or its insertion format when it has no items at all.
  [[nodiscard]] richtext::FormatObject modelFormat() const;

 private:
  core::Component& component_;
  std::shared_ptr<editor::EditorWindowSeat> seat_;
};

}  // namespace zeltapj::bridge
