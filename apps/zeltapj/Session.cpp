// Session: setting the stand-ins and the component up in the order a translator's machine has
// them — Lexaro and PowerPoint running, the add-in file beside the component — and the file
// steps around a session, with every failure turned into one clear CommandError.
#include "Session.h"

#include "InputFiles.h"
#include "RunSequence.h"
#include "SessionClock.h"
#include "UnattendedMessageBoxes.h"
#include "automation/Conversions.h"
#include "automation/Error.h"
#include "bridge/InProcessServer.h"
#include "host/AddinMacros.h"
#include "host/StartUp.h"
#include "platform/HelpService.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixServices.h"
#include "platform/posix/PosixSettingsStore.h"

#include <cstdlib>
#include <string>

namespace zeltapj::apps {

namespace {

using automation::BStr;

// The headless build has no help viewer: F1 says which file it would open.
class PrintedHelp final : public platform::HelpService {
 public:
  explicit PrintedHelp(std::ostream* out) : out_(out) {}
  void showHelp(automation::BStrView helpFile) override {
    if (out_ != nullptr) *out_ << "[help] " << automation::toUtf8(helpFile) << '\n';
  }

 private:
  std::ostream* out_;
};

BStr pathText(const std::filesystem::path& file) { return automation::fromUtf8(file.string()); }

std::string reasonOf(const automation::Error& e) { return automation::toUtf8(e.description()); }

}  // namespace

// Each step works on the set as the steps before left it: the machine's own services first, then
// one service replaced or wrapped per option. It is static because the constructor calls it while
// services_ itself is still being built.
platform::Services Session::makeServices(const SessionSetup& setup,
                                         const std::shared_ptr<platform::InProcessKeyboard>& keyboard) {
  platform::Services services = platform::posix::makeServices();
  services.keyboard = keyboard;
  services.help = std::make_shared<PrintedHelp>(setup.messages);
  // Wraps the clock already in the set, so time still comes from the machine: after sleep(500)
  // tickCount reads 500 ms ahead of it.
  if (!setup.realTime) services.clock = std::make_shared<SessionClock>(services.clock);
  if (setup.componentFolder) {
    services.fileSystem = std::make_shared<platform::posix::PosixFileSystem>(setup.componentFolder->string());
  }
  if (setup.settingsFolder) {
    services.settings = std::make_shared<platform::posix::PosixSettingsStore>(setup.settingsFolder->string());
  }
  // Has to come after the settings folder is applied, since it wraps whichever store is in place
  // by now. The other way round, the folder's store would replace the wrapper and the given
  // sequence would be lost.
  if (setup.parts) services.settings = std::make_shared<RunSequenceSettings>(services.settings, *setup.parts);
  return services;
}

// Reads ui_, so ui_ must already be built. The echo goes outermost, around either the script's
// answers or the unattended ones, so both kinds of session print their boxes and lastMessage()
// works for both.
std::shared_ptr<EchoedMessageBoxes> Session::makeMessageBoxes(const SessionSetup& setup) const {
  std::shared_ptr<ui::MessageBoxService> answering = ui_.messageBoxes;
  if (setup.unattended) answering = std::make_shared<UnattendedMessageBoxes>();
  return std::make_shared<EchoedMessageBoxes>(std::move(answering), setup.messages);
}

// The presentation and the target language are passed as functions because neither exists yet when
// the constructor calls this; each call looks up the current one. The store is asked for its
// header only while a memory is open, otherwise the language is empty.
peers::addin::zeltaj::AddinServices Session::addinServices() {
  return {&runtime_,
          [this] { return powerPoint_.activePresentation(); },
          services_.settings,
          services_.textFiles,
          services_.codePages,
          messageBoxes_,
          services_.help,
          services_.fileSystem,
          [this] { return lexaro_.memoryOpen() ? lexaro_.store().header().targetLanguage : std::string(); }};
}

// Members are built in the order Session.h declares them, whatever this list says. keyboard_
// precedes services_ and ui_, which share it, and addin_ comes after everything addinServices()
// reads. Reordering the declarations would hand out members not yet built.
Session::Session(SessionSetup setup)
    : keyboard_(std::make_shared<platform::InProcessKeyboard>()),
      services_(makeServices(setup, keyboard_)),
      ui_(services_.clock, keyboard_),
      messageBoxes_(makeMessageBoxes(setup)),
      component_(std::make_shared<core::Component>(runtime_, services_, messageBoxes_)),
      powerPoint_(services_.fileSystem, services_.clipboard),
      addin_(std::make_unique<peers::addin::zeltaj::ZeltaJAddin>(addinServices())) {
  const BStr addinFile = host::addinFilePath(*component_);
  if (!services_.fileSystem->isNormalFile(addinFile)) {
    throw CommandError("the add-in file '" + automation::toUtf8(addinFile) + "' is not beside the component");
  }
  // The file itself is only tested for being there; the project placed under its path comes from
  // addin_.
  powerPoint_.placeAddinFile(addinFile, addin_->project());

  editor::WindowSetup window;
  // Runs later, when a window asks for its matcher, so it reaches matcher_ through this and needs
  // the session alive.
  window.createSegmentMatcher = [this] { return automation::ObjectPtr(matcher_.createControl()); };
  window.imageFolder = automation::toUtf8(services_.fileSystem->componentFolder()) + "/toolbar";
  seat_ = bridge::serveInProcess(runtime_, component_, ui_.desktop, std::move(window));
}

Session::~Session() {
  // The component lets go of the window before the desktop it stands on goes.
  component_->setEditorWindow(nullptr);
}

namespace {

// Who stores translations, as memory files date and sign their units: the login name the
// environment gives (LOGNAME, USER, or Windows' USERNAME), else the program's name.
std::string translatorName() {
  // A variable set to nothing counts as unset: with LOGNAME empty and USER=editor the result is
  // "editor".
  for (const char* variable : {"LOGNAME", "USER", "USERNAME"})
    if (const char* name = std::getenv(variable); name != nullptr && *name != '\0') return name;
  return "zeltapj";
}

}  // namespace

// Starts Lexaro and names the user before reading the file. loadGlossary and saveMemory do not
// start it, so this call comes first.
void Session::loadMemory(const std::filesystem::path& file, const peers::lexaro::LanguagePair& languages) {
  lexaro_.start(runtime_);
  lexaro_.setUser(translatorName());
  try {
    lexaro_.loadMemory(file, languages);
  } catch (const automation::Error& e) {
    throw CommandError("cannot load the memory " + quoted(file) + ": " + reasonOf(e));
  }
}

void Session::loadGlossary(const std::filesystem::path& file) {
  try {
    lexaro_.loadGlossary(file);
  } catch (const automation::Error& e) {
    throw CommandError("cannot load the glossary " + quoted(file) + ": " + reasonOf(e));
  }
}

void Session::saveMemory(const std::filesystem::path& file) {
  try {
    lexaro_.saveMemory(file);
  } catch (const automation::Error& e) {
    throw CommandError("cannot save the memory " + quoted(file) + ": " + reasonOf(e));
  }
}

void Session::startPowerPoint() { powerPoint_.start(runtime_); }

std::shared_ptr<peers::powerpoint::presentation::Presentation> Session::openDeck(const std::filesystem::path& file) {
  startPowerPoint();
  try {
    // A relative path is resolved against the program's working directory here, while the error
    // below quotes the path as the caller gave it.
    return powerPoint_.openPresentation(pathText(std::filesystem::absolute(file)));
  } catch (const automation::Error& e) {
    throw CommandError("cannot open the deck " + quoted(file) + ": " + reasonOf(e));
  }
}

void Session::saveDeck(peers::powerpoint::presentation::Presentation& deck,
                       const std::optional<std::filesystem::path>& file) {
  try {
    if (file) {
      powerPoint_.savePresentationAs(deck, pathText(std::filesystem::absolute(*file)));
    } else {
      powerPoint_.savePresentation(deck);
    }
  } catch (const automation::Error& e) {
    // Without a target file the message names the deck's own path, the one the save was aimed at.
    throw CommandError("cannot save the deck " + quoted(file ? *file : std::filesystem::path(automation::toUtf8(deck.fullName()))) +
                       ": " + reasonOf(e));
  }
}

// Getting the object back does not prove the installation worked, so PowerPoint's add-in list is
// checked for a loaded entry under the component's project name. PowerPoint must be running before
// this call. An automation::Error from the creation passes through unchanged.
automation::ObjectPtr Session::createApplication() {
  automation::ObjectPtr application = runtime_.createObject(u"ZeltaPj.Application");
  for (const peers::powerpoint::PowerPoint::AddinEntry& entry : powerPoint_.addIns()) {
    if (automation::BStrView(entry.name) == host::AddinMacros::project && entry.loaded) return application;
  }
  throw CommandError("the component could not install itself into PowerPoint");
}

}  // namespace zeltapj::apps
