// Open and save of a generated 200-slide deck (three text shapes of formatted runs, notes and a
// 64 KiB picture per slide), beside two references measured in the same run: every part read
// and inflated with libzip alone, and a byte scan of the file for text runs. Saves of 500 to
// 2,000 slides that each get new tags parts, beside the same saves without changes.
#include "powerpoint/pptx/Package.h"
#include "powerpoint/pptx/PresentationReader.h"
#include "powerpoint/pptx/PresentationWriter.h"

#include "GeneratedDeck.h"

#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace zeltapj::peers::powerpoint;

constexpr int kSlides = 200;

std::string shape(int id, int slide) {
  std::string body;
  for (int p = 0; p < 3; ++p) {
    body += "<a:p><a:pPr lvl=\"" + std::to_string(p % 2) + "\"/>";
    for (int r = 0; r < 4; ++r)
      body += std::string("<a:r><a:rPr lang=\"en-US\" sz=\"") + (r % 2 ? "2400" : "1800") + "\"" + (r == 1 ? " b=\"1\"" : "") +
              "><a:solidFill><a:srgbClr val=\"1F3864\"/></a:solidFill><a:latin typeface=\"Calibri\"/></a:rPr><a:t>Slide " +
              std::to_string(slide) + " shape " + std::to_string(id) + " sentence " + std::to_string(r) +
              " with some words to translate.</a:t></a:r>";
    body += "<a:endParaRPr lang=\"en-US\"/></a:p>";
  }
  return zeltapj::bench::textShape(id, body);
}

// A deck of `slides` slides, with a picture on each or none, written once per process into the
// temporary folder.
std::filesystem::path deck(int slides = kSlides, bool pictures = true) {
  static std::map<std::pair<int, bool>, std::filesystem::path> written;
  if (const auto found = written.find({slides, pictures}); found != written.end()) return found->second;
  std::vector<zeltapj::bench::GeneratedSlide> content(static_cast<std::size_t>(slides));
  std::mt19937 random(7);
  for (int i = 1; i <= slides; ++i) {
    auto& slide = content[static_cast<std::size_t>(i - 1)];
    slide.shapes = shape(2, i) + shape(3, i) + shape(4, i);
    slide.notesShapes = shape(2, i);
    if (!pictures) continue;
    slide.picture.resize(64 * 1024);
    for (char& c : slide.picture) c = static_cast<char>(random());
  }
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("zeltapj-bench-" + std::to_string(slides) + "-slides" + (pictures ? "" : "-text") + ".pptx");
  zeltapj::bench::writeDeck(file, shape(2, 0), content);
  return written[{slides, pictures}] = file;
}

// Loads the whole file and counts each 'P' directly followed by 'K', the byte pair that begins zip
// record signatures. The file read is part of the measured time.
void ReferenceByteScan(benchmark::State& state) {
  for (auto _ : state) {
    std::ifstream in(deck(), std::ios::binary);
    std::string bytes(std::filesystem::file_size(deck()), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::size_t hits = 0;
    // The length is recomputed from p to the end; once p has passed the last byte it is 0, memchr
    // returns null and the loop ends.
    for (const char* p = bytes.data(); (p = static_cast<const char*>(std::memchr(p, 'P', bytes.data() + bytes.size() - p)));
         ++p)
      hits += (p + 1 < bytes.data() + bytes.size() && p[1] == 'K') ? 1 : 0;
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(ReferenceByteScan)->Unit(benchmark::kMillisecond);

void ReferenceZipReadEveryPart(benchmark::State& state) {
  for (auto _ : state) {
    int code = 0;
    zip_t* zip = zip_open(deck().string().c_str(), ZIP_RDONLY, &code);
    std::string buffer;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
      zip_stat_t st;
      zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st);
      // The size is the uncompressed one, so the read below inflates the entire entry. Reusing one
      // buffer avoids an allocation per part.
      buffer.resize(st.size);
      zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
      zip_fread(f, buffer.data(), st.size);
      zip_fclose(f);
    }
    // Closes the archive without writing anything back.
    zip_discard(zip);
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(ReferenceZipReadEveryPart)->Unit(benchmark::kMillisecond);

// Covers reading the file as well as parsing it, and the result goes out of scope inside the timed
// loop.
void OpenDeck(benchmark::State& state) {
  for (auto _ : state) {
    auto presentation = pptx::readPresentation(pptx::Package::fromFile(deck()));
    benchmark::DoNotOptimize(presentation);
  }
}
BENCHMARK(OpenDeck)->Unit(benchmark::kMillisecond);

// Save with one text body per slide changed (as a translation in progress leaves it), or none.
void SaveDeck(benchmark::State& state) {
  const bool change = state.range(0) != 0;
  // Read once outside the loop, so opening is not counted and successive rounds edit and save the
  // same object.
  auto presentation = pptx::readPresentation(pptx::Package::fromFile(deck()));
  const std::filesystem::path out = std::filesystem::temp_directory_path() / "zeltapj-bench-saved.pptx";
  int round = 0;
  for (auto _ : state) {
    if (change) {
      // The timer is stopped so that the edits themselves are left out and only the save is
      // measured.
      state.PauseTiming();
      ++round;
      // The last letter moves on each round (b, c, and so on, back to a at round 26), so the text
      // always differs from the one saved before.
      for (auto& slide : presentation->slides) slide->shapes[0].text->setText(u"Translated " + std::u16string(1, u'a' + round % 26));
      state.ResumeTiming();
    }
    pptx::writePresentation(*presentation, out);
  }
  std::filesystem::remove(out);
}
// Argument 0 saves the presentation untouched; 1 changes the first shape of every slide before
// each save.
BENCHMARK(SaveDeck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Save of a deck whose every slide and first shape get their first tags, so that each save
// adds two tags parts per slide, beside the save of the same deck unchanged (copying every
// part): the ratio per slide stays flat from 500 to 2,000 slides when numbering the new parts
// and finding names in the package are linear.
void SaveNewTags(benchmark::State& state) {
  const int slides = static_cast<int>(state.range(0));
  const bool tags = state.range(1) != 0;
  const std::filesystem::path input = deck(slides, false);
  const std::filesystem::path out = std::filesystem::temp_directory_path() / "zeltapj-bench-tagged.pptx";
  for (auto _ : state) {
    state.PauseTiming();
    auto presentation = pptx::readPresentation(pptx::Package::fromFile(input));
    if (tags) {
      for (auto& slide : presentation->slides) {
        slide->tags.add(u"zpjState", u"working");
        slide->shapes[0].tags.add(u"zpjSource", u"kept source");
      }
    }
    state.ResumeTiming();
    pptx::writePresentation(*presentation, out);
  }
  std::filesystem::remove(out);
  state.counters["per_slide"] =
      benchmark::Counter(slides, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(SaveNewTags)
    ->ArgsProduct({{500, 1000, 2000}, {0, 1}})
    ->ArgNames({"slides", "tags"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace

// The deck is made before the first measurement, not inside it.
int main(int argc, char** argv) {
  (void)deck();
  benchmark::Initialize(&argc, argv);
  // Arguments that the library did not consume end the program before any benchmark runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
