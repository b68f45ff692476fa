// Reading, writing and memory of the box's document on a 1 MB formatted RTF document and on
// two hostile ones, beside a plain byte scan and the tokenizer alone on the same buffer.
#include "HeapCounter.h"
#include "SampleRtf.h"
#include "platform/posix/IconvCodePages.h"
#include "richtext/Document.h"
#include "richtext/rtf/Rtf.h"
#include "richtext/rtf/Tokenizer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>

namespace {

using zeltapj::automation::BStr;
using zeltapj::bench::HeapCounter;
using zeltapj::richtext::Document;

const zeltapj::platform::posix::IconvCodePages& codePages() {
  static const zeltapj::platform::posix::IconvCodePages pages;
  return pages;
}

constexpr std::size_t megabyte = 1'000'000;

const BStr& formatted() {
  static const BStr rtf = zeltapj::bench::formattedRtf(megabyte);
  return rtf;
}

// Peak heap bytes that reading `rtf` takes beyond what was held before, per character item;
// the document is kept to the end of the measurement, as a box keeps it.
void countMemory(benchmark::State& state, const BStr& rtf) {
  const std::size_t before = HeapCounter::current();
  HeapCounter::resetPeak();
  const Document doc = zeltapj::richtext::rtf::read(rtf, codePages());
  const double peak = static_cast<double>(HeapCounter::peak() - before);
  const double held = static_cast<double>(HeapCounter::current() - before);
  state.counters["items"] = static_cast<double>(doc.length());
  state.counters["formats"] = static_cast<double>(doc.formats().size());
  state.counters["input_chars"] = static_cast<double>(rtf.size());
  state.counters["peak_bytes_per_item"] = peak / static_cast<double>(doc.length());
  state.counters["held_bytes_per_item"] = held / static_cast<double>(doc.length());
  state.counters["peak_bytes_per_input_char"] = peak / static_cast<double>(rtf.size());
}

// The reference: one pass over the buffer that looks at every unit.
void BM_ByteScan(benchmark::State& state) {
  const BStr& rtf = formatted();
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::count(rtf.begin(), rtf.end(), u'\\'));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(rtf.size()));
}

void BM_Tokenize(benchmark::State& state) {
  const BStr& rtf = formatted();
  for (auto _ : state) {
    zeltapj::richtext::rtf::Tokenizer tokenizer(rtf);
    std::size_t tokens = 0;
    while (tokenizer.next().kind != zeltapj::richtext::rtf::TokenKind::End) ++tokens;
    benchmark::DoNotOptimize(tokens);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(rtf.size()));
}

void BM_Read(benchmark::State& state) {
  const BStr& rtf = formatted();
  for (auto _ : state) {
    const Document doc = zeltapj::richtext::rtf::read(rtf, codePages());
    benchmark::DoNotOptimize(doc.count());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(rtf.size()));
  countMemory(state, rtf);
}

void BM_Write(benchmark::State& state) {
  const BStr& rtf = formatted();
  const Document doc = zeltapj::richtext::rtf::read(rtf, codePages());
  std::size_t written = 0;
  for (auto _ : state) {
    const BStr out = zeltapj::richtext::rtf::write(doc, codePages());
    written = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(rtf.size()));
  state.counters["written_per_input"] = static_cast<double>(written) / static_cast<double>(rtf.size());
}

// range(0): size changes.
void BM_ReadLongFontName(benchmark::State& state) {
  const BStr rtf = zeltapj::bench::longFontNameRtf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const Document doc = zeltapj::richtext::rtf::read(rtf, codePages());
    benchmark::DoNotOptimize(doc.count());
  }
  countMemory(state, rtf);
}

// range(0): characters of the run.
void BM_ReadPlainRun(benchmark::State& state) {
  const BStr rtf = zeltapj::bench::plainRunRtf(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    const Document doc = zeltapj::richtext::rtf::read(rtf, codePages());
    benchmark::DoNotOptimize(doc.count());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(rtf.size()));
  countMemory(state, rtf);
}

BENCHMARK(BM_ByteScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tokenize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLongFontName)->Arg(10'000)->Arg(32'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadPlainRun)->Arg(10 * megabyte)->Arg(100 * megabyte)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
