// Program: choosing the command and turning every failure into its one line and exit code.
#include "Program.h"

#include "CommandLine.h"
#include "DeckCommands.h"
#include "InputFiles.h"
#include "Translate.h"
#include "automation/Error.h"
#include "ui/Script.h"

#include <exception>
#include <string>
#include <type_traits>
#include <variant>

namespace zeltapj::apps {

namespace {

// Messages of several lines (a prompt, an error's description) are kept to one.
std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

int fail(const ProgramEnvironment& env, const std::string& message, int code) {
  env.out.flush();
  env.err << "zeltapj: " << oneLine(message) << '\n';
  return code;
}

void run(const Command& command, const ProgramEnvironment& env) {
  std::visit(
      [&](const auto& c) {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, HelpCommand>) {
          env.out << usageText();
        } else if constexpr (std::is_same_v<C, TranslateCommand>) {
          (void)runTranslate(c, env);
        } else if constexpr (std::is_same_v<C, DeckCommand>) {
          runDeckCommand(c, env);
        } else {
          runBatch(c, env);
        }
      },
      command);
}

}  // namespace

int runProgram(std::span<const std::string_view> arguments, const ProgramEnvironment& env) {
  try {
    run(parseCommandLine(arguments), env);
    return kExitSuccess;
  } catch (const UsageError& e) {
    return fail(env, e.what(), kExitUsage);
  } catch (const CommandError& e) {
    return fail(env, e.what(), kExitFailure);
  } catch (const ui::ScriptError& e) {
    return fail(env, std::string("the session stopped: ") + e.what(), kExitFailure);
  } catch (const automation::Error& e) {
    return fail(env, e.what(), kExitFailure);
  } catch (const std::exception& e) {
    // A fault of the program itself: still one line and a failure, never an abort.
    return fail(env, std::string("internal error: ") + e.what(), kExitFailure);
  }
}

}  // namespace zeltapj::apps
