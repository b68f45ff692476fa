// Speed of a Search in memories of 10,000, 100,000 and 1,000,000 units of about 90 characters,
// exact and fuzzy, beside the former design (a full edit distance against every unit) measured
// in the same run; a search among near-duplicates; a concordance over such memories; the time and
// heap it takes to build a memory with its index; and indexing one long unit beside a scan of
// its characters.
#include "SentenceMaker.h"
#include "lexaro/MatchScore.h"
#include "lexaro/PlainText.h"
#include "lexaro/TranslationStore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <numeric>
#include <random>
#include <string>
#include <vector>

// Heap counting for the build figures.
namespace {
std::atomic<std::int64_t> liveBytes{0};
}  // namespace

void* operator new(std::size_t size) {
  auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
  if (block == nullptr) throw std::bad_alloc();
  *block = size;
  liveBytes += static_cast<std::int64_t>(size);
  return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}
// The compiler cannot see that the block came from malloc in operator new above, with its
// size in front.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#pragma GCC diagnostic ignored "-Warray-bounds"
void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(p) - sizeof(std::max_align_t));
  liveBytes -= static_cast<std::int64_t>(*block);
  std::free(block);
}
#pragma GCC diagnostic pop
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

using zeltapj::automation::BStr;
using zeltapj::automation::BStrView;
using zeltapj::bench::SentenceMaker;
using zeltapj::peers::lexaro::TranslationStore;

// ---- The former design, kept as the reference: normalised text, full table, new row each.

BStr formerNormalised(BStrView text) {
  BStr out;
  bool pendingBlank = false;
  for (char16_t c : text) {
    if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\u00a0') {
      pendingBlank = !out.empty();
      continue;
    }
    if (pendingBlank) out.push_back(u' ');
    pendingBlank = false;
    out.push_back(c);
  }
  return out;
}

std::int32_t formerMatchScore(BStrView searched, BStrView stored) {
  if (searched == stored) return 100;
  const std::size_t longer = std::max(searched.size(), stored.size());
  std::vector<std::size_t> row(stored.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= searched.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= stored.size(); ++j) {
      const std::size_t above = row[j];
      const std::size_t substitution = diagonal + (searched[i - 1] == stored[j - 1] ? 0 : 1);
      row[j] = std::min({above + 1, row[j - 1] + 1, substitution});
      diagonal = above;
    }
  }
  const std::size_t score = (100 * (longer - row[stored.size()])) / longer;
  return static_cast<std::int32_t>(std::min<std::size_t>(score, 99));
}

struct FormerMatch {
  std::size_t unit;
  std::int32_t score;
};

std::vector<FormerMatch> formerSearch(const std::vector<BStr>& unitTexts, BStrView text) {
  std::vector<FormerMatch> matches;
  for (std::size_t u = 0; u < unitTexts.size(); ++u) {
    const std::int32_t score = formerMatchScore(text, unitTexts[u]);
    if (score >= TranslationStore::kDefaultMinimumScore) matches.push_back(FormerMatch{u, score});
  }
  std::stable_sort(matches.begin(), matches.end(),
                   [](const FormerMatch& a, const FormerMatch& b) { return a.score > b.score; });
  return matches;
}

// A segment as the component sends it: one run's RTF with the paragraph words removed.
BStr asRtf(BStrView text) {
  return u"{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0 Arial;}}\\uc1\\plain\\f0\\fs36 " + BStr(text) +
         u"\r\n}";
}

struct Sample {
  std::vector<BStr> sources;  // plain text
  TranslationStore store;
  std::vector<BStr> formerTexts;  // what the former store kept per unit
  std::vector<BStr> exactQueries;
  std::vector<BStr> fuzzyQueries;
  std::vector<BStr> typoQueries;  // plain text
};

// The sentence with a typo in every word of four letters or more.
BStr withTypos(BStr text, std::mt19937& random) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != u' ' && text[i] != u'.') continue;
    if (i - start >= 4) text[start + 1 + random() % (i - start - 1)] = u"xzq"[random() % 3];
    start = i + 1;
  }
  return text;
}

