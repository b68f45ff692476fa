// FuzzyDriver: one turn a segment, each checked for progress.
#include "FuzzyDriver.h"

#include "tmlink/clsLXRCommunicate.h"
#include "ui/Keys.h"

#include <cstddef>
#include <string>

namespace zeltapj::apps {

namespace {

constexpr std::int16_t kExactScore = 100;

void turn(Session& session, std::size_t searchesBefore) {
  const std::size_t searches = session.lexaro().searches().size();
  if (searches == searchesBefore) {
    throw DriverStuck("Translate to Fuzzy stopped moving on after " + std::to_string(searches) +
                      " segments: nothing was stored for the segment shown");
  }
  const std::int16_t score = session.component().tmLink->CurrentScore();
  ui::Script& script = session.script();
  if (score == kExactScore) {
    script.key("Multiply", ui::vbAltMask);
  } else {
    script.key("Delete", ui::vbAltMask).key("Home", ui::vbAltMask);
  }
  script.run([&session, searches] { turn(session, searches); });
}

}  // namespace

void queueFuzzyDriver(Session& session) {
  // The first turn comes after Open/Get has shown the first segment, which searched once.
  session.script().run([&session] { turn(session, 0); });
}

}  // namespace zeltapj::apps
