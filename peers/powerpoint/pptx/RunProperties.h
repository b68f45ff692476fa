// RunProperties: the fourteen character attributes in a DrawingML run's a:rPr, read and written.
//   Bold b, Italic i, Underline u ("none" is off), Offset baseline (thousandths of a percent),
//   Size sz (hundredths of a point), colour a:solidFill/a:srgbClr, Western font a:latin and
//   Asian font a:ea (typeface, charset as a signed byte), Shadow a:effectLst/a:outerShdw (an
//   empty a:effectLst is an explicit "no shadow"); Emboss, Attribute3 and Attribute4, which
//   DrawingML runs do not carry, in our own extension a:extLst/a:ext with kZeltaExtensionUri.
#pragma once

#include "powerpoint/presentation/TextModel.h"
#include "powerpoint/pptx/Xml.h"

namespace zeltapj::peers::powerpoint::pptx {

inline constexpr std::string_view kZeltaExtensionUri = "{5B2E9D4A-7C1F-4E8B-9A3D-2F6C8E1B7A40}";
inline constexpr std::string_view kZeltaNs = "urn:zeltapj:pptx:run:1";

[[nodiscard]] presentation::RunFormat readRunFormat(const pugi::xml_node& rPr, const Prefixes& prefixes);
// Sets the modelled attributes on `rPr` and leaves everything else it holds as it was.
void writeRunFormat(pugi::xml_node rPr, const presentation::RunFormat& format, const Prefixes& prefixes);

}  // namespace zeltapj::peers::powerpoint::pptx
