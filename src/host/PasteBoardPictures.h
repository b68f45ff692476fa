// pasteBoardPicture: the button-face bitmaps the host library carries inside itself, drawn by
// resources/commandbars/make-icons.py and embedded when the library is built.
#pragma once

#include <string_view>

namespace zeltapj::host {

// The bytes of the bitmap file of that name ("Pennor.bmp", "Open.bmp", "OpenGet.bmp",
// "Help.bmp"); an empty view for any other name.
[[nodiscard]] std::string_view pasteBoardPicture(std::string_view fileName);

}  // namespace zeltapj::host
