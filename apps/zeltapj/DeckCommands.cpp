// DeckCommands: each command is one call of ZeltaPj.Application with full paths, as an outside
// tool would make it.
#include "DeckCommands.h"

#include "InputFiles.h"
#include "Session.h"
#include "automation/BStr.h"
#include "automation/Error.h"
#include "automation/Object.h"
#include "automation/Variant.h"

#include <functional>
#include <string>
#include <vector>

namespace zeltapj::apps {

namespace {

using automation::Variant;

// Relative paths are resolved against the current folder here, so the component gets a full path
// and does not depend on its own idea of a working folder.
Variant pathArgument(const std::filesystem::path& file) {
  return Variant(automation::fromUtf8(std::filesystem::absolute(file).string()));
}

// Runs `call` on ZeltaPj.Application, created with PowerPoint running; no memory is needed.
void run(const ProgramEnvironment& env, const std::string& what, const std::function<void(const automation::ObjectPtr&)>& call) {
  // Each run gets its own session, which lasts until the call has returned. The application object
  // is declared after it and is therefore released first.
  Session session({env.componentFolder, env.settingsFolder, &env.out, true});
  // PowerPoint has to be running before createApplication, which afterwards looks for the loaded
  // add-in in PowerPoint's list.
  session.startPowerPoint();
  const automation::ObjectPtr application = session.createApplication();
  // Only errors of the call itself get the command's name in front, as in "stats failed: ...".
  // Those from setting the session up leave with their own text.
  try {
    call(application);
  } catch (const automation::Error& e) {
    throw CommandError(what + " failed: " + e.what());
  }
}

}  // namespace

// The folder is kept and only the last extension is dropped: "decks/talk.v2.pptx" with "_Text.txt"
// gives "decks/talk.v2_Text.txt".
std::filesystem::path besideDeck(const std::filesystem::path& deck, const std::string& suffix) {
  std::filesystem::path file = deck;
  file.replace_filename(deck.stem().string() + suffix);
  return file;
}

void runDeckCommand(const DeckCommand& command, const ProgramEnvironment& env) {
  requireReadableFile(command.deck, "deck");
  const Variant deck = pathArgument(command.deck);
  const Variant suppressMessages(true);
  switch (command.kind) {
    case DeckCommand::Kind::Stats: {
      // This path is both handed to the component and printed, so the two cannot differ.
      const std::filesystem::path report = besideDeck(command.deck, "_Report.txt");
      run(env, "stats", [&](const automation::ObjectPtr& app) {
        (void)automation::call(app, u"PresentationStatistics",
                               {deck, pathArgument(report), Variant(true), suppressMessages});
      });
      // Reached only when run has not thrown, so a failed command announces no report.
      env.out << "report: " << report.string() << '\n';
      return;
    }
    case DeckCommand::Kind::Extract:
      run(env, "extract", [&](const automation::ObjectPtr& app) {
        (void)automation::call(app, u"ExtractText", {deck, suppressMessages});
      });
      // ExtractText is given no output path, so this name is worked out separately and must follow
      // the component's own naming; change one and the line printed here points to the wrong file.
      env.out << "text: " << besideDeck(command.deck, "_Text.txt").string() << '\n';
      return;
    case DeckCommand::Kind::Clean:
      run(env, "clean", [&](const automation::ObjectPtr& app) {
        (void)automation::call(app, u"RemoveSourceSegments", {deck, suppressMessages});
      });
      env.out << "cleaned: " << command.deck.string() << '\n';
      return;
  }
}

void runBatch(const BatchCommand& command, const ProgramEnvironment& env) {
  requireReadableFile(command.jobFile, "job file");
  const Variant job = pathArgument(command.jobFile);
  // One session serves all three methods. The first error leaves the loop, so the methods after it
  // do not run, while what earlier ones have written is not undone here.
  run(env, "batch", [&](const automation::ObjectPtr& app) {
    for (const char16_t* method : {u"BatchPresentationStatistics", u"BatchExtractText", u"BatchRemoveSourceSegments"}) {
      (void)automation::call(app, method, {job});
    }
  });
}

}  // namespace zeltapj::apps
