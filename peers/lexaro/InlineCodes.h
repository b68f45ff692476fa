// InlineCodes: what a segment holds besides its words — stretches of another look inside the
// sentence (a bold word, a link), inline objects (a field) and the inline elements of a memory
// file's segment — and what a difference in them costs a match.
#pragma once

#include "lexaro/PlainText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeltapj::peers::lexaro {

enum class CodeKind : std::uint8_t {
  Format,  // a pair around words: a stretch in another look, <bpt>/<ept>, <hi>, an <it>
  Object,  // a thing of its own in the text: an object mark, <ph>, <ut>
};

struct InlineCode {
  CodeKind kind;
  std::size_t at;  // where it begins in the segment's text (0 for a memory file's elements)
  friend bool operator==(const InlineCode&, const InlineCode&) = default;
};

// The index of the first character in the look most of the segment's characters have (blanks
// and object marks not counted while there is anything else): the sentence's base look. 0 for
// no looks.
[[nodiscard]] std::size_t baseLookAt(const std::vector<Look>& looks, automation::BStrView text);

// The codes of a segment as the memory reads it, in reading order: each stretch of words in a
// look other than the base one (blanks inside it belong to it) and each object mark. A plain
// text has only its object marks.
[[nodiscard]] std::vector<InlineCode> codesOfSegment(const SegmentText& segment);

// A memory file's segment markup read as text and codes: the text unescaped (UTF-8), and
// for each code where it opens and closes. An element's own content (a <bpt>'s native code, a
// <sub>) is no text of the segment; <hi>'s text is.
struct MarkupPiece {
  enum class Type : std::uint8_t { Text, Open, Close, Object } type;
  std::string text;  // Text: the characters; else the element's name
  int i = 0;         // the pairing of <bpt> and <ept>
  int x = 0;         // the identity shared by a source's code and its translation's
};
[[nodiscard]] std::vector<MarkupPiece> markupPieces(std::string_view markup);

// The codes of a memory file's segment markup (the inner XML of a <seg>, as UnitRecord keeps
// it): each <bpt> with its <ept> (paired by i), <hi> and <it> a Format code, each <ph> and <ut>
// an Object. `identities` receives each code's x (0 when it has none), which ties a source's
// code to the translation's.
[[nodiscard]] std::vector<InlineCode> codesOfMarkup(std::string_view markup,
                                                    std::vector<int>* identities = nullptr);

// The points a match loses for codes: one for each code that is not matched by one of the same
// kind in the same place of the order (missing, extra or of another kind), at most five; so a
// plain unit for a sentence with a bold word and a link scores 98 however alike the
// words are, and a unit whose codes agree loses nothing for them.
inline constexpr std::int32_t kCodePenalty = 1;
inline constexpr std::int32_t kMaximumCodePenalty = 5;
[[nodiscard]] std::int32_t codePenalty(const std::vector<InlineCode>& searched,
                                       const std::vector<InlineCode>& stored);

}  // namespace zeltapj::peers::lexaro
