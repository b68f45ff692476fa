// frmPasteBoard: the form that is never shown and only holds the four button faces of the
// PowerPoint toolbar button and menu, each a 16 x 16 bitmap.
#pragma once

#include "automation/BStr.h"

#include <string>

namespace zeltapj::host {

class frmPasteBoard {
 public:
  // Loading the form loads its pictures; it stays hidden.
  frmPasteBoard();

  static constexpr automation::BStrView lblInfo =
      u"This form is only used to hold icons needed for the powerpoint menus and toolbars.";
  static constexpr bool Visible = false;

  // Each picture control's picture: the bytes of a Windows bitmap.
  std::string imgPennor;   // 16 colours: the product logo
  std::string imgOpen;     // 24-bit colour
  std::string imgOpenGet;  // 24-bit colour
  std::string imgHelp;     // 24-bit colour
};

}  // namespace zeltapj::host
