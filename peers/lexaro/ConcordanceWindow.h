// ConcordanceWindow: what Lexaro's concordance window shows — the text looked for and each unit
// of the memory that holds it, as plain source and translation text, with the side it was found on.
#pragma once

#include "automation/BStr.h"
#include "lexaro/TranslationStore.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace zeltapj::peers::lexaro {

// One unit holding the text, in the memory's order.
struct ConcordanceLine {
  std::size_t unit = 0;
  automation::BStr source;       // the unit's source as the memory reads it
  automation::BStr translation;  // and its translation
  bool inSource = false;
  bool inTranslation = false;

  friend bool operator==(const ConcordanceLine&, const ConcordanceLine&) = default;
};

// Each concordance replaces what the window showed, as Lexaro's one concordance window does.
// Whoever watches the window (a program that shows it, a session's output) is told each time
// it changes.
class ConcordanceWindow {
 public:
  using Watcher = std::function<void(const ConcordanceWindow&)>;

  // Looks `text` up in the store and shows the units holding it; blank text shows none.
  void show(automation::BStrView text, const TranslationStore& store);

  // The text looked for as the memory reads it (blanks folded, no formatting); empty before the
  // first concordance.
  [[nodiscard]] const automation::BStr& text() const { return text_; }
  [[nodiscard]] const std::vector<ConcordanceLine>& lines() const { return lines_; }
  // The store's hits behind the lines.
  [[nodiscard]] const std::vector<ConcordanceHit>& hits() const { return hits_; }

  // Shows nothing, as when the memory it showed went; the watcher is not told.
  void clear();

  // Follows every concordance shown from now on; an empty watcher stops following.
  void setWatcher(Watcher watcher) { watcher_ = std::move(watcher); }

 private:
  automation::BStr text_;
  std::vector<ConcordanceHit> hits_;
  std::vector<ConcordanceLine> lines_;
  Watcher watcher_;
};

}  // namespace zeltapj::peers::lexaro
