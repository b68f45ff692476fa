// Speed of writing and reading a box's whole content as RTF, for documents up to 1 MB of text.
#include "platform/posix/IconvCodePages.h"
#include "richtext/Document.h"
#include "richtext/rtf/Rtf.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

namespace {

using zeltapj::automation::BStr;
using zeltapj::richtext::Document;
using zeltapj::richtext::Format;

const zeltapj::platform::posix::IconvCodePages& codePages() {
  static const zeltapj::platform::posix::IconvCodePages pages;
  return pages;
}

// `characters` of text, mostly Western words with a Japanese one now and then and a paragraph
// break every line, with a format change every three words from a few dozen formats.
Document sample(std::size_t characters) {
  static const char16_t* const words[] = {u"alpha ", u"beta ", u"gamma ", u"café ", u"日本語 ", u"delta\r\n"};
  Document doc;
  Format f;
  f.westernFont = {u"Arial", 0};
  f.asianFont = {u"ＭＳ 明朝", 128};
  std::size_t written = 0;
  for (std::size_t i = 0; written < characters; ++i) {
    if (i % 3 == 0) {
      f.bold = (i / 3) % 2 != 0;
      f.italic = (i / 3) % 5 == 0;
      f.size = 10 + static_cast<float>((i / 3) % 7);
      f.fontColour = static_cast<std::int32_t>(((i / 3) % 4) * 0x3F3F3F);
      f.offset = (i / 3) % 11 == 0 ? 12.5f : 0;
    }
    const BStr word = words[i % 6];
    doc.append(word, f, i % 6 == 4);
    written += word.size();
  }
  return doc;
}

void writeRtf(benchmark::State& state) {
  const Document doc = sample(static_cast<std::size_t>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const BStr rtf = zeltapj::richtext::rtf::write(doc, codePages());
    bytes = rtf.size();
    benchmark::DoNotOptimize(rtf.data());
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["rtf_chars"] = static_cast<double>(bytes);
}

void readRtf(benchmark::State& state) {
  const BStr rtf = zeltapj::richtext::rtf::write(sample(static_cast<std::size_t>(state.range(0))), codePages());
  for (auto _ : state) {
    const Document doc = zeltapj::richtext::rtf::read(rtf, codePages());
    benchmark::DoNotOptimize(doc.count());
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["rtf_chars"] = static_cast<double>(rtf.size());
}

BENCHMARK(writeRtf)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(readRtf)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
