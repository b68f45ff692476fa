// TextBodyXml: a shape's text body (p:txBody / a:txBody) read into paragraphs and runs, and
// written back as XML that keeps the body's own properties and each run's unmodelled content.
#pragma once

#include "powerpoint/presentation/TextBody.h"
#include "powerpoint/pptx/Xml.h"

#include <string>

namespace zeltapj::peers::powerpoint::pptx {

[[nodiscard]] presentation::TextBody readTextBody(const pugi::xml_node& txBody, const Prefixes& prefixes,
                                                  presentation::RevisionPtr revision);

// The txBody element for the body's paragraphs, named as `elementName` ("p:txBody").
[[nodiscard]] std::string writeTextBody(const presentation::TextBody& body, const Prefixes& prefixes,
                                        const std::string& elementName);

// Text in a:t escapes what XML cannot hold as _xHHHH_; a literal "_x" that would read as an
// escape is itself escaped.
[[nodiscard]] automation::BStr decodeTextEscapes(automation::BStrView text);
[[nodiscard]] automation::BStr encodeTextEscapes(automation::BStrView text);

}  // namespace zeltapj::peers::powerpoint::pptx
