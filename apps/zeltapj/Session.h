// Session: the component at work beside its stand-ins in one automation runtime — Lexaro with
// a memory file, PowerPoint with a deck, the add-in placed beside the component, the editor
// window on a headless desktop fed by one script — reached as an outside caller reaches it.
#pragma once

#include "EchoedMessageBoxes.h"
#include "addin/zeltaj/ZeltaJAddin.h"
#include "automation/InProcessRuntime.h"
#include "automation/Object.h"
#include "core/Component.h"
#include "editor/EditorWindowSeat.h"
#include "lexaro/Lexaro.h"
#include "platform/InProcessKeyboard.h"
#include "platform/Services.h"
#include "powerpoint/PowerPoint.h"
#include "segmatcher/SegmentMatcher.h"
#include "ui/HeadlessUi.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>
#include <cstdint>

namespace zeltapj::apps {

struct SessionSetup {
  // The folder the component lives in, with the add-in file Templates/ZeltaJ.ppa; unset, the
  // program's own folder.
  std::optional<std::filesystem::path> componentFolder;
  // The folder of the per-user settings; unset, the user's own.
  std::optional<std::filesystem::path> settingsFolder;
  // Where every message box the session shows is echoed, with the answer it got; may be null.
  std::ostream* messages = nullptr;
  // Message boxes are answered by the script's answer steps, or, unattended, acknowledged
  // when they only inform (UnattendedMessageBoxes).
  bool unattended = false;
  // The component's waits take real time; otherwise they pass at once (SessionClock).
  bool realTime = false;
  // The translation sequence for this session, over the stored one (RunSequenceSettings).
  std::optional<std::vector<std::int16_t>> parts;
};

class Session {
 public:
  // Raises CommandError when the add-in file is not in the component's folder.
  explicit Session(SessionSetup setup);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Lexaro running with the memory file open in the language pair (completed from the memory),
  // and the glossary's terms. Raise CommandError with Lexaro's reason (the line of a broken
  // file among it).
  void loadMemory(const std::filesystem::path& file, const peers::lexaro::LanguagePair& languages = {});
  void loadGlossary(const std::filesystem::path& file);
  // Replaces the memory file whole.
  void saveMemory(const std::filesystem::path& file);

  // PowerPoint running (starting it again does nothing).
  void startPowerPoint();
  // PowerPoint running with the deck open in the active window; CommandError with
  // PowerPoint's reason for a file it cannot open.
  std::shared_ptr<peers::powerpoint::presentation::Presentation> openDeck(const std::filesystem::path& file);
  // Saves the deck into its own file, or into `file`.
  void saveDeck(peers::powerpoint::presentation::Presentation& deck,
                const std::optional<std::filesystem::path>& file = std::nullopt);

  // "ZeltaPj.Application" created by its ProgID, which installs the component into the running
  // PowerPoint; CommandError when the start-up did not load the add-in.
  [[nodiscard]] automation::ObjectPtr createApplication();

  // The translator's steps and the answers to message boxes, taken in order.
  [[nodiscard]] ui::Script& script() { return *ui_.script; }
  [[nodiscard]] peers::lexaro::Lexaro& lexaro() { return lexaro_; }
  [[nodiscard]] peers::powerpoint::PowerPoint& powerPoint() { return powerPoint_; }
  [[nodiscard]] core::Component& component() { return *component_; }
  [[nodiscard]] editor::frmPPWindow& editorWindow() { return seat_->window(); }
  // The last message box the session showed, nothing before the first.
  [[nodiscard]] const std::optional<ui::MessageBox>& lastMessage() const { return messageBoxes_->last(); }

 private:
  [[nodiscard]] static platform::Services makeServices(const SessionSetup& setup,
                                                       const std::shared_ptr<platform::InProcessKeyboard>& keyboard);
  [[nodiscard]] std::shared_ptr<EchoedMessageBoxes> makeMessageBoxes(const SessionSetup& setup) const;
  [[nodiscard]] peers::addin::zeltaj::AddinServices addinServices();

  automation::InProcessRuntime runtime_;
  std::shared_ptr<platform::InProcessKeyboard> keyboard_;
  platform::Services services_;
  ui::HeadlessUi ui_;
  std::shared_ptr<EchoedMessageBoxes> messageBoxes_;
  std::shared_ptr<core::Component> component_;
  peers::lexaro::Lexaro lexaro_;
  peers::powerpoint::PowerPoint powerPoint_;
  peers::segmatcher::SegmentMatcher matcher_;
  std::unique_ptr<peers::addin::zeltaj::ZeltaJAddin> addin_;
  std::shared_ptr<editor::EditorWindowSeat> seat_;
};

}  // namespace zeltapj::apps
