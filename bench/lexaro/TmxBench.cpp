// Load and save of a TMX memory of 100,000 units as the rich-text box writes them (RTF with
// formatting runs, about 60 characters of text; argument 0) and of plain-text units as other
// tools write them (argument 1), beside a plain scan of the same bytes measured in the same run;
// the heap and the resident memory that a loaded memory holds and that loading needs at its
// peak; and loading memories of 100,000 and 1,000,000 units beside pugixml parsing the same file
// alone.
#include "lexaro/Lexaro.h"
#include "lexaro/MemoryFile.h"
#include "lexaro/MachineCodePages.h"
#include "lexaro/PlainText.h"
#include "lexaro/TmxReader.h"
#include "lexaro/TmxWriter.h"
#include "richtext/Document.h"
#include "richtext/rtf/Rtf.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <string>

// Heap counting: what is live, and the highest it was since the last reset. It is switched on
// only for the heap figures: the loading threads would otherwise contend for the counters and
// the times would measure that.
namespace {
std::atomic<bool> counting{false};
std::atomic<std::int64_t> liveBytes{0};
std::atomic<std::int64_t> peakBytes{0};
}  // namespace

void* operator new(std::size_t size) {
  auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
  if (block == nullptr) throw std::bad_alloc();
  *block = counting.load(std::memory_order_relaxed) ? size : 0;
  if (*block != 0) {
    const std::int64_t live = liveBytes += static_cast<std::int64_t>(size);
    std::int64_t peak = peakBytes.load();
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
  }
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
  if (*block != 0) liveBytes -= static_cast<std::int64_t>(*block);
  std::free(block);
}
#pragma GCC diagnostic pop
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

namespace fs = std::filesystem;
using zeltapj::automation::BStr;
using namespace zeltapj::peers::lexaro;
namespace richtext = zeltapj::richtext;

constexpr std::size_t kUnits = 100000;

// The process's resident memory now, from /proc (0 where there is none).
std::int64_t residentBytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return 0;
  long pages = 0;
  long resident = 0;
  const bool read = std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
  std::fclose(statm);
  return read ? static_cast<std::int64_t>(resident) * 4096 : 0;
}

BStr unitText(std::mt19937& random, bool german, bool plainText) {
  static const char16_t* const words[] = {u"file",   u"printer", u"page",   u"the",    u"save",
                                          u"open",   u"window",  u"Datei",  u"Drucker", u"Seite",
                                          u"sichern", u"öffnen", u"Fenster", u"size",   u"colour"};
  richtext::Format plain;
  plain.size = 12;
  plain.westernFont = {u"Arial", 0};
  plain.asianFont = {u"MS Mincho", 128};
  richtext::Format bold = plain;
  bold.bold = true;
  richtext::Document document;
  const std::size_t count = 8 + random() % 5;
  for (std::size_t w = 0; w < count; ++w) {
    BStr word = words[(german ? 7 : 0) + random() % 8];
    word += w + 1 < count ? u" " : u".";
    document.append(word, w == 2 ? bold : plain, false);
  }
  document.setEndMarkFormat(plain);
  if (plainText) return document.text(0, document.count() - 1);
  BStr rtf = richtext::rtf::write(document, machineCodePages());
  for (std::size_t at; (at = rtf.find(u"\\par")) != BStr::npos;) rtf.erase(at, 4);
  return rtf;
}

struct Sample {
  fs::path path;
  std::string bytes;
};

// Samples are written once per kind and size, and only the latest is kept in memory.
const Sample& sample(std::int64_t plainText, std::size_t count = kUnits) {
  static std::map<std::pair<std::int64_t, std::size_t>, Sample> samples;
  const std::pair key{plainText, count};
  if (const auto it = samples.find(key); it != samples.end()) return it->second;
  // One large sample at a time: they take hundreds of megabytes.
  if (count > kUnits) std::erase_if(samples, [](const auto& entry) { return entry.first.second > kUnits; });
  const Sample& s = samples[key] = [plainText, count] {
    std::mt19937 random(11);
    MemoryHeader header;
    header.targetLanguage = "de-DE";
    std::vector<Unit> units;
    units.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      UnitRecord record;
      record.creationDate = "20260101T120000Z";
      record.creationId = "translator";
      units.push_back(Unit{unitText(random, false, plainText != 0), unitText(random, true, plainText != 0),
                           std::move(record)});
    }
    Sample made;
    made.bytes = writeTmx(header, units);
    made.path = fs::temp_directory_path() /
                ("zeltapj-bench-memory-" + std::to_string(plainText) + "-" + std::to_string(count) + ".tmx");
    replaceFile(made.path, made.bytes);
    return made;
  }();
  return s;
}

// The reference: one pass over the bytes, counting the elements' starts.
void BM_ByteScan(benchmark::State& state) {
  const Sample& s = sample(state.range(0));
  for (auto _ : state) {
    std::size_t elements = static_cast<std::size_t>(std::count(s.bytes.begin(), s.bytes.end(), '<'));
    benchmark::DoNotOptimize(elements);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.bytes.size()));
  state.counters["file_MB"] = static_cast<double>(s.bytes.size()) / (1024.0 * 1024.0);
}

