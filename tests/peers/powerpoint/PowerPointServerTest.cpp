// Creating PowerPoint by its class registration: started when not running, the running one
// handed out again, a new run after it quit.
#include <gtest/gtest.h>

#include "automation/InProcessRuntime.h"
#include "platform/fakes/FakeFileSystem.h"
#include "powerpoint/PowerPoint.h"
#include "powerpoint/PowerPointServer.h"

#include <memory>

namespace zeltapj::peers::powerpoint {
namespace {

TEST(PowerPointServer, CreationStartsPowerPointOnceAndAgainAfterItQuit) {
  automation::InProcessRuntime runtime;
  PowerPoint powerPoint(std::make_shared<platform::fakes::FakeFileSystem>());
  EXPECT_EQ(runtime.classes().find(PowerPoint::kProgId), nullptr) << "not installed until registered";
  registerPowerPointServer(runtime, powerPoint);

  const automation::ObjectPtr first = runtime.createObject(PowerPoint::kProgId);
  ASSERT_TRUE(powerPoint.running());
  EXPECT_EQ(first, powerPoint.application());
  EXPECT_EQ(runtime.getObject(PowerPoint::kProgId), first) << "registered as running";
  EXPECT_EQ(runtime.createObject(PowerPoint::kProgId), first) << "one instance only";

  powerPoint.quit();
  const automation::ObjectPtr second = runtime.createObject(PowerPoint::kProgId);
  EXPECT_TRUE(powerPoint.running());
  EXPECT_NE(second, first);
  EXPECT_EQ(runtime.getObject(PowerPoint::kProgId), second);
}

}  // namespace
}  // namespace zeltapj::peers::powerpoint
