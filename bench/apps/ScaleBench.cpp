// zeltapj translate --fuzzy at scale, the program run as its own process: decks of 10, 2,000
// and 20,000 segments against memories of 10,000, 100,000 and 1,000,000 units. Each
// configuration is measured beside its reference in the same run: a process that only reads
// the same deck and memory (zeltapj_bench_load_inputs). Reported per configuration: the wall
// time and the processor time (user and system, which other work on the machine changes
// least), the peak resident size (ru_maxrss of the process), the per-segment cost (translate's
// time less the reference's, over the segments), and the ratios to the reference. The small configurations run by default; ZELTAPJ_BENCH_SCALE=full adds those
// with 20,000 segments or 1,000,000 units (minutes, and gigabytes of memory). A last run
// takes the smallest session with --real-time.
#include "ScaleInputs.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zeltapj::bench::folder;

struct Measure {
  double seconds = 0;
  double cpuSeconds = 0;  // user and system: what a machine busy with other work changes least
  double peakMb = 0;
  bool ok = false;
};

// Runs the program with the arguments, its output thrown away; its wall time and peak size.
Measure runProcess(const std::string& program, const std::vector<std::string>& arguments) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    if (std::freopen("/dev/null", "w", stdout) == nullptr || std::freopen("/dev/null", "w", stderr) == nullptr) _exit(126);
    ::setenv("XDG_CONFIG_HOME", (folder() / "settings").c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  Measure m;
  m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  m.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  m.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  m.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return m;
}

std::map<std::pair<int, int>, Measure>& references() {
  static std::map<std::pair<int, int>, Measure> measured;
  return measured;
}

Measure reference(int segments, int units) {
  const fs::path deck = zeltapj::bench::deckOf(segments);
  const fs::path memory = zeltapj::bench::memoryOf(units);
  return runProcess(ZELTAPJ_LOAD_INPUTS, {deck.string(), memory.string()});
}

void LoadInputs(benchmark::State& state, int segments, int units) {
  Measure m;
  for (auto _ : state) {
    m = reference(segments, units);
    if (!m.ok) state.SkipWithError("the reference did not run");
    state.SetIterationTime(m.seconds);
  }
  references()[{segments, units}] = m;
  state.counters["cpu_s"] = m.cpuSeconds;
  state.counters["peak_MB"] = m.peakMb;
}

void TranslateFuzzy(benchmark::State& state, int segments, int units, bool realTime) {
  const fs::path deck = zeltapj::bench::deckOf(segments);
  const fs::path memory = zeltapj::bench::memoryOf(units);
  const fs::path session = folder() / "session.tmx";
  Measure m;
  for (auto _ : state) {
    state.PauseTiming();
    fs::copy_file(memory, session, fs::copy_options::overwrite_existing);
    state.ResumeTiming();
    std::vector<std::string> arguments = {"translate", deck.string(), "--tm", session.string(), "--fuzzy", "-o",
                                          (folder() / "out.pptx").string()};
    if (realTime) arguments.emplace_back("--real-time");
    m = runProcess(ZELTAPJ_PROGRAM, arguments);
    if (!m.ok) state.SkipWithError("zeltapj translate failed");
    state.SetIterationTime(m.seconds);
  }
  if (!references().contains({segments, units})) references()[{segments, units}] = reference(segments, units);
  const Measure& ref = references()[{segments, units}];
  state.counters["segments"] = segments;
  state.counters["peak_MB"] = m.peakMb;
  state.counters["cpu_s"] = m.cpuSeconds;
  state.counters["segment_us"] = (m.seconds - ref.seconds) / segments * 1e6;
  state.counters["segment_cpu_us"] = (m.cpuSeconds - ref.cpuSeconds) / segments * 1e6;
  state.counters["x_ref_time"] = m.seconds / ref.seconds;
  state.counters["x_ref_cpu"] = m.cpuSeconds / ref.cpuSeconds;
  state.counters["x_ref_peak"] = m.peakMb / ref.peakMb;
}

}  // namespace

int main(int argc, char** argv) {
  const char* scale = std::getenv("ZELTAPJ_BENCH_SCALE");
  const bool full = scale != nullptr && std::string(scale) == "full";
  for (const int units : {10000, 100000, 1000000}) {
    for (const int segments : {10, 2000, 20000}) {
      if (!full && (units > 100000 || segments > 2000)) continue;
      const std::string name = "/segments:" + std::to_string(segments) + "/units:" + std::to_string(units);
      // The reference first, so that translate's ratios are to a process of the same run.
      benchmark::RegisterBenchmark(("LoadInputs" + name).c_str(), LoadInputs, segments, units)
          ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("TranslateFuzzy" + name).c_str(), TranslateFuzzy, segments, units, false)
          ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    }
  }
  // The same small session with the component's pauses taking real time, as beside outside
  // programs: what the session's clock saves.
  benchmark::RegisterBenchmark("TranslateFuzzyRealTime/segments:10/units:10000", TranslateFuzzy, 10, 10000, true)
      ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