// Parsing and turning segments into unit texts, without the memory's indexes.
void BM_ReadTmx(benchmark::State& state) {
  const Sample& s = sample(state.range(0));
  for (auto _ : state) {
    MemoryContent content = readTmx(s.bytes);
    benchmark::DoNotOptimize(content.units.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.bytes.size()));
}

// The whole load from the file: reading, parsing, and the memory's text maps and word index.
void BM_LoadMemory(benchmark::State& state) {
  const Sample& s = sample(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto lexaro = std::make_unique<Lexaro>();
    state.ResumeTiming();
    lexaro->loadMemory(s.path);
    state.PauseTiming();  // the memory's destruction is not part of loading
    benchmark::DoNotOptimize(lexaro->units().data());
    lexaro.reset();
    state.ResumeTiming();
  }
  state.counters["units"] = static_cast<double>(kUnits);
}

// ---- Memories of 100,000 and 1,000,000 units: loading beside parsing alone.
// Arguments: 0 for RTF units, 1 for plain ones; then the units.

// The reference: pugixml parsing the file's bytes into its document, as the reader does first,
// without reading a unit.
void BM_ParseOnly(benchmark::State& state) {
  const Sample& s = sample(state.range(0), static_cast<std::size_t>(state.range(1)));
  for (auto _ : state) {
    const std::string bytes = readWholeFile(s.path);
    pugi::xml_document document;
    benchmark::DoNotOptimize(document.load_buffer(bytes.data(), bytes.size(),
                                                  pugi::parse_default | pugi::parse_ws_pcdata,
                                                  pugi::encoding_utf8));
  }
  state.counters["file_MB"] = static_cast<double>(s.bytes.size()) / (1024.0 * 1024.0);
}

// The whole load, with the heap the loaded memory holds and the resident memory it adds, each
// beside the file's size.
void BM_LoadLargeMemory(benchmark::State& state) {
  const Sample& s = sample(state.range(0), static_cast<std::size_t>(state.range(1)));
  std::int64_t resident = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto lexaro = std::make_unique<Lexaro>();
    const std::int64_t residentBefore = residentBytes();
    state.ResumeTiming();
    lexaro->loadMemory(s.path);
    state.PauseTiming();
    resident = residentBytes() - residentBefore;
    benchmark::DoNotOptimize(lexaro->units().data());
    lexaro.reset();
    state.ResumeTiming();
  }
  // The heap once more, untimed: counting slows the loading threads.
  auto lexaro = std::make_unique<Lexaro>();
  counting = true;
  const std::int64_t before = liveBytes.load();
  lexaro->loadMemory(s.path);
  const std::int64_t held = liveBytes.load() - before;
  counting = false;
  const double file = static_cast<double>(s.bytes.size());
  state.counters["file_MB"] = file / (1024.0 * 1024.0);
  state.counters["held_per_file"] = static_cast<double>(held) / file;
  state.counters["resident_per_file"] = static_cast<double>(resident) / file;
}

// The heap a loaded memory holds, and the most that loading it needs at once (the file's bytes,
// the parsed document and the units); the time here is not a figure, the counting slows it.
void BM_LoadMemoryHeap(benchmark::State& state) {
  const Sample& s = sample(state.range(0));
  std::int64_t held = 0;
  std::int64_t peak = 0;
  for (auto _ : state) {
    auto lexaro = std::make_unique<Lexaro>();
    counting = true;
    const std::int64_t before = liveBytes.load();
    peakBytes = before;
    lexaro->loadMemory(s.path);
    held = liveBytes.load() - before;
    peak = peakBytes.load() - before;
    counting = false;
    benchmark::DoNotOptimize(lexaro->units().data());
  }
  state.counters["held_MB"] = static_cast<double>(held) / (1024.0 * 1024.0);
  state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
  state.counters["file_MB"] = static_cast<double>(s.bytes.size()) / (1024.0 * 1024.0);
}

void BM_SaveMemory(benchmark::State& state) {
  Lexaro lexaro;
  lexaro.loadMemory(sample(state.range(0)).path);
  const fs::path path = fs::temp_directory_path() / "zeltapj-bench-saved.tmx";
  for (auto _ : state) lexaro.saveMemory(path);
  fs::remove(path);
}

// Writing the units as segments anew (as after a session), without the file.
void BM_WriteTmxFromTexts(benchmark::State& state) {
  Lexaro lexaro;
  lexaro.loadMemory(sample(state.range(0)).path);
  std::vector<Unit> units = lexaro.units();
  for (Unit& unit : units) {
    unit.record.sourceMarkup.clear();
    unit.record.translationMarkup.clear();
  }
  for (auto _ : state) {
    std::string bytes = writeTmx(lexaro.store().header(), units);
    benchmark::DoNotOptimize(bytes.data());
  }
}

BENCHMARK(BM_ByteScan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTmx)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMemoryHeap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ParseOnly)->ArgsProduct({{0}, {100000, 1000000}})->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LoadLargeMemory)->ArgsProduct({{0}, {100000, 1000000}})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SaveMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteTmxFromTexts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
