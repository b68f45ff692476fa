// ToolbarImages: an image list's pictures (PNG files) loaded into a Windows image list.
#pragma once

#include <windows.h>

#include <commctrl.h>

namespace zeltapj::ui {
class ImageList;
}

namespace zeltapj::ui::win32 {

// Every picture of the list in order, its MaskColor transparent; a file that cannot be read
// takes its place as an empty picture, so that the indices still match the keys.
[[nodiscard]] HIMAGELIST loadImageList(const ImageList& list);

}  // namespace zeltapj::ui::win32
