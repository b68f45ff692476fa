// Program: the zeltapj program as a function of its arguments, so that tests run it whole.
#pragma once

#include "ProgramEnvironment.h"

#include <span>
#include <string_view>

namespace zeltapj::apps {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;  // a file or the session failed
inline constexpr int kExitUsage = 2;    // the arguments make no command

// Runs the command the arguments (those after the program's name) give. A failure is one
// line on env.err, "zeltapj: " and the reason, and a non-zero exit code.
int runProgram(std::span<const std::string_view> arguments, const ProgramEnvironment& env);

}  // namespace zeltapj::apps
