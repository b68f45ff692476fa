// zeltapj-bridge-demo: creates the bridge object ZeltaPj.clsInCommunicate by its ProgID, as
// the add-in does, against the PowerPoint and Lexaro stand-ins in three situations, and prints
// what the bridge reports.
#include <iostream>
#include <memory>

#include "ConsoleMessageBoxes.h"
#include "automation/Conversions.h"
#include "automation/Error.h"
#include "automation/Object.h"
#include "automation/InProcessRuntime.h"
#include "bridge/clsInCommunicate.h"
#include "core/Component.h"
#include "lexaro/Lexaro.h"
#include "platform/posix/PosixServices.h"
#include "powerpoint/PowerPoint.h"

namespace {

using namespace zeltapj;

// Creates one bridge, reads its ErrorValue and calls ShowForm only when that value is not 0, so
// the editor branch prints a line instead of opening anything. An automation::Error raised by any
// of these calls is not caught here: it ends the whole demo through main's handler, and the later
// situations do not run.
void createAndReport(automation::InProcessRuntime& runtime, const char* situation) {
  std::cout << situation << '\n';
  automation::ObjectPtr bridge = runtime.createObject(u"ZeltaPj.clsInCommunicate");
  const std::int32_t error = automation::cLng(automation::get(bridge, u"ErrorValue"));
  std::cout << "  ErrorValue = " << error << '\n';
  if (error != 0) {
    const auto result = automation::call(bridge, u"ShowForm");
    std::cout << "  ShowForm returned " << automation::cLng(result) << '\n';
  } else {
    std::cout << "  ready: TM link and macro bridge made (the editor window arrives later)\n";
  }
  bridge.reset();  // the add-in releases the bridge: links released, error value reset
}

}  // namespace

int main() {
  try {
    automation::InProcessRuntime runtime;
    const platform::Services services = platform::posix::makeServices();
    // One component serves all four situations. Its message boxes print to the same stream as the
    // report, so a box shown during a call appears between that situation's own lines.
    auto component = std::make_shared<core::Component>(runtime, services,
                                                       std::make_shared<apps::ConsoleMessageBoxes>(std::cout));
    // Registration has to come before the first createAndReport, which looks the class up in this
    // runtime by its ProgID.
    bridge::registerInCommunicate(runtime, component);

    // Both peers are built here but started later, which is what makes the first situation one
    // with neither running. Each situation adds to the one before and nothing is stopped in
    // between, so reordering the steps would make the printed headings untrue.
    peers::lexaro::Lexaro lexaro;
    peers::powerpoint::PowerPoint powerPoint(services.fileSystem);

    createAndReport(runtime, "1. Neither Lexaro nor PowerPoint is running:");

    lexaro.start(runtime);
    createAndReport(runtime, "2. Lexaro is running without an open memory:");

    lexaro.openMemory(u"demo.tm");
    createAndReport(runtime, "3. Lexaro has a memory open, PowerPoint is not running:");

    powerPoint.start(runtime);
    createAndReport(runtime, "4. Lexaro with a memory and PowerPoint are running:");
    // Read after createAndReport has reset its bridge, so the interaction state printed is the one
    // left behind by the release.
    std::cout << "  Lexaro saw RegisterClient " << lexaro.registeredClients().size()
              << " time(s); interaction is " << (lexaro.interactionEnabled() ? "on" : "off")
              << " again after the bridge was released\n";
    return 0;
  } catch (const zeltapj::automation::Error& e) {
    std::cerr << "zeltapj-bridge-demo: " << e.what() << '\n';
    return 1;
  }
}
