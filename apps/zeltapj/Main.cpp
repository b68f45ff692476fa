// zeltapj: the main job — translation sessions and the presentation commands of the component,
// run against the PowerPoint and Lexaro stand-ins from the command line.
#include "Program.h"
#include "platform/posix/Terminal.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const zeltapj::apps::ProgramEnvironment env{std::cout, std::cerr,
                                              zeltapj::platform::posix::standardErrorIsTerminal(), std::nullopt,
                                              std::nullopt};
  return zeltapj::apps::runProgram(arguments, env);
}
