// WindowCommands: what the editor window runs that other layers build — the TM link's match
// navigation and placeable/term refresh, the Set/Close workflow command — and the outside
// pieces it is set up with.
#pragma once

#include "automation/Object.h"
#include "platform/HelpService.h"

#include <functional>
#include <memory>
#include <string>

namespace zeltapj::editor {

// Each command is called as it stands; one that is not set raises 445 (the action is not
// available) rather than doing nothing, so that a missing piece shows.
struct WindowCommands {
  std::function<void()> NavigateLeft;
  std::function<void()> NavigateRight;
  std::function<void()> UpdateLXRPlaceButtons;
  std::function<void()> SetCloseSegment;
};

struct WindowSetup {
  // Makes the segment matcher control the window hosts while it is loaded.
  std::function<automation::ObjectPtr()> createSegmentMatcher;
  std::shared_ptr<platform::HelpService> help;
  // The folder holding ImgPPIcons/ and imgLXIcons/, one PNG per image key.
  std::string imageFolder;
  WindowCommands commands;
};

}  // namespace zeltapj::editor
