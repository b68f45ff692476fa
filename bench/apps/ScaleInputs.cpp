// ScaleInputs: decks of DrawingML slides and TMX memories of generated sentences.
#include "ScaleInputs.h"

#include "GeneratedDeck.h"

#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace zeltapj::bench {

namespace {

namespace fs = std::filesystem;

// Keep this even: slideShape writes sentences in pairs, and an odd value would leave slides one
// sentence short of what deckOf counts on.
constexpr int kSentencesPerSlide = 10;
// Units numbered from here up never repeat a deck sentence; 20,000 covers sentences 0 to 19,999.
constexpr int kKnownSentences = 20000;

}  // namespace

const fs::path& folder() {
  static const fs::path path = [] {
    fs::path p = fs::temp_directory_path() / "zeltapj-translate-bench";
    fs::create_directories(p / "component" / "Templates");
    std::ofstream(p / "component" / "Templates" / "ZeltaJ.ppa") << "add-in";
    return p;
  }();
  return path;
}

// The text depends on n alone, which is how a deck and a memory come to hold the same sentence.
// For n = 7 the topic is "front cover" (7 % 5 = 2) and the wording "opened and closed"; n = 8
// gives "duplex unit" and "checked again".
std::string sentence(int n) {
  const char* topics[] = {"paper tray", "toner cartridge", "front cover", "duplex unit", "output bin"};
  const std::string topic = topics[n % 5];
  if (n % 4 == 0) return "Step " + std::to_string(n) + " explains how the " + topic + " is checked again.";
  return "Step " + std::to_string(n) + " shows how the " + topic + " is opened and closed.";
}

namespace {

// Five paragraphs of two sentences in one text shape.
std::string slideShape(int slide) {
  std::string body;
  for (int p = 0; p < kSentencesPerSlide / 2; ++p) {
    // Numbers run on across slides: slide 3, paragraph 2 holds sentences 34 and 35.
    const int first = slide * kSentencesPerSlide + 2 * p;
    body += "<a:p><a:r><a:rPr lang=\"en-US\" sz=\"2000\"/><a:t>" + sentence(first) + " " + sentence(first + 1) +
            "</a:t></a:r></a:p>";
  }
  return textShape(2, body);
}

}  // namespace

// Rounds down to whole slides, so 25 segments give 2 slides with 20 sentences. Each size is
// written once per process and its path remembered.
fs::path deckOf(int segments) {
  const int slides = segments / kSentencesPerSlide;
  static std::map<int, fs::path> written;
  if (auto it = written.find(slides); it != written.end()) return it->second;
  std::vector<GeneratedSlide> content(static_cast<std::size_t>(slides));
  for (int i = 0; i < slides; ++i) content[static_cast<std::size_t>(i)].shapes = slideShape(i);
  const fs::path path = folder() / ("deck-" + std::to_string(slides) + ".pptx");
  writeDeck(path, "", content);
  return written[slides] = path;
}

fs::path memoryOf(int units) {
  static std::map<int, fs::path> written;
  if (auto it = written.find(units); it != written.end()) return it->second;
  // The stream closes as the lambda returns, so the file is complete before its path is handed
  // out.
  const fs::path path = [&] {
    const fs::path file = folder() / ("memory-" + std::to_string(units) + ".tmx");
    std::ofstream out(file, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tmx version=\"1.4\">\n<header creationtool=\"bench\" "
           "creationtoolversion=\"1\" segtype=\"sentence\" o-tmf=\"Lexaro\" adminlang=\"en-US\" srclang=\"en-US\" "
           "datatype=\"rtf\"/>\n<body>\n";
    const char* words[] = {"printer", "driver", "network", "cable", "screen", "menu", "button", "setting", "label", "sheet"};
    // The fixed seed makes a memory of a given size the same on every run.
    std::mt19937 random(11);
    for (int u = 0; u < units; ++u) {
      std::string source, target;
      // Three of every four deck sentences get an exact unit, as far as the memory reaches: unit 7
      // repeats sentence 7, unit 8 becomes a note. A 10-sentence deck thus finds 7 of its
      // sentences word for word, all but 0, 4 and 8.
      if (u < kKnownSentences && u % 4 != 0) {
        source = sentence(u);
        target = "Etape " + std::to_string(u) + " traduite.";
      } else {
        source = "Note " + std::to_string(u) + " on the";
        for (int w = 0; w < 8; ++w) source += std::string(" ") + words[random() % 10];
        source += ".";
        target = "Remarque " + std::to_string(u) + ".";
      }
      out << "<tu><tuv xml:lang=\"en-US\"><seg>" << source << "</seg></tuv><tuv xml:lang=\"fr-FR\"><seg>" << target
          << "</seg></tuv></tu>\n";
    }
    out << "</body>\n</tmx>\n";
    return file;
  }();
  return written[units] = path;
}

}  // namespace zeltapj::bench
