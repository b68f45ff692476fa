// TextExtraction: a presentation's text as a file a translator can read — every segment's
// source and, where a target stands in the slide, its target, part by part.
#pragma once

#include "platform/TextFiles.h"
#include "powerpoint/presentation/Presentation.h"

namespace zeltapj::peers::addin::zeltaj {

// Writes the file (created or emptied), UTF-8 with CR LF lines:
//   Text of <full name>
//   (empty line)
//   == <part label> ==            for each part with text
//   -- <shape name> --            for each shape with text
//   [p.s] Source: <text>          each segment, p the paragraph's and s the segment's number
//   [p.s] Target: <text>          after its source, only when translated
// A line break inside a segment is written "<br>". Returns the number of segments written.
std::size_t extractText(const powerpoint::presentation::Presentation& presentation, platform::TextFiles& files,
                        automation::BStrView path);

}  // namespace zeltapj::peers::addin::zeltaj
