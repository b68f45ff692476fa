// The members of the presentation list, a presentation and its windows.
#include "powerpoint/PresentationObjects.h"

#include "automation/Conversions.h"
#include "powerpoint/PowerPointErrors.h"
#include "powerpoint/PresentationFiles.h"
#include "powerpoint/SlideObjects.h"
#include "powerpoint/TagsObject.h"

namespace zeltapj::peers::powerpoint {

using automation::Arguments;
using automation::Variant;
using presentation::Presentation;
using presentation::Slide;

namespace {
// Exposes the open presentations, a single presentation and the document windows as automation
// objects over one shared state. Each member enters the context first, then reads or changes the
// state and wraps any object it yields anew with the same context. Presentations opens or finds a
// presentation, and that object leads on to slides, masters, tags and windows, while file work and
// closing are passed on to the file functions and the state. A missing part becomes a null object,
// not an error.
Variant partObject(const ObjectContext& context, const std::shared_ptr<Slide>& part) {
  if (!part) return nullptr;
  return std::make_shared<SlideObject>(context, part, 0);
}
}  // namespace

// The table is built once, on first use, and shared by all objects of the class. The handlers
// therefore capture nothing and get the object they act on as `self`.
const automation::DispatchTable<PresentationsObject>& PresentationsObject::dispatchTable() {
  static const automation::DispatchTable<PresentationsObject> table = [] {
    automation::DispatchTable<PresentationsObject> t;
    t.method(u"Item", 0, [](PresentationsObject& self, Arguments& args) -> Variant {
      self.context_.enter(u"Presentations.Item");
      args.expectAtMost(1);
      // The search gives null both for a number out of range and for an unknown name; either
      // becomes an error that quotes the index.
      std::shared_ptr<Presentation> found = self.context_.state->findPresentation(args[0]);
      if (!found) throw errors::itemNotFound(u"Presentations", automation::cStr(args[0]));
      return std::make_shared<PresentationObject>(self.context_, found);
    });
    t.getter(u"Count", 1, [](PresentationsObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Presentations.Count");
      // Counts are returned as 32-bit integers, the Long of automation clients, not in the
      // platform's size type.
      return static_cast<std::int32_t>(self.context_.state->presentations.size());
    });
    // Open(FileName, ReadOnly = 0, Untitled = 0, WithWindow = -1).
    t.method(u"Open", 2, [](PresentationsObject& self, Arguments& args) -> Variant {
      self.context_.enter(u"Presentations.Open");
      args.expectAtMost(4);
      // Arguments count from 0, so ReadOnly is 1 and WithWindow is 3. Left out, they mean writable
      // and with a window.
      const bool readOnly = automation::cBool(args.optional(1, false));
      const bool withWindow = automation::cBool(args.optional(3, true));
      return std::make_shared<PresentationObject>(
          self.context_, openPresentationFile(*self.context_.state, automation::cStr(args[0]), readOnly, withWindow));
    });
    return t;
  }();
  return table;
}

// This object still owns the presentation after Close, so its data would stay readable; the test
// against the open list is what makes a closed one refuse. The returned reference is valid for as
// long as this object keeps its pointer.
Presentation& PresentationObject::enter(automation::BStrView member) const {
  context_.enter(member);
  if (!context_.state->isOpen(*presentation_)) throw errors::objectGone(member);
  return *presentation_;
}

const automation::DispatchTable<PresentationObject>& PresentationObject::dispatchTable() {
  static const automation::DispatchTable<PresentationObject> table = [] {
    automation::DispatchTable<PresentationObject> t;
    t.getter(u"FullName", 1, [](PresentationObject& self, Arguments&) -> Variant {
      return self.enter(u"Presentation.FullName").fullName();
    });
    t.getter(u"Name", 2, [](PresentationObject& self, Arguments&) -> Variant {
      return self.enter(u"Presentation.Name").name();
    });
    t.getter(u"Path", 3, [](PresentationObject& self, Arguments&) -> Variant {
      return self.enter(u"Presentation.Path").path();
    });
    t.getter(u"Saved", 4, [](PresentationObject& self, Arguments&) -> Variant {
      return vbBool(self.enter(u"Presentation.Saved").saved());
    });
    // Getter and setter share the number 4, which makes them two sides of one property.
    t.setter(u"Saved", 4, [](PresentationObject& self, Arguments& args) -> Variant {
      self.enter(u"Presentation.Saved").setSaved(automation::cBool(args.newValue()));
      return {};
    });
    t.method(u"Save", 5, [](PresentationObject& self, Arguments&) -> Variant {
      // The inner call finishes before saving begins, so a closed presentation is refused before
      // its file is touched.
      savePresentationFile(*self.context_.state, self.enter(u"Presentation.Save"));
      return {};
    });
    t.method(u"SaveAs", 6, [](PresentationObject& self, Arguments& args) -> Variant {
      Presentation& p = self.enter(u"Presentation.SaveAs");
      // SaveAs(FileName, FileFormat, EmbedTrueTypeFonts): only the .pptx format is written.
      args.expectAtMost(3);
      savePresentationFileAs(*self.context_.state, p, automation::cStr(args[0]));
      return {};
    });
    // The object's own pointer keeps the presentation alive while its list entry is erased, so the
    // reference handed over stays valid throughout the call. Afterwards the other members of this
    // object refuse.
    t.method(u"Close", 7, [](PresentationObject& self, Arguments&) -> Variant {
      // Closing discards unsaved changes without asking: the stand-in has no one to ask.
      self.context_.state->closePresentation(self.enter(u"Presentation.Close"));
      return {};
    });
    t.getter(u"Slides", 8, [](PresentationObject& self, Arguments&) -> Variant {
      Presentation& p = self.enter(u"Presentation.Slides");
      return std::make_shared<SlidesObject>(self.context_, self.presentation_, p.slides);
    });
    t.getter(u"SlideMaster", 9, [](PresentationObject& self, Arguments&) -> Variant {
      Presentation& p = self.enter(u"Presentation.SlideMaster");
      // The first master in the list stands for the presentation's master; calling front on an
      // empty list would be undefined, hence the test.
      return partObject(self.context_, p.slideMasters.empty() ? nullptr : p.slideMasters.front());
    });
    t.getter(u"SlideMasters", 10, [](PresentationObject& self, Arguments&) -> Variant {
      Presentation& p = self.enter(u"Presentation.SlideMasters");
      // Masters go into the same list object as slides. Its Item numbers only parts of kind Slide,
      // so a master reports slide index 0.
      return std::make_shared<SlidesObject>(self.context_, self.presentation_, p.slideMasters);
    });
    t.getter(u"HasNotesMaster", 11, [](PresentationObject& self, Arguments&) -> Variant {
      // True exactly when NotesMaster yields an object and not null, so a caller can test before
      // using it.
      return vbBool(self.enter(u"Presentation.HasNotesMaster").notesMaster != nullptr);
    });
    t.getter(u"NotesMaster", 12, [](PresentationObject& self, Arguments&) -> Variant {
      return partObject(self.context_, self.enter(u"Presentation.NotesMaster").notesMaster);
    });
    t.getter(u"HasHandoutMaster", 13, [](PresentationObject& self, Arguments&) -> Variant {
      return vbBool(self.enter(u"Presentation.HasHandoutMaster").handoutMaster != nullptr);
    });
    t.getter(u"HandoutMaster", 14, [](PresentationObject& self, Arguments&) -> Variant {
      return partObject(self.context_, self.enter(u"Presentation.HandoutMaster").handoutMaster);
    });
    // A .pptx has no title master: titles are laid out by the slide master's layouts.
    t.getter(u"HasTitleMaster", 15, [](PresentationObject& self, Arguments&) -> Variant {
      self.enter(u"Presentation.HasTitleMaster");
      return vbBool(false);
    });
    t.getter(u"Tags", 16, [](PresentationObject& self, Arguments&) -> Variant {
      Presentation& p = self.enter(u"Presentation.Tags");
      return std::make_shared<TagsObject>(self.context_, self.presentation_, p.tags);
    });
    t.getter(u"Windows", 17, [](PresentationObject& self, Arguments&) -> Variant {
      self.enter(u"Presentation.Windows");
      // Passing the presentation limits the list to its own window; a null here would list the
      // windows of all presentations.
      return std::make_shared<WindowsObject>(self.context_, self.presentation_);
    });
    return t;
  }();
  return table;
}

// The list is built anew on each call, in opening order, so a window's number can shift when an
// earlier presentation closes. With A, B (no window) and C open, there are two windows and number
// 2 is C's.
std::vector<std::shared_ptr<Presentation>> WindowsObject::windows() const {
  std::vector<std::shared_ptr<Presentation>> out;
  for (const OpenPresentation& open : context_.state->presentations)
    if (open.hasWindow && (!only_ || open.presentation == only_)) out.push_back(open.presentation);
  return out;
}

const automation::DispatchTable<WindowsObject>& WindowsObject::dispatchTable() {
  static const automation::DispatchTable<WindowsObject> table = [] {
    automation::DispatchTable<WindowsObject> t;
    t.method(u"Item", 0, [](WindowsObject& self, Arguments& args) -> Variant {
      self.context_.enter(u"DocumentWindows.Item");
      args.expectAtMost(1);
      // One snapshot serves both the bounds check and the element access, so the position found
      // fits the list it is used on.
      const auto windows = self.windows();
      const std::size_t i = itemIndex(u"DocumentWindows", automation::cLng(args[0]), windows.size(),
                                      [](std::size_t) { return automation::BStr(); });
      return std::make_shared<WindowObject>(self.context_, windows[i]);
    });
    t.getter(u"Count", 1, [](WindowsObject& self, Arguments&) -> Variant {
      self.context_.enter(u"DocumentWindows.Count");
      return static_cast<std::int32_t>(self.windows().size());
    });
    return t;
  }();
  return table;
}

const automation::DispatchTable<WindowObject>& WindowObject::dispatchTable() {
  static const automation::DispatchTable<WindowObject> table = [] {
    automation::DispatchTable<WindowObject> t;
    t.method(u"Activate", 1, [](WindowObject& self, Arguments&) -> Variant {
      self.context_.enter(u"DocumentWindow.Activate");
      // The object holds only the presentation and can outlast its closing. Without this test,
      // `active` could name a presentation that is off the open list.
      if (!self.context_.state->isOpen(*self.presentation_)) throw errors::objectGone(u"DocumentWindow.Activate");
      self.context_.state->active = self.presentation_;
      return {};
    });
    t.getter(u"Presentation", 2, [](WindowObject& self, Arguments&) -> Variant {
      self.context_.enter(u"DocumentWindow.Presentation");
      // Whether the presentation is still open is not asked here; the members of the returned
      // object check that themselves.
      return std::make_shared<PresentationObject>(self.context_, self.presentation_);
    });
    return t;
  }();
  return table;
}

}  // namespace zeltapj::peers::powerpoint
