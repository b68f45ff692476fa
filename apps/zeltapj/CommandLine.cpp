// CommandLine: reading the arguments into one command, strictly: nothing unknown is passed over.
#include "CommandLine.h"

#include "RunSequence.h"

#include <vector>

namespace zeltapj::apps {

namespace {

// Takes the arguments from the front, one at a time.
class ArgumentQueue {
 public:
  // Holds only a view, so the array of arguments has to outlive the queue.
  explicit ArgumentQueue(std::span<const std::string_view> arguments) : rest_(arguments) {}

  [[nodiscard]] bool empty() const { return rest_.empty(); }
  // The queue must not be empty here, since front() of an empty span is undefined; callers test
  // empty() first.
  std::string_view take() {
    const std::string_view front = rest_.front();
    rest_ = rest_.subspan(1);
    return front;
  }
  // The value an option needs; an option name in its place is no value.
  std::filesystem::path valueOf(std::string_view option) {
    return std::filesystem::path(wordOf(option, "a file name"));
  }
  // Looks at the next argument before taking it, so a refused one stays in the queue. With "-o
  // --fuzzy" the option name is no value, and the error reads "-o needs a file name".
  std::string wordOf(std::string_view option, std::string_view what) {
    if (rest_.empty() || isOption(rest_.front())) throw UsageError(std::string(option) + " needs " + std::string(what));
    return std::string(take());
  }

  // A lone "-" is no option and passes as a value or operand; "-x" and "--x" are options whether
  // known or not.
  [[nodiscard]] static bool isOption(std::string_view argument) {
    return argument.size() > 1 && argument.front() == '-';
  }

