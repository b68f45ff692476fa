// Translate: zeltapj translate — a translation session over a deck with a memory, driven by a
// script of the translator's steps or by the unattended Translate to Fuzzy run, then the deck
// and the memory saved and what the session did summed up.
#pragma once

#include "CommandLine.h"
#include "ProgramEnvironment.h"
#include "SessionTally.h"

namespace zeltapj::apps {

// Checks every file first, runs the session, saves, prints the summary on env.out and returns
// it. Raises CommandError for a file that cannot be read, opened, loaded or saved, a script
// that does not read or does not fit the session, or steps of the script left over when the
// session ended (the deck and the memory are saved first then: the work done is kept). A
// session that fails half-way saves nothing, so the files stay as they were.
SessionSummary runTranslate(const TranslateCommand& command, const ProgramEnvironment& env);

}  // namespace zeltapj::apps
