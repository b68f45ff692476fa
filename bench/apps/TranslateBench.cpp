// zeltapj translate --fuzzy, whole, as from the command line: a generated deck of 2,000
// segments (200 slides, five paragraphs of two sentences each) against a generated memory of
// 100,000 units that knows three sentences in four exactly; the rest get a fuzzy match or none,
// so that the run goes through Translate to Fuzzy and past the segments that need a person.
// The reference, in the same run, is the same session over 10 segments: memory load and save,
// start-up, the editor's load and the deck's save. The segments' share per segment is
// (time of 2,000 - time of 10) / 1,990; the counter per_segment is the whole time shared out.
#include "Program.h"
#include "ScaleInputs.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

using zeltapj::bench::folder;

// Times the whole translate command in-process over generated input. The deck and the memory are
// built on first use in a temporary folder and remembered in function statics. Both take their
// text from the same sentence function, so sentence n of the deck and unit n of the memory agree
// unless n is divisible by 4. Each iteration starts from a new copy of the memory, made while the
// clock is stopped.
constexpr int kMemoryUnits = 100000;
// Has to stay even, since slideShape puts two sentences into each paragraph; memory() also derives
// from it how many units belong to the deck.
constexpr int kSentencesPerSlide = 10;

void TranslateFuzzy(benchmark::State& state) {
  const int slides = static_cast<int>(state.range(0));
  const fs::path input = zeltapj::bench::deckOf(slides * kSentencesPerSlide);
  const fs::path tm = folder() / "session.tmx";
  std::ostringstream out, err;
  const zeltapj::apps::ProgramEnvironment env{out, err, false, folder() / "component", folder() / "settings"};
  for (auto _ : state) {
    state.PauseTiming();
    fs::copy_file(zeltapj::bench::memoryOf(kMemoryUnits), tm, fs::copy_options::overwrite_existing);
    out.str({});
    state.ResumeTiming();
    const std::string deckArg = input.string(), tmArg = tm.string(), outArg = (folder() / "out.pptx").string();
    const std::vector<std::string_view> arguments = {"translate", deckArg, "--tm", tmArg, "--fuzzy", "-o", outArg};
    if (zeltapj::apps::runProgram(arguments, env) != 0) state.SkipWithError(err.str().c_str());
  }
  const double segments = slides * kSentencesPerSlide;
  state.counters["segments"] = segments;
  state.counters["per_segment"] =
      benchmark::Counter(segments, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Reference first: 10 segments, then 2,000.
BENCHMARK(TranslateFuzzy)->Arg(1)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace

// Stands outside the unnamed namespace because it defines main.
BENCHMARK_MAIN();
