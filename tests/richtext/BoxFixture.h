// BoxFixture: a box with an in-process clipboard and Western code pages, and helpers to drive it.
#pragma once

#include "automation/BStr.h"
#include "platform/InProcessClipboard.h"
#include "platform/fakes/FakeCodePages.h"
#include "richtext/ctrlRTFBox.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zeltapj::richtext::testing {

namespace keys {
inline constexpr std::int16_t Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Alt = 18, Escape = 27,
                              End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40,
                              Insert = 45, Delete = 46, A = 65, B = 66, C = 67, I = 73, U = 85, V = 86, X = 88, Y = 89,
                              Z = 90, Keypad0 = 96;
inline constexpr std::int16_t ShiftMask = 1, CtrlMask = 2, AltMask = 4;
}  // namespace keys

// The format of an emptied box that was given no font: the default attributes in the box's face.
inline Format plainFormat() {
  Format format;
  format.asianFont = {kFallbackFontName, 0};
  format.westernFont = {kFallbackFontName, 0};
  return format;
}

// The text of every item but the end mark, in UTF-8 for readable failures.
inline std::string bodyText(const Document& doc) {
  return automation::toUtf8(doc.text(0, doc.length()));
}

class BoxFixture : public ::testing::Test {
 protected:
  void type(ctrlRTFBox& target, std::string_view utf8) {
    for (const char16_t c : automation::fromUtf8(utf8)) target.keyPress(c);
  }
  void type(std::string_view utf8) { type(box, utf8); }
  void press(std::int16_t key, std::int16_t shift = 0) { box.keyDown(key, shift); }
  [[nodiscard]] std::string text() const { return bodyText(box.document()); }
  [[nodiscard]] std::pair<std::int32_t, std::int32_t> selection() const {
    return {box.Selection().SelStart(), box.Selection().SelEnd()};
  }
  void setText(std::string_view utf8) {
    box.Clear();
    box.Selection().setSelText(automation::fromUtf8(utf8));
    box.CommitEdit();
  }

  platform::InProcessClipboard clipboard;
  platform::fakes::FakeCodePages codePages;
  ctrlRTFBox box{clipboard, codePages};
};

}  // namespace zeltapj::richtext::testing
