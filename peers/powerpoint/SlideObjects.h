// SlideObjects: the slide side of the surface — Slides (a presentation's slides, a master's
// CustomLayouts), Slide (a slide, notes page, layout or master: Name, SlideID, SlideIndex,
// Shapes, NotesPage, CustomLayout, Master, CustomLayouts, Tags) and Shapes.
#pragma once

#include "automation/DispatchTable.h"
#include "powerpoint/ObjectContext.h"
#include "powerpoint/presentation/Slide.h"

#include <memory>
#include <vector>

namespace zeltapj::peers::powerpoint {

using SlideList = std::vector<std::shared_ptr<presentation::Slide>>;

class SlidesObject final : public automation::Dispatchable<SlidesObject> {
 public:
  // `owner` keeps `slides` alive.
  SlidesObject(ObjectContext context, std::shared_ptr<void> owner, const SlideList& slides)
      : context_(std::move(context)), owner_(std::move(owner)), slides_(slides) {}

  [[nodiscard]] static const automation::DispatchTable<SlidesObject>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"Slides"; }

 private:
  ObjectContext context_;
  std::shared_ptr<void> owner_;
  const SlideList& slides_;
};

class SlideObject final : public automation::Dispatchable<SlideObject> {
 public:
  // `index`: the slide's 1-based place among the presentation's slides, 0 for other parts.
  SlideObject(ObjectContext context, std::shared_ptr<presentation::Slide> slide, std::int32_t index)
      : context_(std::move(context)), slide_(std::move(slide)), index_(index) {}

  [[nodiscard]] static const automation::DispatchTable<SlideObject>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"Slide"; }

 private:
  ObjectContext context_;
  std::shared_ptr<presentation::Slide> slide_;
  std::int32_t index_;
};

class ShapesObject final : public automation::Dispatchable<ShapesObject> {
 public:
  ShapesObject(ObjectContext context, std::shared_ptr<presentation::Slide> slide)
      : context_(std::move(context)), slide_(std::move(slide)) {}

  [[nodiscard]] static const automation::DispatchTable<ShapesObject>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"Shapes"; }

 private:
  ObjectContext context_;
  std::shared_ptr<presentation::Slide> slide_;
};

}  // namespace zeltapj::peers::powerpoint
