// The application object's members and the macro dispatch of Run.
#include "powerpoint/Application.h"

#include "automation/Conversions.h"
#include "powerpoint/AddIn.h"
#include "powerpoint/AddIns.h"
#include "powerpoint/CommandBars.h"
#include "powerpoint/MacroPath.h"
#include "powerpoint/PowerPointErrors.h"
#include "powerpoint/PowerPointState.h"
#include "powerpoint/PresentationObjects.h"

#include <vector>

namespace zeltapj::peers::powerpoint {

using automation::Arguments;
using automation::BStrView;
using automation::Variant;

// Answers the application's automation members from the shared state, after each has reported
// itself through enter. The AddIns collection is made once and handed out again, while command
// bars, presentations and windows get a new wrapper on each access. Macros arrive from Run or from
// a command bar control, and both ways end in run, which searches the loaded add-ins in list
// order.
Application::Application(std::shared_ptr<PowerPointState> state, int run)
    : state_(std::move(state)), run_(run), addIns_(std::make_shared<AddIns>(state_, run)) {}

const automation::DispatchTable<Application>& Application::dispatchTable() {
  static const automation::DispatchTable<Application> table = [] {
    automation::DispatchTable<Application> t;
    t.getter(u"Visible", 1, [](Application& self, Arguments&) -> Variant {
      self.state_->enter(self.run_, u"Application.Visible");
      // Visible is given out as a Long, -1 for true and 0 for false, though the state holds a
      // bool.
      return static_cast<std::int32_t>(self.state_->visible ? -1 : 0);
    });
    t.setter(u"Visible", 1, [](Application& self, Arguments& args) -> Variant {
      self.state_->enter(self.run_, u"Application.Visible");
      self.state_->visible = automation::cBool(args.newValue());
      return {};
    });
    t.getter(u"WindowState", 2, [](Application& self, Arguments&) -> Variant {
      self.state_->enter(self.run_, u"Application.WindowState");
      return self.state_->windowState;
    });
    t.setter(u"WindowState", 2, [](Application& self, Arguments& args) -> Variant {
      self.state_->enter(self.run_, u"Application.WindowState");
      const std::int32_t state = automation::cLng(args.newValue());
      // Checked before storing, so a value out of range leaves the window state unchanged.
      if (state < kWindowNormal || state > kWindowMaximized) throw errors::windowStateOutOfRange(state);
      self.state_->windowState = state;
      return {};
    });
    t.getter(u"AddIns", 3, [](Application& self, Arguments&) -> Variant {
      self.state_->enter(self.run_, u"Application.AddIns");
      return self.addIns_;
    });
    t.method(u"Run", 4, [](Application& self, Arguments& args) -> Variant {
      self.state_->enter(self.run_, u"Application.Run");
      const automation::BStr macroPath = automation::cStr(args[0]);
      // The macro writes back through these into the caller's own variables.
      std::vector<Variant> macroArgs;
      // Argument 0 is the macro's path, so the macro's own start at 1. An omitted one keeps its
      // place as missing: a path followed by 1, nothing and 3 gives three arguments, and the count
      // checked in run still fits.
      for (std::size_t i = 1; i < args.count(); ++i)
        macroArgs.push_back(args.isMissing(i) ? Variant::missing() : Variant::byRef(args.ref(i)));
      return self.run(macroPath, macroArgs);
    });
    t.getter(u"CommandBars", 9, [](Application& self, Arguments&) -> Variant {
      self.state_->enter(self.run_, u"Application.CommandBars");
      // The bars run their controls' macros through this application while it lives.
      const std::weak_ptr<automation::Object> weak = self.weak_from_this();
      MacroRunner runMacro = [weak](BStrView macroPath) -> Variant {
        // The locked pointer keeps the application alive until the macro returns, even if the
        // macro releases the last other reference.
        const std::shared_ptr<automation::Object> application = weak.lock();
        if (!application) throw errors::disconnected();
        // The cast holds because the weak pointer was taken from this Application.
        return static_cast<Application&>(*application).runWithoutArguments(macroPath);
      };
      return std::make_shared<CommandBars>(CommandBarContext{self.state_, self.run_, std::move(runMacro)});
    });
    t.getter(u"Presentations", 5, [](Application& self, Arguments&) -> Variant {
      self.state_->enter(self.run_, u"Application.Presentations");
      return std::make_shared<PresentationsObject>(ObjectContext{self.state_, self.run_});
    });
    t.getter(u"ActivePresentation", 6, [](Application& self, Arguments&) -> Variant {
      self.state_->enter(self.run_, u"Application.ActivePresentation");
      if (!self.state_->active) throw errors::noActivePresentation(u"Application.ActivePresentation");
      // The wrapper is given the presentation active now, which is why the missing one has to be
      // refused first.
      return std::make_shared<PresentationObject>(ObjectContext{self.state_, self.run_}, self.state_->active);
    });
    t.getter(u"ActiveWindow", 7, [](Application& self, Arguments&) -> Variant {
      self.state_->enter(self.run_, u"Application.ActiveWindow");
      if (!self.state_->active) throw errors::noActivePresentation(u"Application.ActiveWindow");
      return std::make_shared<WindowObject>(ObjectContext{self.state_, self.run_}, self.state_->active);
    });
    t.getter(u"Windows", 8, [](Application& self, Arguments&) -> Variant {
      self.state_->enter(self.run_, u"Application.Windows");
      return std::make_shared<WindowsObject>(ObjectContext{self.state_, self.run_}, nullptr);
    });
    return t;
  }();
  return table;
}

Variant Application::runWithoutArguments(BStrView macroPath) { return run(macroPath, {}); }

Variant Application::run(BStrView macroPath, std::span<Variant> args) {
  // Recorded before anything can fail, so calls with a malformed path or an unknown macro are
  // listed too.
  state_->macroRuns.emplace_back(macroPath);
  const std::optional<MacroPath> path = MacroPath::parse(macroPath);
  if (!path) throw errors::macroNotFound();
  // A copy of the list: the macro may load, unload or remove add-ins while it runs.
  const std::vector<std::shared_ptr<AddIn>> addIns = state_->addIns;
  for (const std::shared_ptr<AddIn>& addIn : addIns) {
    // An own reference to the project, so a macro that unloads its add-in does not destroy the
    // code it is running in.
    const std::shared_ptr<addin::MacroProject> project = addIn->project();
    if (!project || !automation::equalsIgnoringCase(project->name(), path->project)) continue;
    const std::shared_ptr<addin::Procedure> procedure = project->find(path->module, path->procedure);
    // Several loaded add-ins may share a project name, so the search goes on when this one lacks
    // the procedure.
    if (!procedure) continue;
    // The first procedure found decides: with two parameters and one argument the call fails here,
    // even if a later add-in has a fitting one. Missing arguments count as given.
    if (procedure->parameterCount() != args.size()) throw errors::wrongMacroArgumentCount(macroPath);
    return procedure->run(args);
  }
  // Reached when no loaded add-in has the project and procedure, unloaded ones being passed over;
  // the error is the same as for a path that can't be parsed.
  throw errors::macroNotFound();
}

}  // namespace zeltapj::peers::powerpoint
