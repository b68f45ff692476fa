// A batch job of 10,000 presentations read as the batch commands read it: the count, then each
// "File<n>" key through the profile reader, from a file on disk. The reference, in the same
// run, reads and parses the same file once; a list read in linear time stays a small multiple
// of it (the counter per_entry is the list's time shared out over its entries).
#include "host/JobFile.h"
#include "platform/IniDocument.h"
#include "platform/IniProfileReader.h"
#include "platform/StreamFileReader.h"
#include "platform/posix/IconvCodePages.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 10000;

const fs::path& jobPath() {
  static const fs::path path = [] {
    const fs::path p = fs::temp_directory_path() / "zeltapj-job-file-bench.ini";
    std::ofstream out(p, std::ios::binary);
    out << "[ExtractText]\r\nFileCount=" << kEntries << "\r\n";
    for (int i = 1; i <= kEntries; ++i) out << "File" << i << "=C:\\Decks\\Quarter " << i % 4 << "\\deck " << i << ".pptx\r\n";
    out << "[RemoveSourceSegments]\r\nFileCount=0\r\n";
    out.close();
    if (!out) throw std::runtime_error("cannot write the job file");
    // Written long ago, as a job file is by the time a batch runs: a file written in the last
    // seconds is read afresh at every key.
    fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::minutes(1));
    return p;
  }();
  return path;
}

std::shared_ptr<zeltapj::platform::IniProfileReader> makeReader() {
  return std::make_shared<zeltapj::platform::IniProfileReader>(
      std::make_shared<zeltapj::platform::StreamFileReader>(),
      std::make_shared<zeltapj::platform::posix::IconvCodePages>(), 65001);
}

void BM_ReadJobList(benchmark::State& state) {
  const std::u16string file = jobPath().u16string();
  for (auto _ : state) {
    // A reader of its own each time, as each batch command starts with a file not yet read.
    const auto reader = makeReader();
    const zeltapj::host::JobFile job(*reader, file);
    const std::int32_t count = job.fileCount(u"ExtractText");
    const auto files = job.files(u"ExtractText", count);
    if (files.size() != static_cast<std::size_t>(kEntries)) state.SkipWithError("entries missing");
    benchmark::DoNotOptimize(files);
  }
  state.counters["per_entry"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kEntries, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The reference: the same file read from disk and parsed once.
void BM_ReadFileOnce(benchmark::State& state) {
  const std::u16string file = jobPath().u16string();
  const zeltapj::platform::StreamFileReader files;
  const zeltapj::platform::posix::IconvCodePages codePages;
  for (auto _ : state) {
    const auto bytes = files.readAll(file);
    const auto doc = zeltapj::platform::IniDocument::parse(codePages.decode(65001, *bytes));
    benchmark::DoNotOptimize(doc);
  }
}

}  // namespace

BENCHMARK(BM_ReadFileOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadJobList)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
