// WA text written into and read out of the target box through the bridge object, for targets of
// 10,000 to 1,000,000 characters, with the complexity fitted over the sizes: both ways must be
// linear in the length. A tenth of the characters are Japanese, with their own character set.
#include "SegmentRoadWorld.h"
#include "automation/Object.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using zeltapj::automation::BStr;
using zeltapj::automation::Variant;

// Pairs each character with one charset entry, so both parts grow with the length. For 10,000
// characters the entries take 9,000 * 2 + 1,000 * 4 = 22,000 code units, and the whole string
// 32,015.
BStr waText(std::int64_t characters) {
  BStr charsets;
  BStr text;
  charsets.reserve(static_cast<std::size_t>(characters) * 3);
  text.reserve(static_cast<std::size_t>(characters));
  for (std::int64_t i = 0; i < characters; ++i) {
    // The Japanese case is tested first: i = 6 gives a blank, i = 9 a Japanese character, and i =
    // 69, which meets both conditions, a Japanese one too.
    const bool asian = i % 10 == 9;
    text.push_back(asian ? u'\u3042' : (i % 7 == 6 ? u' ' : static_cast<char16_t>(u'a' + i % 26)));
    charsets += asian ? u"128," : u"0,";
  }
  return u"Arial#10.5#10#" + charsets + u"#" + text;
}

struct Bridge {
  // Must stay declared before object, whose initializer uses its runtime; members are destroyed in
  // reverse, so object goes first.
  zeltapj::bench::SegmentRoadWorld world;
  zeltapj::automation::ObjectPtr object = world.runtime.createObject(u"ZeltaPj.clsInCommunicate");
};

Bridge& bridge() {
  static const std::unique_ptr<Bridge> made = std::make_unique<Bridge>();
  return *made;
}

void BM_WATextIn(benchmark::State& state) {
  Bridge& b = bridge();
  const BStr text = waText(state.range(0));
  for (auto _ : state) {
    // Built anew each round because it is passed by reference; its construction therefore counts
    // in the time.
    Variant value(text);
    zeltapj::automation::put(b.object, u"TargetWAText", Variant::byRef(value));
  }
  state.SetComplexityN(state.range(0));
  state.counters["ns_per_character"] = benchmark::Counter(
      static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_WATextOut(benchmark::State& state) {
  Bridge& b = bridge();
  Variant value(waText(state.range(0)));
  // Written once before the loop, so only the reading is timed and nothing left in the shared
  // bridge by BM_WATextIn matters.
  zeltapj::automation::put(b.object, u"TargetWAText", Variant::byRef(value));
  std::size_t length = 0;
  for (auto _ : state) {
    const Variant read = zeltapj::automation::get(b.object, u"TargetWAText");
    length = read.string().size();
    benchmark::DoNotOptimize(length);
  }
  if (length < static_cast<std::size_t>(state.range(0))) state.SkipWithError("the target read back is short");
  state.SetComplexityN(state.range(0));
  state.counters["ns_per_character"] = benchmark::Counter(
      static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// oN fits only the factor of a linear curve over the three sizes; a large RMS beside it is the
// sign of growth that is not linear.
BENCHMARK(BM_WATextIn)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_WATextOut)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
