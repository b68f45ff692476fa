// RunCodec: a paragraph's runs — text, kind, every character attribute and the run's element
// as the file had it — as one line of text that a tag can hold, and back.
#pragma once

#include "automation/BStr.h"
#include "powerpoint/presentation/TextModel.h"

#include <vector>

namespace zeltapj::peers::addin::zeltaj {

// Runs are separated by ";", a run's fields by "|"; "%", "|" and ";" inside a field are
// written %25, %7C and %3B, and characters that an XML attribute cannot hold as they stand
// (controls such as a line break's vertical tab, U+FFFE, U+FFFF, a lone surrogate) %HH below
// U+0100, else %uHHHH, so that the tags part is well-formed XML 1.0. Fields in order: kind (T text, B line break, F field), text, bold,
// italic, underline, emboss, shadow (1/0), attribute4, attribute3, offset, colour, Asian face,
// Asian character set, Western face, Western character set, size, the run's XML. An empty
// field is an attribute the run does not set; a font is set when its character set is given.
[[nodiscard]] automation::BStr encodeRuns(const std::vector<powerpoint::presentation::TextRun>& runs);

// The runs back; text that is not such a line raises automation::Error 13.
[[nodiscard]] std::vector<powerpoint::presentation::TextRun> decodeRuns(automation::BStrView text);

}  // namespace zeltapj::peers::addin::zeltaj
