// A settings read from an unchanged file, beside two references measured in the same run: one
// stat of the file (what a read should cost), and reading and parsing the whole file (what
// every read cost before the read cache).
#include "platform/SettingsDocument.h"
#include "platform/posix/PosixSettingsStore.h"

#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using zeltapj::platform::posix::PosixSettingsStore;

// A settings folder with a file of the size the component's grows to: a few sections of
// options, a translation sequence and window places.
const PosixSettingsStore& store() {
  static const PosixSettingsStore settings = [] {
    const fs::path folder = fs::temp_directory_path() / "zeltapj-settings-bench";
    fs::remove_all(folder);
    fs::create_directories(folder);
    PosixSettingsStore writer(folder.string());
    writer.write(u"PPWindow", u"Log", u"Log", u"False");
    for (int i = 0; i < 60; ++i)
      writer.write(u"PPWindow", u"Options", zeltapj::automation::fromUtf8("Key" + std::to_string(i)), u"some value");
    return PosixSettingsStore(folder.string());
  }();
  return settings;
}

void ReferenceStat(benchmark::State& state) {
  const std::string file = store().filePath(u"PPWindow");
  struct stat info {};
  for (auto _ : state) benchmark::DoNotOptimize(::stat(file.c_str(), &info));
}
BENCHMARK(ReferenceStat);

void ReferenceReadAndParse(benchmark::State& state) {
  const std::string file = store().filePath(u"PPWindow");
  for (auto _ : state) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    auto document = zeltapj::platform::SettingsDocument::parse(content.str());
    benchmark::DoNotOptimize(document.get(u"Log", u"Log"));
  }
}
BENCHMARK(ReferenceReadAndParse);

// The log switch, as the log reads it before each record.
void ReadLogSwitch(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(store().read(u"PPWindow", u"Log", u"Log", u"False"));
}
BENCHMARK(ReadLogSwitch);

}  // namespace

BENCHMARK_MAIN();
