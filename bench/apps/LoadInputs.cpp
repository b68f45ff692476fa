// zeltapj_bench_load_inputs DECK.pptx MEMORY.tmx: the scale benchmarks' reference — the deck
// opened by the PowerPoint stand-in and the memory loaded by Lexaro's, as translate reads them,
// and nothing else.
#include "automation/BStr.h"
#include "automation/InProcessRuntime.h"
#include "lexaro/Lexaro.h"
#include "platform/posix/PosixFileSystem.h"
#include "powerpoint/PowerPoint.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zeltapj_bench_load_inputs DECK.pptx MEMORY.tmx\n";
    return 2;
  }
  try {
    zeltapj::automation::InProcessRuntime runtime;
    zeltapj::peers::lexaro::Lexaro lexaro;
    lexaro.start(runtime);
    lexaro.loadMemory(argv[2]);
    zeltapj::peers::powerpoint::PowerPoint powerPoint(std::make_shared<zeltapj::platform::posix::PosixFileSystem>());
    powerPoint.start(runtime);
    const auto deck =
        powerPoint.openPresentation(zeltapj::automation::fromUtf8(std::filesystem::absolute(argv[1]).string()));
    std::cout << lexaro.units().size() << " units, " << deck->slides.size() << " slides\n";
  } catch (const std::exception& e) {
    std::cerr << "zeltapj_bench_load_inputs: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
