// Translate to Fuzzy over a deck of 10,000 segments that all have exact matches, in a memory of
// 10,000 and of 100,000 units: the add-in ZeltaJ started from its menu item, the translator's
// one key stroke, the command running to the end of the sequence. Besides the time per segment,
// the ledger splits it into the component's own share, Lexaro's and PowerPoint's with the
// add-in's; Lexaro's Search alone on the very inputs the component sent is measured in the same
// run as the reference for the lookup.
#include "../../tests/peers/powerpoint/PackageFiles.h"
#include "../lexaro/SentenceMaker.h"
#include "SegmentRoadWorld.h"
#include "automation/Conversions.h"
#include "lexaro/TranslationStore.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using zeltapj::automation::BStr;
using zeltapj::automation::Variant;
using zeltapj::bench::Account;
using zeltapj::bench::SegmentRoadWorld;
namespace pt = zeltapj::peers::powerpoint::testing;

constexpr std::size_t kSlides = 100;
constexpr std::size_t kSentencesPerSlide = 100;  // one paragraph each
constexpr std::size_t kSegments = kSlides * kSentencesPerSlide;

struct Road {
  pt::ScratchFolder scratch;
  std::filesystem::path deckFile = scratch / "Deck.pptx";
  SegmentRoadWorld world;
  std::vector<BStr> searchedLastRun;
};

// The deck's sentences are the memory's first units, the rest other sentences; every unit is
// stored as plain text, as a memory imported from a file holds it, so a segment matches its
// unit exactly whatever its formatting.
std::unique_ptr<Road> makeRoad(std::size_t units) {
  auto road = std::make_unique<Road>();
  zeltapj::bench::SentenceMaker maker;
  std::vector<std::string> slides;
  for (std::size_t s = 0; s < kSlides; ++s) {
    std::string paragraphs;
    for (std::size_t p = 0; p < kSentencesPerSlide; ++p) {
      const BStr sentence = maker.sentence();
      road->world.lexaro.addUnit(sentence, u"Traduction de " + sentence);
      paragraphs += "<a:p><a:r><a:rPr lang=\"en-US\"/><a:t>" + zeltapj::automation::toUtf8(sentence) + "</a:t></a:r></a:p>";
    }
    slides.push_back(pt::textShape(4, "Body", paragraphs));
  }
  for (std::size_t u = kSegments; u < units; ++u) {
    const BStr sentence = maker.sentence();
    road->world.lexaro.addUnit(sentence, u"Traduction de " + sentence);
  }
  pt::writeZip(road->deckFile, pt::minimalDeck(slides));
  return road;
}

Road& road(std::size_t units) {
  static std::map<std::size_t, std::unique_ptr<Road>> roads;
  std::unique_ptr<Road>& slot = roads[units];
  if (!slot) slot = makeRoad(units);
  return *slot;
}

void BM_TranslateToFuzzy(benchmark::State& state) {
  Road& r = road(static_cast<std::size_t>(state.range(0)));
  SegmentRoadWorld& w = r.world;
  const zeltapj::automation::ObjectPtr powerPoint = w.runtime.getObject(u"PowerPoint.Application");
  double component = 0, lexaro = 0, host = 0;
  std::size_t lexaroCalls = 0, hostCalls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto deck = w.powerPoint.openPresentation(zeltapj::automation::fromUtf8(r.deckFile.string()));
    const std::size_t searchesBefore = w.lexaro.searches().size();
    const std::size_t shownBefore = w.ui.messageBoxes->shown().size();
    w.script.key("Multiply", zeltapj::ui::vbAltMask).answer(zeltapj::ui::MsgBoxResult::vbOK);
    w.ledger.reset();
    state.ResumeTiming();

    w.ledger.start();
    (void)zeltapj::automation::call(powerPoint, u"Run", {Variant(BStr(u"ZeltaJ!modMain.PPWinOpenGet"))});
    w.ledger.stop();

    state.PauseTiming();
    component += w.ledger.seconds(Account::Component);
    lexaro += w.ledger.seconds(Account::Lexaro);
    host += w.ledger.seconds(Account::Host);
    lexaroCalls += w.ledger.calls(Account::Lexaro);
    hostCalls += w.ledger.calls(Account::Host);
    const auto& shown = w.ui.messageBoxes->shown();
    const bool reachedEnd = shown.size() == shownBefore + 1 && shown.back().box.prompt == u"End of translation sequence";
    const std::size_t searched = w.lexaro.searches().size() - searchesBefore;
    const BStr lastText = deck->slides.back()->shapes.at(0).text->text();
    r.searchedLastRun.assign(w.lexaro.searches().begin() + static_cast<std::ptrdiff_t>(searchesBefore),
                             w.lexaro.searches().end());
    (void)zeltapj::automation::call(zeltapj::automation::get(powerPoint, u"ActivePresentation").object(), u"Close");
    state.ResumeTiming();
    if (!reachedEnd || searched < kSegments || lastText.rfind(u"Traduction de ", 0) != 0) {
      state.SkipWithError("the run did not translate every segment to the end of the sequence");
      break;
    }
  }
  const double runs = static_cast<double>(state.iterations());
  const double perSegment = 1e6 / (runs * static_cast<double>(kSegments));
  state.counters["segments"] = static_cast<double>(kSegments);
  state.counters["total_us_per_segment"] = (component + lexaro + host) * perSegment;
  state.counters["component_us_per_segment"] = component * perSegment;
  state.counters["lexaro_us_per_segment"] = lexaro * perSegment;
  state.counters["host_us_per_segment"] = host * perSegment;
  state.counters["lexaro_calls_per_segment"] = static_cast<double>(lexaroCalls) / (runs * kSegments);
  state.counters["host_calls_per_segment"] = static_cast<double>(hostCalls) / (runs * kSegments);
}

// Lexaro's Search alone, on the inputs the component sent in the run above.
void BM_LexaroSearchOfTheRun(benchmark::State& state) {
  Road& r = road(static_cast<std::size_t>(state.range(0)));
  if (r.searchedLastRun.empty()) {
    state.SkipWithError("BM_TranslateToFuzzy did not run first");
    return;
  }
  const zeltapj::peers::lexaro::TranslationStore& store = r.world.lexaro.store();
  std::size_t q = 0;
  std::int64_t exact = 0;
  for (auto _ : state) {
    const auto result = store.search(r.searchedLastRun[q++ % r.searchedLastRun.size()]);
    exact += !result.matches().empty() && result.matches().front().score == 100;
    benchmark::DoNotOptimize(result);
  }
  state.counters["exact_share"] = benchmark::Counter(static_cast<double>(exact), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_TranslateToFuzzy)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LexaroSearchOfTheRun)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
