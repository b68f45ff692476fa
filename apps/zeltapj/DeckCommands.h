// DeckCommands: zeltapj stats|extract|clean DECK.pptx and zeltapj batch JOB.ini — the component's
// single-presentation and batch commands, run through ZeltaPj.Application with the add-in's
// messages suppressed.
#pragma once

#include "CommandLine.h"
#include "ProgramEnvironment.h"

#include <filesystem>
#include <string>

namespace zeltapj::apps {

// A file beside the deck named after it without its extension and with `suffix`, as the
// add-in names what it writes: "talk.pptx" and "_Report.txt" give "talk_Report.txt".
[[nodiscard]] std::filesystem::path besideDeck(const std::filesystem::path& deck, const std::string& suffix);

// Raise CommandError for a file that cannot be read and for an error the component reports.
void runDeckCommand(const DeckCommand& command, const ProgramEnvironment& env);
// Runs the job file's statistics, then its extraction, then its clean-up, so that the first
// two still see the source segments the last one removes; a job without one of the sections
// skips it.
void runBatch(const BatchCommand& command, const ProgramEnvironment& env);

}  // namespace zeltapj::apps