std::unique_ptr<Sample> makeSample(std::size_t units) {
  auto sample = std::make_unique<Sample>();
  SentenceMaker maker;
  for (std::size_t u = 0; u < units; ++u) sample->sources.push_back(maker.sentence());
  for (const BStr& source : sample->sources) {
    sample->store.addUnit(asRtf(source), asRtf(u"Translation of " + source));
    sample->formerTexts.push_back(formerNormalised(source));
  }
  std::mt19937 random(31);
  for (std::size_t q = 0; q < 100; ++q) {
    const BStr& source = sample->sources[(q * 7919) % units];
    sample->exactQueries.push_back(asRtf(source));
    sample->fuzzyQueries.push_back(asRtf(maker.edited(source)));
    sample->typoQueries.push_back(withTypos(source, random));
  }
  return sample;
}

Sample& sample(std::size_t units) {
  static std::map<std::size_t, std::unique_ptr<Sample>> samples;
  std::unique_ptr<Sample>& slot = samples[units];
  if (!slot) slot = makeSample(units);
  return *slot;
}

// 0 exact, 1 fuzzy (two words replaced), 2 a typo in every word.
const std::vector<BStr>& queries(Sample& s, std::int64_t kind) {
  return kind == 2 ? s.typoQueries : kind == 1 ? s.fuzzyQueries : s.exactQueries;
}

void BM_Search(benchmark::State& state) {
  Sample& s = sample(static_cast<std::size_t>(state.range(0)));
  const std::vector<BStr>& qs = queries(s, state.range(1));
  std::size_t q = 0;
  std::int64_t best = 0;
  for (auto _ : state) {
    const auto result = s.store.search(qs[q++ % qs.size()]);
    best += result.matches().empty() ? 0 : result.matches().front().score;
    benchmark::DoNotOptimize(result);
  }
  state.counters["best_score"] =
      benchmark::Counter(static_cast<double>(best), benchmark::Counter::kAvgIterations);
}

// The former design read the RTF the same way; only the scan differs.
void BM_FormerFullScan(benchmark::State& state) {
  Sample& s = sample(static_cast<std::size_t>(state.range(0)));
  const std::vector<BStr>& qs = queries(s, state.range(1));
  std::size_t q = 0;
  std::int64_t best = 0;
  for (auto _ : state) {
    const BStr text = formerNormalised(zeltapj::peers::lexaro::plainTextOf(qs[q++ % qs.size()]));
    const auto matches = formerSearch(s.formerTexts, text);
    best += matches.empty() ? 0 : matches.front().score;
    benchmark::DoNotOptimize(matches);
  }
  state.counters["best_score"] =
      benchmark::Counter(static_cast<double>(best), benchmark::Counter::kAvgIterations);
}

// Recall of typo queries against a full scan with the memory's own score: the share of the
// full scan's hits (units and scores, at most kMaximumHits a query) that the search gives, and
// the queries whose hits are the full scan's exactly.
void BM_TypoRecall(benchmark::State& state) {
  Sample& s = sample(static_cast<std::size_t>(state.range(0)));
  std::size_t expectedHits = 0;
  std::size_t foundHits = 0;
  std::size_t sameQueries = 0;
  for (auto _ : state) {
    for (const BStr& query : s.typoQueries) {
      std::vector<FormerMatch> full;
      for (std::size_t u = 0; u < s.sources.size(); ++u) {
        const std::int32_t score = zeltapj::peers::lexaro::matchScore(query, s.sources[u]);
        if (score >= TranslationStore::kDefaultMinimumScore) full.push_back(FormerMatch{u, score});
      }
      std::stable_sort(full.begin(), full.end(),
                       [](const FormerMatch& a, const FormerMatch& b) { return a.score > b.score; });
      if (full.size() > TranslationStore::kMaximumHits) full.resize(TranslationStore::kMaximumHits);
      const auto result = s.store.search(query);
      std::size_t found = 0;
      for (const FormerMatch& f : full)
        for (const auto& m : result.matches()) found += m.unit == f.unit && m.score == f.score;
      expectedHits += full.size();
      foundHits += found;
      sameQueries += found == full.size() && result.matches().size() == full.size();
    }
  }
  state.counters["recall"] = static_cast<double>(foundHits) / static_cast<double>(expectedHits);
  state.counters["queries_same"] = static_cast<double>(sameQueries);
  state.counters["queries"] = static_cast<double>(s.typoQueries.size());
}

