// The paste-board form's pictures, taken from the bitmaps embedded in the library.
#include "host/frmPasteBoard.h"

#include "host/PasteBoardPictures.h"

#include <stdexcept>

namespace zeltapj::host {

namespace {

std::string picture(std::string_view fileName) {
  const std::string_view bytes = pasteBoardPicture(fileName);
  // The build embeds every face; one missing is a broken build, not a condition.
  if (bytes.empty()) throw std::logic_error("button face not embedded: " + std::string(fileName));
  return std::string(bytes);
}

}  // namespace

frmPasteBoard::frmPasteBoard()
    : imgPennor(picture("Pennor.bmp")),
      imgOpen(picture("Open.bmp")),
      imgOpenGet(picture("OpenGet.bmp")),
      imgHelp(picture("Help.bmp")) {}

}  // namespace zeltapj::host
