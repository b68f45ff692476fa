// readButtonFace: what PasteFace makes of the picture on the clipboard — a Windows bitmap
// whose header gives its size and colour depth.
#pragma once

#include "powerpoint/CommandBarTree.h"

#include <optional>
#include <string>

namespace zeltapj::peers::powerpoint {

// The face, or nothing when the bytes are not a whole, uncompressed bitmap (file header "BM",
// an info header of at least 40 bytes, a positive size, 1, 4, 8, 24 or 32 bits a pixel, and
// every pixel row present).
[[nodiscard]] std::optional<ButtonFace> readButtonFace(const std::string& pictureBytes);

}  // namespace zeltapj::peers::powerpoint
