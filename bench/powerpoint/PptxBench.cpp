// Open and save of a generated 200-slide deck (three text shapes of formatted runs, notes and a
// 64 KiB picture per slide), beside two references measured in the same run: every part read
// and inflated with libzip alone, and a byte scan of the file for text runs. Saves of 500 to
// 2,000 slides that each get new tags parts, beside the same saves without changes.
#include "powerpoint/pptx/Package.h"
#include "powerpoint/pptx/PresentationReader.h"
#include "powerpoint/pptx/PresentationWriter.h"

#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace zeltapj::peers::powerpoint;

constexpr int kSlides = 200;
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const std::string kNs = " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
                        " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
                        " xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"";
const std::string kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

std::string rels(const std::vector<std::pair<std::string, std::string>>& typeTarget) {
  std::string out = kDecl + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  int n = 0;
  for (const auto& [type, target] : typeTarget)
    out += "<Relationship Id=\"rId" + std::to_string(++n) + "\" Type=\"" + kRel + type + "\" Target=\"" + target + "\"/>";
  return out + "</Relationships>";
}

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
  return "<p:sp><p:nvSpPr><p:cNvPr id=\"" + std::to_string(id) + "\" name=\"Shape " + std::to_string(id) +
         "\"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"100\" cy=\"100\"/></a:xfrm>"
         "</p:spPr><p:txBody><a:bodyPr/><a:lstStyle/>" + body + "</p:txBody></p:sp>";
}

std::string part(const std::string& root, const std::string& shapes, const std::string& after = "") {
  return kDecl + "<p:" + root + kNs + "><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/>"
         "</p:nvGrpSpPr><p:grpSpPr/>" + shapes + "</p:spTree></p:cSld>" + after + "</p:" + root + ">";
}

// A deck of `slides` slides, with a picture on each or none, written once per process into the
// temporary folder.
std::filesystem::path deck(int slides = kSlides, bool pictures = true) {
  static std::map<std::pair<int, bool>, std::filesystem::path> written;
  if (const auto found = written.find({slides, pictures}); found != written.end()) return found->second;
  const std::filesystem::path file = [&] {
    std::vector<std::pair<std::string, std::string>> entries;
    std::string types = kDecl + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                        "<Default Extension=\"xml\" ContentType=\"application/xml\"/><Default Extension=\"png\" ContentType=\"image/png\"/>";
    const std::string pml = "application/vnd.openxmlformats-officedocument.presentationml.";
    auto override = [&](const std::string& name, const std::string& type) {
      types += "<Override PartName=\"/" + name + "\" ContentType=\"" + pml + type + "+xml\"/>";
    };
    override("ppt/presentation.xml", "presentation.main");
    override("ppt/slideMasters/slideMaster1.xml", "slideMaster");
    for (int i = 1; i <= slides; ++i) {
      override("ppt/slides/slide" + std::to_string(i) + ".xml", "slide");
      override("ppt/notesSlides/notesSlide" + std::to_string(i) + ".xml", "notesSlide");
    }
    types += "</Types>";
    entries.emplace_back("[Content_Types].xml", types);
    entries.emplace_back("_rels/.rels", rels({{"officeDocument", "ppt/presentation.xml"}}));
    std::vector<std::pair<std::string, std::string>> presentationRels = {{"slideMaster", "slideMasters/slideMaster1.xml"}};
    std::string ids;
    for (int i = 1; i <= slides; ++i) {
      presentationRels.emplace_back("slide", "slides/slide" + std::to_string(i) + ".xml");
      ids += "<p:sldId id=\"" + std::to_string(255 + i) + "\" r:id=\"rId" + std::to_string(presentationRels.size()) + "\"/>";
    }
    entries.emplace_back("ppt/presentation.xml", kDecl + "<p:presentation" + kNs +
                                                     "><p:sldMasterIdLst><p:sldMasterId id=\"2147483648\" r:id=\"rId1\"/>"
                                                     "</p:sldMasterIdLst><p:sldIdLst>" + ids + "</p:sldIdLst></p:presentation>");
    entries.emplace_back("ppt/_rels/presentation.xml.rels", rels(presentationRels));
    entries.emplace_back("ppt/slideMasters/slideMaster1.xml", part("sldMaster", shape(2, 0)));
    std::mt19937 random(7);
    for (int i = 1; i <= slides; ++i) {
      const std::string n = std::to_string(i);
      entries.emplace_back("ppt/slides/slide" + n + ".xml", part("sld", shape(2, i) + shape(3, i) + shape(4, i)));
      std::vector<std::pair<std::string, std::string>> slideRels = {{"notesSlide", "../notesSlides/notesSlide" + n + ".xml"}};
      if (pictures) slideRels.emplace_back("image", "../media/image" + n + ".png");
      entries.emplace_back("ppt/slides/_rels/slide" + n + ".xml.rels", rels(slideRels));
      entries.emplace_back("ppt/notesSlides/notesSlide" + n + ".xml", part("notes", shape(2, i)));
      if (!pictures) continue;
      std::string picture(64 * 1024, '\0');
      for (char& c : picture) c = static_cast<char>(random());
      entries.emplace_back("ppt/media/image" + n + ".png", picture);
    }
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("zeltapj-bench-" + std::to_string(slides) + "-slides" + (pictures ? "" : "-text") + ".pptx");
    int code = 0;
    zip_t* zip = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (zip == nullptr) throw std::runtime_error("cannot write the deck");
    for (const auto& [name, bytes] : entries)
      zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), ZIP_FL_ENC_UTF_8);
    if (zip_close(zip) != 0) throw std::runtime_error("cannot write the deck");
    return path;
  }();
  return written[{slides, pictures}] = file;
}

void ReferenceByteScan(benchmark::State& state) {
  for (auto _ : state) {
    std::ifstream in(deck(), std::ios::binary);
    std::string bytes(std::filesystem::file_size(deck()), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::size_t hits = 0;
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
      buffer.resize(st.size);
      zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
      zip_fread(f, buffer.data(), st.size);
      zip_fclose(f);
    }
    zip_discard(zip);
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(ReferenceZipReadEveryPart)->Unit(benchmark::kMillisecond);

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
  auto presentation = pptx::readPresentation(pptx::Package::fromFile(deck()));
  const std::filesystem::path out = std::filesystem::temp_directory_path() / "zeltapj-bench-saved.pptx";
  int round = 0;
  for (auto _ : state) {
    if (change) {
      state.PauseTiming();
      ++round;
      for (auto& slide : presentation->slides) slide->shapes[0].text->setText(u"Translated " + std::u16string(1, u'a' + round % 26));
      state.ResumeTiming();
    }
    pptx::writePresentation(*presentation, out);
  }
  std::filesystem::remove(out);
}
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
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
