// ShapeObjects: Shape (Name, Id, HasTextFrame, TextFrame, Tags) and TextFrame (HasText,
// TextRange) on the automation surface.
#pragma once

#include "automation/DispatchTable.h"
#include "powerpoint/ObjectContext.h"
#include "powerpoint/presentation/Slide.h"

#include <memory>

namespace zeltapj::peers::powerpoint {

class ShapeObject final : public automation::Dispatchable<ShapeObject> {
 public:
  // `slide` keeps `shape` alive; a slide's shapes never move once read.
  ShapeObject(ObjectContext context, std::shared_ptr<presentation::Slide> slide, presentation::Shape& shape)
      : context_(std::move(context)), slide_(std::move(slide)), shape_(shape) {}

  [[nodiscard]] static const automation::DispatchTable<ShapeObject>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"Shape"; }

 private:
  ObjectContext context_;
  std::shared_ptr<presentation::Slide> slide_;
  presentation::Shape& shape_;
};

class TextFrameObject final : public automation::Dispatchable<TextFrameObject> {
 public:
  TextFrameObject(ObjectContext context, std::shared_ptr<presentation::Slide> slide, presentation::TextBody& body)
      : context_(std::move(context)), slide_(std::move(slide)), body_(body) {}

  [[nodiscard]] static const automation::DispatchTable<TextFrameObject>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"TextFrame"; }

 private:
  ObjectContext context_;
  std::shared_ptr<presentation::Slide> slide_;
  presentation::TextBody& body_;
};

}  // namespace zeltapj::peers::powerpoint