// A concordance reads every source and translation.
void BM_Concordance(benchmark::State& state) {
  Sample& s = sample(static_cast<std::size_t>(state.range(0)));
  std::size_t hits = 0;
  for (auto _ : state) {
    const auto found = s.store.concordance(u"the form");
    hits = found.size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["hits"] = static_cast<double>(hits);
}

void BM_BuildMemory(benchmark::State& state) {
  const auto units = static_cast<std::size_t>(state.range(0));
  SentenceMaker maker;
  std::vector<BStr> sources;
  std::vector<BStr> translations;
  for (std::size_t u = 0; u < units; ++u) {
    sources.push_back(asRtf(maker.sentence()));
    translations.push_back(asRtf(u"Translation"));
  }
  std::int64_t heap = 0;
  for (auto _ : state) {
    const std::int64_t before = liveBytes.load();
    auto store = std::make_unique<TranslationStore>();
    for (std::size_t u = 0; u < units; ++u) store->addUnit(sources[u], translations[u]);
    heap = liveBytes.load() - before;
    benchmark::DoNotOptimize(store);
  }
  state.counters["heap_MB"] = static_cast<double>(heap) / (1024.0 * 1024.0);
  state.counters["heap_B_per_unit"] = static_cast<double>(heap) / static_cast<double>(units);
}

// ---- One long unit (a whole document pasted into one text run): indexing it beside a plain
// scan of the same characters, per megabyte of UTF-16 text.

const BStr& longText(std::size_t megabytes10) {
  static std::map<std::size_t, BStr> texts;
  BStr& text = texts[megabytes10];
  if (text.empty()) {
    SentenceMaker maker;
    const std::size_t units = megabytes10 * 1024 * 1024 / 10 / sizeof(char16_t);
    while (text.size() < units) text += maker.sentence() + u" ";
  }
  return text;
}

void setMegabytes(benchmark::State& state, const BStr& text) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size() * sizeof(char16_t)));
}

// Argument: the text's size in tenths of a megabyte.
void BM_IndexLongUnit(benchmark::State& state) {
  const BStr& text = longText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    TranslationStore store;
    store.addUnit(text, u"T");
    benchmark::DoNotOptimize(store);
  }
  setMegabytes(state, text);
}

// The reference: one pass over the characters, counting blanks.
void BM_ScanLongUnit(benchmark::State& state) {
  const BStr& text = longText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::count(text.begin(), text.end(), u' '));
  }
  setMegabytes(state, text);
}

// ---- Near-duplicates: 10,000 units made of 200 sentences in letter-case variants, so that
// every search finds many units of the same text score and only the case pass tells them apart.

struct NearDuplicates {
  TranslationStore store;
  std::vector<BStr> queries;
};

NearDuplicates& nearDuplicates() {
  static std::unique_ptr<NearDuplicates> sample = [] {
    auto s = std::make_unique<NearDuplicates>();
    SentenceMaker maker;
    std::mt19937 random(4);
    std::vector<BStr> bases;
    for (int b = 0; b < 200; ++b) bases.push_back(maker.sentence());
    auto varied = [&](BStr text) {
      for (int k = static_cast<int>(random() % 4); k > 0; --k) {
        char16_t& c = text[random() % text.size()];
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
      }
      return text;
    };
    for (int u = 0; u < 10000; ++u) s->store.addUnit(asRtf(varied(bases[random() % bases.size()])), u"T");
    for (int q = 0; q < 64; ++q) s->queries.push_back(asRtf(maker.edited(varied(bases[q]))));
    return s;
  }();
  return *sample;
}

void BM_SearchNearDuplicates(benchmark::State& state) {
  NearDuplicates& s = nearDuplicates();
  std::size_t q = 0;
  for (auto _ : state) {
    const auto result = s.store.search(s.queries[q++ % s.queries.size()]);
    benchmark::DoNotOptimize(result);
  }
}

BENCHMARK(BM_IndexLongUnit)->Arg(1)->Arg(10)->Arg(70)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanLongUnit)->Arg(1)->Arg(10)->Arg(70)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchNearDuplicates)->Unit(benchmark::kMicrosecond);

// Arguments: units in the memory, then the kind of queries (0 exact, 1 fuzzy, 2 typos).
BENCHMARK(BM_Search)->ArgsProduct({{10000, 100000, 1000000}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormerFullScan)
    ->ArgsProduct({{10000, 100000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);
// A full scan of a million units takes about a minute: one query of each kind.
BENCHMARK(BM_FormerFullScan)
    ->ArgsProduct({{1000000}, {0, 1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypoRecall)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Concordance)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildMemory)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
