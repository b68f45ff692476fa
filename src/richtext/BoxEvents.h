// BoxEvents: the events a rich-text box raises to the form that hosts it.
#pragma once

#include <cstdint>
#include <functional>

namespace zeltapj::richtext {

// Each handler is optional. Handlers run after the box's state is complete and may call the
// box again; the box stays alive while they run.
struct BoxEvents {
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
  // The selection's start or end moved, by the user or by a member call.
  std::function<void()> SelectionChanged;
  // The user changed the format of the selection or the insertion format with a key.
  std::function<void()> FormatChanged;
  // The format painter ended: it painted a selection, or it was cancelled.
  std::function<void()> FormatPainted;
  // A key went down in the box (VB key code, shift mask 1 Shift, 2 Ctrl, 4 Alt). Setting the
  // key code to 0 consumes the key: the box then does nothing with it.
  std::function<void(std::int16_t& keyCode, std::int16_t shift)> KeyDown;
};

}  // namespace zeltapj::richtext
