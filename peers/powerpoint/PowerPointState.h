// PowerPointState: what one PowerPoint holds across its objects — whether it runs, its window,
// its add-in list, its command bars, the add-in files it can load, the open presentations, the
// clipboard it shares, the test knobs and the record of macro runs.
#pragma once

#include "addin/MacroProject.h"
#include "automation/BStr.h"
#include "common/MemberKnobs.h"
#include "platform/Clipboard.h"
#include "platform/FileSystem.h"
#include "powerpoint/CommandBarTree.h"
#include "powerpoint/PowerPointErrors.h"
#include "powerpoint/presentation/Presentation.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zeltapj::peers::powerpoint {

class AddIn;

// An open presentation and whether it has a document window (Open's WithWindow).
struct OpenPresentation {
  std::shared_ptr<presentation::Presentation> presentation;
  bool hasWindow = true;
  bool readOnly = false;
};

// PowerPoint's window states.
inline constexpr std::int32_t kWindowNormal = 1;
inline constexpr std::int32_t kWindowMinimized = 2;
inline constexpr std::int32_t kWindowMaximized = 3;

struct PowerPointState : std::enable_shared_from_this<PowerPointState> {
  PowerPointState(std::shared_ptr<const platform::FileSystem> fileSystem, std::shared_ptr<platform::Clipboard> sharedClipboard)
      : files(std::move(fileSystem)), clipboard(std::move(sharedClipboard)) {}

  std::shared_ptr<const platform::FileSystem> files;
  // The system clipboard, where PasteFace takes its pictures from.
  std::shared_ptr<platform::Clipboard> clipboard;
  // The Office command bars; their temporary bars and controls end with each run.
  std::shared_ptr<CommandBarTree> commandBars = std::make_shared<CommandBarTree>();

  // Each run has its own number; objects of an earlier run are disconnected.
  bool running = false;
  int run = 0;

  bool visible = false;
  std::int32_t windowState = kWindowNormal;
  std::vector<std::shared_ptr<AddIn>> addIns;
  MemberKnobs knobs{automation::BStr(errors::kSource)};
  std::vector<automation::BStr> macroRuns;

  // Open presentations in opening order; the active window is that of `active` (null: none).
  std::vector<OpenPresentation> presentations;
  std::shared_ptr<presentation::Presentation> active;

  // The open presentation an index names: a 1-based number or a name (compared without
  // regard to case); null when none does.
  [[nodiscard]] std::shared_ptr<presentation::Presentation> findPresentation(const automation::Variant& index) const;
  [[nodiscard]] bool isOpen(const presentation::Presentation& p) const;
  [[nodiscard]] const OpenPresentation* openEntry(const presentation::Presentation& p) const;
  // Closes the presentation: off the list; the active window passes to the last one opened
  // that has a window.
  void closePresentation(const presentation::Presentation& p);

  // Begins every member call of an object made in run `objectRun`: raises the disconnection
  // error once that run has ended, then counts the call and raises any injected failure.
  void enter(int objectRun, automation::BStrView member);

  // The macro project behind an add-in file, null for a file that has none placed.
  [[nodiscard]] std::shared_ptr<addin::MacroProject> projectOfFile(automation::BStrView path) const;
  void placeAddinFile(automation::BStrView path, std::shared_ptr<addin::MacroProject> project);
  void forgetAddinFiles() { addinFiles_.clear(); }

  // AddIns.Add: the list's item for the file, appended (not loaded) unless it is there already;
  // refused when the file system has no such file.
  std::shared_ptr<AddIn> addAddin(automation::BStrView path);
  // The item an index names: a 1-based number, a name or a full path; null when none does.
  [[nodiscard]] std::shared_ptr<AddIn> findAddin(const automation::Variant& index) const;
  // AddIns.Remove: unloads the item and takes it off the list.
  void removeAddin(const std::shared_ptr<AddIn>& addIn);

 private:
  struct AddinFile {
    automation::BStr path;
    std::shared_ptr<addin::MacroProject> project;
  };
  std::vector<AddinFile> addinFiles_;
};

}  // namespace zeltapj::peers::powerpoint
