// RunsRtf: a segment's runs as the RTF the editor's boxes take, and the RTF of a finished
// target as runs for the slide, keeping what the slide inherits where the translator changed
// nothing.
#pragma once

#include "addin/zeltaj/RunSlices.h"
#include "automation/BStr.h"
#include "platform/CodePages.h"
#include "richtext/Format.h"

namespace zeltapj::peers::addin::zeltaj {

// What the box shows for a run's format: an attribute the run leaves to its shape or master
// shows as PowerPoint's default (off, no offset, black, 18 points, no face).
[[nodiscard]] richtext::Format boxFormat(const powerpoint::presentation::RunFormat& format);

// The runs as one RTF document; characters of the Asian scripts are marked as Asian text, each
// field is one field mark (InlineObjects) and a hyperlink's words are underlined.
[[nodiscard]] automation::BStr runsToRtf(const Runs& runs, const platform::CodePages& codePages);

// The runs of an RTF target. Each stretch of one format becomes a run; a paragraph break inside
// the target becomes a line break, since a segment stays within its paragraph. A run takes the
// format and element of the model run (from `models`, the segment's source and earlier target)
// whose box format it has (shownFormat); failing one, the sentence's base run's (baseRun), with
// only the attributes set that the translator changed. A field mark becomes a field run, which
// withSourceFields then makes the source's field. An empty target gives no runs.
[[nodiscard]] Runs rtfToRuns(automation::BStrView rtf, const Runs& models, const platform::CodePages& codePages);

}  // namespace zeltapj::peers::addin::zeltaj
