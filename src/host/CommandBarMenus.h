// CommandBarMenus: the component's button on PowerPoint's standard toolbar and its top-level
// menu "Korva&l" on the menu bar — building them in the catalogue's current language,
// removing them, and putting a button face on the clipboard for pasting.
#pragma once

#include "automation/BStr.h"

namespace zeltapj::core {
class Component;
}

namespace zeltapj::host {

// The tags by which the component recognises its own controls.
inline constexpr automation::BStrView kButtonTag = u"ZELTA_PENNOR";
inline constexpr automation::BStrView kMenuTag = u"KORVAL";

// Adds the button and the menu to the running PowerPoint, each unless it is there already (an
// existing menu is only made visible again); every control is temporary. Captions come from
// the catalogue as it is loaded now (a catalogue never loaded is first loaded in the stored
// language); the language items' pressed states from the language
// setting. The clipboard holds what it held before, once the build ends or stops. Raises every
// automation error on the way (429 when PowerPoint is not running), keeping what it added.
void BuildCommandBars(core::Component& component);

// Deletes the button and the menu from the running PowerPoint; either being absent is no
// error. Raises 429 when PowerPoint is not running.
void RemoveCommandBars(core::Component& component);

// Empties the clipboard and puts on it, as a picture, the face the key names regardless of
// case: "Pennor" (the logo), "Open", "OpenGet", and "Help" for "Help" and every other key.
void PutIconOnClipboard(core::Component& component, automation::BStrView name);

}  // namespace zeltapj::host
