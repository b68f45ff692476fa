// The slide side's members.
#include "powerpoint/SlideObjects.h"

#include "automation/Conversions.h"
#include "powerpoint/ShapeObjects.h"
#include "powerpoint/TagsObject.h"

namespace zeltapj::peers::powerpoint {

using automation::Arguments;
using automation::Variant;
using presentation::Slide;
using presentation::SlideKind;

// Serves slides, layouts, masters and notes pages through one object type, as all of them are
// Slide parts told apart by their kind. A list picks a part, and the part's object leads on to its
// shapes, notes page, layout, master and tags, each wrapped in a new object with the same context.
// The slide index is handed over when the object is made; parts that are not slides get 0.
const automation::DispatchTable<SlidesObject>& SlidesObject::dispatchTable() {
  static const automation::DispatchTable<SlidesObject> table = [] {
    automation::DispatchTable<SlidesObject> t;
    t.method(u"Item", 0, [](SlidesObject& self, Arguments& args) -> Variant {
      self.context_.enter(u"Slides.Item");
      args.expectAtMost(1);
      // The position found counts from 0. The callback supplies the parts' names, so that an index
      // can be matched against them.
      const std::size_t i =
          itemIndex(u"Slides", args[0], self.slides_.size(), [&](std::size_t k) { return self.slides_[k]->name; });
      const std::shared_ptr<Slide>& slide = self.slides_[i];
      // Callers count from 1: the third slide is element 2 and gets index 3. The same list type
      // also carries masters and layouts, which get 0.
      return std::make_shared<SlideObject>(self.context_, slide,
                                           slide->kind == SlideKind::Slide ? static_cast<std::int32_t>(i + 1) : 0);
    });
    t.getter(u"Count", 1, [](SlidesObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Slides.Count");
      return static_cast<std::int32_t>(self.slides_.size());
    });
    return t;
  }();
  return table;
}

const automation::DispatchTable<SlideObject>& SlideObject::dispatchTable() {
  static const automation::DispatchTable<SlideObject> table = [] {
    automation::DispatchTable<SlideObject> t;
    t.getter(u"Name", 1, [](SlideObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Slide.Name");
      return self.slide_->name;
    });
    t.getter(u"SlideID", 2, [](SlideObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Slide.SlideID");
      return self.slide_->slideId;
    });
    t.getter(u"SlideIndex", 3, [](SlideObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Slide.SlideIndex");
      // This is the index given at creation, not one looked up now; a slide reached by Item keeps
      // the position it had then.
      return self.index_;
    });
    t.getter(u"Shapes", 4, [](SlideObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Slide.Shapes");
      return std::make_shared<ShapesObject>(self.context_, self.slide_);
    });
    t.getter(u"NotesPage", 5, [](SlideObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Slide.NotesPage");
      // A slide the file gives no notes part has an empty notes page.
      if (!self.slide_->notes) {
        // The empty page is not attached to the slide, so asking for it changes nothing in the
        // presentation. Each call makes a new page, owned by the returned object.
        auto empty = std::make_shared<Slide>();
        empty->kind = SlideKind::NotesSlide;
        return std::make_shared<SlideObject>(self.context_, empty, 0);
      }
      return std::make_shared<SlideObject>(self.context_, self.slide_->notes, 0);
    });
    t.getter(u"CustomLayout", 6, [](SlideObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Slide.CustomLayout");
      // The link is weak, so it is locked once and the result kept while it is used. In a layout
      // the same link leads on to its master, so without the kind test a layout would report its
      // master as its layout.
      const std::shared_ptr<Slide> layout = self.slide_->layout.lock();
      if (self.slide_->kind != SlideKind::Slide || !layout) return nullptr;
      return std::make_shared<SlideObject>(self.context_, layout, 0);
    });
    t.getter(u"Master", 7, [](SlideObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Slide.Master");
      // Follows the layout links until a master is met: a slide takes two steps, by way of its
      // layout, and a master is its own answer. A part whose chain ends early, such as an empty
      // notes page, gives null.
      std::shared_ptr<Slide> part = self.slide_;
      while (part && part->kind != SlideKind::SlideMaster) part = part->layout.lock();
      if (!part) return nullptr;
      return std::make_shared<SlideObject>(self.context_, part, 0);
    });
    t.getter(u"CustomLayouts", 8, [](SlideObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Slide.CustomLayouts");
      return std::make_shared<SlidesObject>(self.context_, self.slide_, self.slide_->layouts);
    });
    t.getter(u"Tags", 9, [](SlideObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Slide.Tags");
      return std::make_shared<TagsObject>(self.context_, self.slide_, self.slide_->tags);
    });
    return t;
  }();
  return table;
}

const automation::DispatchTable<ShapesObject>& ShapesObject::dispatchTable() {
  static const automation::DispatchTable<ShapesObject> table = [] {
    automation::DispatchTable<ShapesObject> t;
    t.method(u"Item", 0, [](ShapesObject& self, Arguments& args) -> Variant {
      self.context_.enter(u"Shapes.Item");
      args.expectAtMost(1);
      // This must be a reference to the slide's own shapes: the shape object keeps a reference to
      // the element, which would dangle if taken from a local copy.
      auto& shapes = self.slide_->shapes;
      const std::size_t i = itemIndex(u"Shapes", args[0], shapes.size(), [&](std::size_t k) { return shapes[k].name; });
      return std::make_shared<ShapeObject>(self.context_, self.slide_, shapes[i]);
    });
    t.getter(u"Count", 1, [](ShapesObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Shapes.Count");
      return static_cast<std::int32_t>(self.slide_->shapes.size());
    });
    return t;
  }();
  return table;
}

}  // namespace zeltapj::peers::powerpoint
