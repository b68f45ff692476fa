// Translate: the order of a session — files checked, stand-ins started with them, the component
// installed, Open/Get run until the editor window closes, results saved.
#include "Translate.h"

#include "ConcordanceOutput.h"
#include "ExpectedSegments.h"
#include "FuzzyDriver.h"
#include "InputFiles.h"
#include "ProgressBar.h"
#include "Session.h"
#include "automation/BStr.h"
#include "automation/Error.h"
#include "automation/Object.h"

#include <ostream>
#include <string>

namespace zeltapj::apps {

namespace {

void checkFiles(const TranslateCommand& command) {
  requireReadableFile(command.deck, "deck");
  requireReadableFile(command.memory, "memory");
  if (command.glossary) requireReadableFile(*command.glossary, "glossary");
  if (command.script) requireReadableFile(*command.script, "script");
  // Both results are written after the session: a session whose work could not be kept is
  // not started.
  requireReplaceableFile(command.memory, "memory");
  requireReplaceableFile(command.output ? *command.output : command.deck, "deck");
}

ui::Script loadScript(const std::filesystem::path& file) {
  try {
    return ui::Script::load(file);
  } catch (const ui::ScriptError& e) {
    throw CommandError(std::string("cannot use the script: ") + e.what());
  }
}

}  // namespace

SessionSummary runTranslate(const TranslateCommand& command, const ProgramEnvironment& env) {
  checkFiles(command);
  ui::Script steps = command.script ? loadScript(*command.script) : ui::Script();

  // Declared before the session, which calls them until it is gone.
  SessionTally tally;
  ProgressBar bar(env.err, env.progress);

  Session session({env.componentFolder, env.settingsFolder, &env.out, command.fuzzy, command.realTime, command.parts});
  session.loadMemory(command.memory, {command.sourceLanguage, command.targetLanguage});
  if (command.glossary) session.loadGlossary(*command.glossary);
  const auto deck = session.openDeck(command.deck);
  const std::size_t expected = expectedSegments(*deck, *session.component().services().settings);
  tally.setOnSegment([&](const SessionSummary& s, const SegmentSeen& segment) {
    bar.finish();
    env.out << formatSegment(s.segments, segment) << std::endl;
    bar.show(s.segments, expected);
  });
  session.lexaro().setListener(tally.listener());
  // What the translator looks up in the concordance is printed where it happened, among the segments.
  session.lexaro().concordanceWindow().setWatcher([&](const peers::lexaro::ConcordanceWindow& window) {
    bar.finish();
    env.out << formatConcordance(window) << std::flush;
    bar.show(tally.summary().segments, expected);
  });

  session.script() = std::move(steps);
  if (command.fuzzy) queueFuzzyDriver(session);

  try {
    const automation::ObjectPtr application = session.createApplication();
    (void)automation::call(application, u"OpenGetPresentation");
  } catch (const ui::ScriptError& e) {
    bar.finish();
    throw CommandError(std::string("the session stopped, nothing saved: ") + e.what());
  } catch (const automation::Error& e) {
    bar.finish();
    throw CommandError(std::string("the session failed, nothing saved: ") + e.what());
  }
  bar.finish();
  session.lexaro().setListener({});
  session.lexaro().concordanceWindow().setWatcher({});
  // The component reports what keeps it from starting (no write permission, a memory missing)
  // in a box and ends the session at once: that is no translation to save.
  if (expected > 0 && tally.summary().segments == 0) {
    const auto& box = session.lastMessage();
    throw CommandError("the session did not start, nothing saved" +
                       (box ? ": " + automation::toUtf8(box->shownTitle()) + ": " + automation::toUtf8(box->prompt)
                            : std::string()));
  }

  // The memory first: it outlasts the deck, and a deck that shows translations its memory
  // lacks has lost them for every later deck. A crash between the two leaves the memory with
  // the session's units and the deck as it was, which a new run over it mends.
  session.saveMemory(command.memory);
  session.saveDeck(*deck, command.output);
  env.out << formatSummary(tally.summary());

  // An unattended run leaves its next turn queued when the sequence ends; a script's steps
  // left over mean the session ended before the translator expected.
  if (command.script && !session.script().empty()) {
    throw CommandError("the session ended with " + std::to_string(session.script().size()) +
                       " script steps left, from " + session.script().next()->describe() + "; the results are saved");
  }
  return tally.summary();
}

}  // namespace zeltapj::apps
