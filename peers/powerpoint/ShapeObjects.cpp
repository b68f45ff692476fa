// The shape's and text frame's members.
#include "powerpoint/ShapeObjects.h"

#include "powerpoint/PowerPointErrors.h"
#include "powerpoint/TagsObject.h"
#include "powerpoint/TextRangeObject.h"

namespace zeltapj::peers::powerpoint {

using automation::Arguments;
using automation::Variant;

// The table is built once, on the first call, and shared by every ShapeObject; that is why the
// getters capture nothing and take the object as `self`. Each getter calls enter before it touches
// the shape, so an error raised there leaves nothing half done.
const automation::DispatchTable<ShapeObject>& ShapeObject::dispatchTable() {
  static const automation::DispatchTable<ShapeObject> table = [] {
    automation::DispatchTable<ShapeObject> t;
    t.getter(u"Name", 1, [](ShapeObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Shape.Name");
      return self.shape_.name;
    });
    t.getter(u"Id", 2, [](ShapeObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Shape.Id");
      return self.shape_.id;
    });
    t.getter(u"HasTextFrame", 3, [](ShapeObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Shape.HasTextFrame");
      return vbBool(self.shape_.hasTextFrame());
    });
    t.getter(u"TextFrame", 4, [](ShapeObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Shape.TextFrame");
      // This check also guards the dereference of `text` below; a caller can read HasTextFrame
      // first to avoid the error.
      if (!self.shape_.hasTextFrame()) throw errors::noTextFrame();
      return std::make_shared<TextFrameObject>(self.context_, self.slide_, *self.shape_.text);
    });
    t.getter(u"Tags", 5, [](ShapeObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Shape.Tags");
      // The tags sit inside the shape, so the slide goes along as their owner; TagsObject refers
      // to them and makes no copy.
      return std::make_shared<TagsObject>(self.context_, self.slide_, self.shape_.tags);
    });
    return t;
  }();
  return table;
}

// Built once and shared, as for ShapeObject.
const automation::DispatchTable<TextFrameObject>& TextFrameObject::dispatchTable() {
  static const automation::DispatchTable<TextFrameObject> table = [] {
    automation::DispatchTable<TextFrameObject> t;
    t.getter(u"HasText", 1, [](TextFrameObject& self, Arguments&) -> Variant {
      self.context_.enter(u"TextFrame.HasText");
      return vbBool(!self.body_.text().empty());
    });
    t.getter(u"TextRange", 2, [](TextFrameObject& self, Arguments&) -> Variant {
      self.context_.enter(u"TextFrame.TextRange");
      // The new range covers the whole body, with the slide as the owner that keeps it alive.
      return std::make_shared<TextRangeObject>(self.context_, TextRangeRef(self.slide_, self.body_));
    });
    return t;
  }();
  return table;
}

}  // namespace zeltapj::peers::powerpoint
