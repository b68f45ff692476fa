// FuzzyDriver: the translator of an unattended run — Translate to Fuzzy over each run of exact
// matches, and past every segment that needs a person, its source left in place.
#pragma once

#include "Session.h"

namespace zeltapj::apps {

// Raised when a move of the driver brought no new segment while the window stayed open (a
// target with nothing to store keeps Translate to Fuzzy where it is): pressing it again would
// never end.
class DriverStuck : public ui::ScriptError {
 public:
  using ui::ScriptError::ScriptError;
};

// Queues the driver's first turn in the session's script. Each turn looks at the score of the
// match the window shows: an exact one runs Translate to Fuzzy (Alt+keypad *), which stores
// it and saves the following exact matches into the slides; anything else gets Restore Source
// (Alt+Delete), so that no fuzzy match reaches the slide, then Open/Get (Alt+Home) for the
// next segment. The turn then queues the next one; the end of the sequence hides the window
// and the turns stop.
void queueFuzzyDriver(Session& session);

}  // namespace zeltapj::apps