 private:
  std::span<const std::string_view> rest_;
};

// The slot is tested before the value is read, so a repeated option is reported as repeated even
// when its second value is missing.
void setOnce(std::optional<std::filesystem::path>& slot, std::string_view option, ArgumentQueue& queue) {
  if (slot) throw UsageError(std::string(option) + " is given twice");
  slot = queue.valueOf(option);
}

// A language tag as BCP 47 writes one: letters and digits in parts of 1 to 8 joined by "-".
bool isLanguageTag(std::string_view tag) {
  // Length of the part being read. "fr-FR" counts to 2, restarts at the hyphen and ends at 2,
  // which is accepted; "-fr" and "fr--FR" meet a hyphen with the count at 0 and are refused.
  std::size_t part = 0;
  for (const char c : tag) {
    if (c == '-') {
      if (part == 0) return false;
      part = 0;
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      if (++part > 8) return false;
    } else {
      return false;
    }
  }
  // Refuses the empty tag and one ending in a hyphen, such as "fr-", as both leave the count at 0.
  return part > 0;
}

void setLanguage(std::string& slot, std::string_view option, ArgumentQueue& queue) {
  // An empty string stands for "not given yet". That is enough because isLanguageTag refuses an
  // empty tag, so a slot once set is never empty.
  if (!slot.empty()) throw UsageError(std::string(option) + " is given twice");
  std::string tag = queue.wordOf(option, "a language tag such as fr-FR");
  if (!isLanguageTag(tag)) throw UsageError(std::string(option) + " " + tag + " is no language tag (such as fr-FR)");
  slot = std::move(tag);
}

// Options and the deck may come in any order, so what is required or excluded can only be judged
// after the loop.
TranslateCommand parseTranslate(ArgumentQueue& queue) {
  TranslateCommand command;
  // Kept apart from the command because its own deck and memory are plain paths, which could not
  // tell "not given" from an empty path.
  std::optional<std::filesystem::path> deck, memory;
  while (!queue.empty()) {
    const std::string_view argument = queue.take();
    if (argument == "--tm") {
      setOnce(memory, argument, queue);
    } else if (argument == "--glossary") {
      setOnce(command.glossary, argument, queue);
    } else if (argument == "--script") {
      setOnce(command.script, argument, queue);
    } else if (argument == "--fuzzy") {
      if (command.fuzzy) throw UsageError("--fuzzy is given twice");
      command.fuzzy = true;
    } else if (argument == "--source-lang") {
      setLanguage(command.sourceLanguage, argument, queue);
    } else if (argument == "--target-lang") {
      setLanguage(command.targetLanguage, argument, queue);
    } else if (argument == "--parts") {
      if (command.parts) throw UsageError("--parts is given twice");
      // sequenceOfParts raises UsageError itself for a bad list and never returns an empty one, so
      // a set value holds at least one section.
      command.parts = sequenceOfParts(queue.wordOf(argument, "a list such as slides,notes,masters"));
    } else if (argument == "--real-time") {
      if (command.realTime) throw UsageError("--real-time is given twice");
      command.realTime = true;
    } else if (argument == "-o" || argument == "--output") {
      // Both spellings fill one slot, so "-o a --output b" counts as given twice; the message
      // names the spelling used the second time.
      setOnce(command.output, argument, queue);
    } else if (ArgumentQueue::isOption(argument)) {
      throw UsageError("translate has no option " + std::string(argument));
    } else if (deck) {
      throw UsageError("translate takes one deck, not also " + std::string(argument));
    } else {
      deck = std::filesystem::path(std::string(argument));
    }
  }
  if (!deck) throw UsageError("translate needs a deck (.pptx)");
  if (!memory) throw UsageError("translate needs a memory: --tm MEMORY.tmx");
  // Together with the next check this leaves exactly one of the two set, which later code can rely
  // on.
  if (command.script && command.fuzzy) throw UsageError("--script and --fuzzy exclude each other");
  if (!command.script && !command.fuzzy) throw UsageError("translate needs --script FILE or --fuzzy");
  command.deck = std::move(*deck);
  command.memory = std::move(*memory);
  return command;
}

}  // namespace

Command parseCommandLine(std::span<const std::string_view> arguments) {
  ArgumentQueue queue(arguments);
  if (queue.empty()) throw UsageError("no command given (see zeltapj --help)");
  // The command must come first: "--tm m.tmx translate" fails as the unknown command "--tm".
  const std::string_view name = queue.take();
  if (name == "--help" || name == "-h" || name == "help") {
    if (!queue.empty()) throw UsageError("--help takes no arguments");
    return HelpCommand{};
  }
  if (name == "translate") return parseTranslate(queue);

  // Takes the one operand of a command and insists that nothing follows: "stats a.pptx b.pptx"
  // fails with "stats takes one file, not also b.pptx". It empties the queue, so it is called only
  // in the branch of the command that was chosen.
  const auto single = [&](std::string_view what) {
    if (queue.empty()) throw UsageError(std::string(name) + " needs " + std::string(what));
    const std::string_view operand = queue.take();
    if (ArgumentQueue::isOption(operand)) throw UsageError(std::string(name) + " has no option " + std::string(operand));
    if (!queue.empty()) throw UsageError(std::string(name) + " takes one file, not also " + std::string(queue.take()));
    return std::filesystem::path(std::string(operand));
  };
  if (name == "stats") return DeckCommand{DeckCommand::Kind::Stats, single("a deck (.pptx)")};
  if (name == "extract") return DeckCommand{DeckCommand::Kind::Extract, single("a deck (.pptx)")};
  if (name == "clean") return DeckCommand{DeckCommand::Kind::Clean, single("a deck (.pptx)")};
  if (name == "batch") return BatchCommand{single("a job file (.ini)")};
  throw UsageError("unknown command " + std::string(name) + " (see zeltapj --help)");
}

// Nothing ties this text to the parser: a change to the options above has to be repeated here by
// hand.
std::string usageText() {
  return "usage:\n"
         "  zeltapj translate DECK.pptx --tm MEMORY.tmx [--glossary FILE] [--script FILE | --fuzzy] [-o OUT.pptx]\n"
         "                    [--source-lang TAG] [--target-lang TAG] [--parts slides,notes,masters]\n"
         "                    [--real-time]\n"
         "      Translates the deck in the editor window with the memory's matches: either the\n"
         "      translator's steps read from a script (keys, clicks, typed text, answers), or\n"
         "      --fuzzy, which runs Translate to Fuzzy and stores every exact match. Saves the deck\n"
         "      (to OUT.pptx, or in place) and the memory, and prints what the session did.\n"
         "      The memory is used from --source-lang (default: its header's srclang) into\n"
         "      --target-lang (default: the one other language its translations are in).\n"
         "      --parts names the parts translated, in that order, for this run only: slides,\n"
         "      notes (pages), masters (slide masters with their layouts, notes and handout\n"
         "      masters); default: the translation sequence stored in the settings.\n"
         "      The component's pauses pass at once unless --real-time is given.\n"
         "  zeltapj stats DECK.pptx      writes the deck's statistics report beside it\n"
         "  zeltapj extract DECK.pptx    writes the deck's translated text beside it\n"
         "  zeltapj clean DECK.pptx      removes the source segments kept in the deck\n"
         "  zeltapj batch JOB.ini        runs the job file's commands on its list of decks\n"
         "  zeltapj --help               shows this text\n";
}

}  // namespace zeltapj::apps
