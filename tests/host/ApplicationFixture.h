// ApplicationFixture: the host fixture with a window toolkit whose scripted user shares the
// message boxes' script, the component shared as the public objects hold it, the PowerPoint
// stand-in installable, and the add-in's menu commands defined.
#pragma once

#include "HostFixture.h"
#include "host/AddinMacros.h"
#include "host/Application.h"
#include "powerpoint/PowerPointServer.h"
#include "ui/Desktop.h"
#include "ui/ScriptedUser.h"

#include <memory>
#include <ostream>
#include <vector>

namespace zeltapj::platform::fakes {
inline void PrintTo(const FakeSettingsStore::Write& w, std::ostream* os) {
  *os << automation::toUtf8(w.app) << '/' << automation::toUtf8(w.section) << '/' << automation::toUtf8(w.key) << " = "
      << automation::toUtf8(w.value);
}
}  // namespace zeltapj::platform::fakes

namespace zeltapj::host {

class ApplicationFixture : public HostFixture {
 protected:
  ApplicationFixture() {
    for (automation::BStrView path : {AddinMacros::PPWinOpen, AddinMacros::PPWinOpenGet}) {
      const automation::BStr procedure(path.substr(path.find(u'.') + 1));
      addin.project()->define(u"modMain", procedure, 0, [](std::span<automation::Variant>) { return automation::Variant(); });
    }
  }

  // PowerPoint can be started by creating it, as on a machine where it is installed.
  void installPowerPoint() { peers::powerpoint::registerPowerPointServer(runtime, powerPoint); }

  [[nodiscard]] std::shared_ptr<Application> create() { return Application::create(shared, desktop); }

  // The message boxes shown so far as their prompts and titles.
  struct Box {
    automation::BStr prompt, title;
    bool operator==(const Box&) const = default;
  };
  [[nodiscard]] std::vector<Box> shownBoxes() const {
    std::vector<Box> out;
    for (const auto& shown : boxes->shown()) out.push_back({shown.box.prompt, shown.box.shownTitle()});
    return out;
  }
  [[nodiscard]] int menuMacroCalls(automation::BStrView path) const {
    return addin.project()->calls(u"modMain", path.substr(path.find(u'.') + 1));
  }

  // The component as the public objects hold it; the fixture owns it.
  std::shared_ptr<core::Component> shared{std::shared_ptr<void>(), &component};
  std::shared_ptr<ui::ScriptedUser> user = std::make_shared<ui::ScriptedUser>(boxes->script(), fakes.keyboard);
  ui::Desktop desktop{fakes.clock, user};
};

}  // namespace zeltapj::host
