// The command line read into commands, and every way of getting it wrong named in the error.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CommandLine.h"

namespace zeltapj::apps {
namespace {

// Feeds argument lists, without the program's own name, to parseCommandLine and checks the variant
// that comes back. The valid lists go through parse, and std::get picks the command expected from
// them: any other alternative throws and so fails the test. The faulty lists skip parse and must
// end in a UsageError whose text is compared whole. The lists are views of string literals, which
// outlive the call, so a command can be examined after its argument vector is gone.
Command parse(std::vector<std::string_view> arguments) { return parseCommandLine(arguments); }

// The deck is the one argument that belongs to no option, so it must be told apart from option
// values wherever it stands: behind -o out.pptx here, directly behind the command word in the
// second list, behind a language tag in the third.
TEST(CommandLine, TranslateTakesItsOptionsInAnyOrder) {
  const auto c = std::get<TranslateCommand>(
      parse({"translate", "--tm", "m.tmx", "-o", "out.pptx", "deck.pptx", "--glossary", "g.tsv", "--script", "s.txt"}));
  EXPECT_EQ(c.deck, "deck.pptx");
  EXPECT_EQ(c.memory, "m.tmx");
  EXPECT_EQ(c.glossary, std::filesystem::path("g.tsv"));
  EXPECT_EQ(c.script, std::filesystem::path("s.txt"));
  EXPECT_FALSE(c.fuzzy);
  EXPECT_EQ(c.output, std::filesystem::path("out.pptx"));

  const auto fuzzy = std::get<TranslateCommand>(parse({"translate", "deck.pptx", "--fuzzy", "--tm", "m.tmx"}));
  EXPECT_TRUE(fuzzy.fuzzy);
  EXPECT_FALSE(fuzzy.script);
  EXPECT_FALSE(fuzzy.output) << "saved in place";
  EXPECT_FALSE(fuzzy.glossary);
  // A language that was not given is an empty string, while the glossary, script, output and parts
  // are then unset.
  EXPECT_EQ(fuzzy.sourceLanguage, "") << "as the memory tells";
  EXPECT_EQ(fuzzy.targetLanguage, "");

  const auto pair = std::get<TranslateCommand>(
      parse({"translate", "--target-lang", "fr-FR", "deck.pptx", "--tm", "m.tmx", "--source-lang", "de", "--fuzzy"}));
  EXPECT_EQ(pair.sourceLanguage, "de");
  EXPECT_EQ(pair.targetLanguage, "fr-FR");
  EXPECT_FALSE(pair.parts) << "the stored sequence";

  // --parts in any order, as that sequence: masters are the slide masters with their layouts,
  // the notes master and the handout master.
  for (const auto& [list, sequence] : std::vector<std::pair<std::string_view, std::vector<std::int16_t>>>{
           {"slides", {0}}, {"notes,slides", {1, 0}}, {"masters,slides,notes", {2, 4, 5, 0, 1}}}) {
    // Each name turns into its numbers in the order written: slides gives 0, notes 1 and masters
    // 2, 4, 5, so masters,slides,notes becomes 2, 4, 5, 0, 1.
    const auto c = std::get<TranslateCommand>(parse({"translate", "d.pptx", "--tm", "m.tmx", "--fuzzy", "--parts", list}));
    EXPECT_EQ(c.parts, sequence) << list;
  }
}

TEST(CommandLine, DeckAndBatchCommandsTakeOneFile) {
  struct Case {
    std::string_view name;
    DeckCommand::Kind kind;
  };
  for (const Case& c : {Case{"stats", DeckCommand::Kind::Stats}, Case{"extract", DeckCommand::Kind::Extract},
                        Case{"clean", DeckCommand::Kind::Clean}}) {
    // The blank belongs to the file name: one argument stays one name and is not split again.
    const auto command = std::get<DeckCommand>(parse({c.name, "a b.pptx"}));
    EXPECT_EQ(command.kind, c.kind) << c.name;
    EXPECT_EQ(command.deck, "a b.pptx");
  }
  EXPECT_EQ(std::get<BatchCommand>(parse({"batch", "job.ini"})).jobFile, "job.ini");
  for (std::string_view help : {"--help", "-h", "help"}) EXPECT_TRUE(std::holds_alternative<HelpCommand>(parse({help})));
}

TEST(CommandLine, ArgumentsThatMakeNoCommandAreNamed) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string message;
  };
  // Some lists hold more than one fault, and the message expected fixes which is told first. A
  // fault in an argument comes before anything that is lacking: extract --all complains of the
  // option although no deck is given, and a final --tm of its file name although --script or
  // --fuzzy is absent too. An option is not taken as a value, so --tm --fuzzy reads like a --tm
  // with nothing behind it.
  const std::vector<Case> cases = {
      {{}, "no command given (see zeltapj --help)"},
      {{"transalte", "d.pptx"}, "unknown command transalte (see zeltapj --help)"},
      {{"translate", "--tm", "m.tmx", "--fuzzy"}, "translate needs a deck (.pptx)"},
      {{"translate", "d.pptx", "--fuzzy"}, "translate needs a memory: --tm MEMORY.tmx"},
      {{"translate", "d.pptx", "--tm", "m.tmx"}, "translate needs --script FILE or --fuzzy"},
      {{"translate", "d.pptx", "--tm", "m.tmx", "--fuzzy", "--script", "s.txt"}, "--script and --fuzzy exclude each other"},
      {{"translate", "d.pptx", "--tm"}, "--tm needs a file name"},
      {{"translate", "d.pptx", "--tm", "--fuzzy"}, "--tm needs a file name"},
      {{"translate", "d.pptx", "--tm", "a.tmx", "--tm", "b.tmx", "--fuzzy"}, "--tm is given twice"},
      {{"translate", "d.pptx", "--tm", "m.tmx", "--fuzzy", "--fuzzy"}, "--fuzzy is given twice"},
      {{"translate", "d.pptx", "e.pptx", "--tm", "m.tmx", "--fuzzy"}, "translate takes one deck, not also e.pptx"},
      {{"translate", "d.pptx", "--tm", "m.tmx", "--fuzzy", "--verbose"}, "translate has no option --verbose"},
      {{"translate", "d.pptx", "--tm", "m.tmx", "--fuzzy", "--target-lang"}, "--target-lang needs a language tag such as fr-FR"},
      {{"translate", "d.pptx", "--tm", "m.tmx", "--fuzzy", "--source-lang", "en us"}, "--source-lang en us is no language tag (such as fr-FR)"},
      {{"translate", "d.pptx", "--tm", "m.tmx", "--fuzzy", "--target-lang", "fr--FR"}, "--target-lang fr--FR is no language tag (such as fr-FR)"},
      {{"translate", "d.pptx", "--tm", "m.tmx", "--fuzzy", "--target-lang", "fr", "--target-lang", "de"}, "--target-lang is given twice"},
      {{"translate", "d.pptx", "--tm", "m.tmx", "--fuzzy", "--parts"}, "--parts needs a list such as slides,notes,masters"},
      {{"translate", "d.pptx", "--tm", "m.tmx", "--fuzzy", "--parts", "slides,"}, "--parts needs a list such as slides,notes,masters"},
      {{"translate", "d.pptx", "--tm", "m.tmx", "--fuzzy", "--parts", "notes,handouts"}, "--parts has no part handouts (slides, notes, masters)"},
      {{"translate", "d.pptx", "--tm", "m.tmx", "--fuzzy", "--parts", "notes,notes"}, "--parts names notes twice"},
      {{"translate", "d.pptx", "--tm", "m.tmx", "--fuzzy", "--parts", "notes", "--parts", "slides"}, "--parts is given twice"},
      {{"stats"}, "stats needs a deck (.pptx)"},
      {{"clean", "a.pptx", "b.pptx"}, "clean takes one file, not also b.pptx"},
      {{"extract", "--all"}, "extract has no option --all"},
      {{"batch"}, "batch needs a job file (.ini)"},
      {{"--help", "translate"}, "--help takes no arguments"},
  };
  for (const Case& c : cases) {
    try {
      (void)parseCommandLine(c.arguments);
      // Reached only when the list was accepted. The failure is not fatal, so the cases after it
      // still run; an exception of another type is not caught here and ends the whole test.
      ADD_FAILURE() << "no error for: " << c.message;
    } catch (const UsageError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace zeltapj::apps
