// Speed of one-character SelText insertions into a rich-text box, at the end and in the middle.
#include "platform/InProcessClipboard.h"
#include "platform/fakes/FakeCodePages.h"
#include "richtext/ctrlRTFBox.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

using zeltapj::richtext::ctrlRTFBox;

// Per-insertion time that stays the same from 10,000 to 10,000,000 insertions shows the
// amortised constant cost; items_per_second is the figure to compare.
void insertions(benchmark::State& state, bool middle, bool reselect) {
  const auto count = static_cast<std::int32_t>(state.range(0));
  zeltapj::platform::InProcessClipboard clipboard;
  zeltapj::platform::fakes::FakeCodePages codePages;
  for (auto _ : state) {
    state.PauseTiming();
    auto owned = std::make_unique<ctrlRTFBox>(clipboard, codePages);
    ctrlRTFBox& box = *owned;
    box.Selection().setSelText(u"0123456789");
    if (middle) box.Selection().setSelStart(5);
    const auto selection = box.Selection();
    const auto format = box.CurrentFormat();
    state.ResumeTiming();
    for (std::int32_t i = 0; i < count; ++i) {
      // The format changes now and then, so the items do not all share one format index.
      if (i % 1000 == 0) format.setBold(!format.Bold());
      if (reselect) selection.setSelStart(box.Characters().Count() / 2);
      selection.setSelText(u"x");
    }
    benchmark::DoNotOptimize(box.Characters().Count());
    state.PauseTiming();
    owned.reset();  // the box and its history are destroyed outside the timed part
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_SelTextAtEnd(benchmark::State& state) { insertions(state, false, false); }
void BM_SelTextInMiddle(benchmark::State& state) { insertions(state, true, false); }
void BM_SelTextInMiddleReselected(benchmark::State& state) { insertions(state, true, true); }

BENCHMARK(BM_SelTextAtEnd)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelTextInMiddle)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelTextInMiddleReselected)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
