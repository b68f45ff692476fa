// The add-in list item and its loading.
#include "powerpoint/AddIn.h"

#include "automation/Conversions.h"
#include "powerpoint/PowerPointErrors.h"
#include "powerpoint/PowerPointState.h"

namespace zeltapj::peers::powerpoint {

using automation::Arguments;
using automation::BStr;
using automation::BStrView;
using automation::Variant;

namespace {

// Represents one add-in by its path, the name cut from that path, and a macro project whose
// presence is the loaded state. Each automation member first calls enter, which reaches the shared
// state through a weak pointer and reports the call under the member's name. Setting Loaded then
// fetches or drops the project that Application's Run looks through.
BStr nameOfFile(BStrView fullName) {
  const std::size_t slash = fullName.find_last_of(u"\\/");
  BStrView file = slash == BStrView::npos ? fullName : fullName.substr(slash + 1);
  // The folder is cut off first, so a dot in a folder name does no harm. Only the last dot counts:
  // "Tools.v2.ppa" becomes "Tools.v2".
  if (const std::size_t dot = file.rfind(u'.'); dot != BStrView::npos) file = file.substr(0, dot);
  return BStr(file);
}

// PowerPoint's tri-state Booleans are Longs: -1 true, 0 false.
Variant triState(bool value) { return static_cast<std::int32_t>(value ? -1 : 0); }

}  // namespace

AddIn::AddIn(std::weak_ptr<PowerPointState> state, int run, BStr fullName)
    : state_(std::move(state)), run_(run), fullName_(std::move(fullName)), name_(nameOfFile(fullName_)) {}

const automation::DispatchTable<AddIn>& AddIn::dispatchTable() {
  static const automation::DispatchTable<AddIn> table = [] {
    automation::DispatchTable<AddIn> t;
    t.getter(u"Name", 1, [](AddIn& self, Arguments&) -> Variant {
      self.enter(u"AddIn.Name");
      return self.name_;
    });
    t.getter(u"FullName", 2, [](AddIn& self, Arguments&) -> Variant {
      self.enter(u"AddIn.FullName");
      return self.fullName_;
    });
    t.getter(u"Loaded", 3, [](AddIn& self, Arguments&) -> Variant {
      self.enter(u"AddIn.Loaded");
      return triState(self.loaded());
    });
    t.setter(u"Loaded", 3, [](AddIn& self, Arguments& args) -> Variant {
      self.enter(u"AddIn.Loaded");
      self.setLoaded(automation::cBool(args.newValue()));
      return {};
    });
    return t;
  }();
  return table;
}

void AddIn::setLoaded(bool loaded) {
  if (!loaded) {
    // Drops only this item's share; a macro run that holds the project keeps it alive until it
    // ends.
    project_.reset();
    return;
  }
  if (project_) return;
  const std::shared_ptr<PowerPointState> state = state_.lock();
  std::shared_ptr<addin::MacroProject> project = state ? state->projectOfFile(fullName_) : nullptr;
  // With no project for the file, an empty one under the add-in's name stands in, so loaded()
  // still turns true and Run simply finds no macro in it.
  project_ = project ? std::move(project) : std::make_shared<addin::MacroProject>(name_);
}

void AddIn::enter(BStrView member) const {
  const std::shared_ptr<PowerPointState> state = state_.lock();
  // An add-in can outlive the state when a caller still holds it; its members then fail as
  // disconnected.
  if (!state) throw errors::disconnected();
  state->enter(run_, member);
}

}  // namespace zeltapj::peers::powerpoint
