// CommandLine: what the zeltapj program is asked to do, read from its arguments.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>
#include <cstdint>

namespace zeltapj::apps {

// Arguments that do not make a command; what() is the one line to show, without the program's
// name.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HelpCommand {};

// zeltapj translate DECK.pptx --tm MEMORY.tmx [--glossary FILE] [--script FILE | --fuzzy] [-o OUT.pptx]
//                   [--source-lang TAG] [--target-lang TAG] [--parts slides,notes,masters] [--real-time]
struct TranslateCommand {
  std::filesystem::path deck;
  std::filesystem::path memory;
  // The memory's language pair; empty: as the memory tells (Lexaro's choosePair).
  std::string sourceLanguage;
  std::string targetLanguage;
  // The translation sequence for this run (RunSequence's sequenceOfParts); unset: the stored one.
  std::optional<std::vector<std::int16_t>> parts;
  std::optional<std::filesystem::path> glossary;
  // Neither set: the translator's steps come from the script; one of the two is required.
  std::optional<std::filesystem::path> script;
  bool fuzzy = false;
  // Unset: the deck is saved in place.
  std::optional<std::filesystem::path> output;
  // The component's waits take real time, as beside outside programs (SessionClock).
  bool realTime = false;
};

// zeltapj stats|extract|clean DECK.pptx
struct DeckCommand {
  enum class Kind { Stats, Extract, Clean };
  Kind kind = Kind::Stats;
  std::filesystem::path deck;
};

// zeltapj batch JOB.ini
struct BatchCommand {
  std::filesystem::path jobFile;
};

using Command = std::variant<HelpCommand, TranslateCommand, DeckCommand, BatchCommand>;

// The arguments after the program's name. Raises UsageError for an unknown command or option,
// a missing or repeated one, a missing value, --script with --fuzzy, or an extra argument.
[[nodiscard]] Command parseCommandLine(std::span<const std::string_view> arguments);

// The text of zeltapj --help.
[[nodiscard]] std::string usageText();

}  // namespace zeltapj::apps
