// GeneratedDeck: .pptx files of generated slides for the benchmarks, one writer for every bench.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zeltapj::bench {

// One slide: the shapes of its tree (p:sp elements), and optionally the shapes of its notes
// page and the bytes of a picture it refers to (none when empty).
struct GeneratedSlide {
  std::string shapes;
  std::string notesShapes;
  std::string picture;
};

// A text shape (p:sp) with the given id, placed at the top left, whose body holds `paragraphs`
// (a:p elements).
[[nodiscard]] std::string textShape(int id, const std::string& paragraphs);

// Writes a deck to `path`: its content types, relationships, a presentation of one master (whose
// tree holds `masterShapes`) and the slides in their order, with their notes and pictures.
// Raises std::runtime_error when the file cannot be written.
void writeDeck(const std::filesystem::path& path, const std::string& masterShapes,
               const std::vector<GeneratedSlide>& slides);

}  // namespace zeltapj::bench
