// ProgramEnvironment: where the program writes and what it knows of its surroundings, given
// by main and by the tests alike.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

namespace zeltapj::apps {

struct ProgramEnvironment {
  std::ostream& out;  // the session's messages and the summary
  std::ostream& err;  // errors, and the progress bar
  // Whether `err` is a terminal, where a progress bar can redraw its line.
  bool progress = false;
  // The component's folder, with Templates/ZeltaJ.ppa; unset, the program's own folder.
  std::optional<std::filesystem::path> componentFolder;
  // The folder of the per-user settings; unset, the user's own (PosixSettingsStore).
  std::optional<std::filesystem::path> settingsFolder;
};

}  // namespace zeltapj::apps
