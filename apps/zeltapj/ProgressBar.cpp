// ProgressBar: drawing only when the line changes, so a fast session does not flood the terminal.
#include "ProgressBar.h"

#include <algorithm>

namespace zeltapj::apps {

std::string ProgressBar::line(std::size_t done, std::size_t total) {
  const std::size_t shown = total == 0 ? kWidth : std::min(kWidth, done * kWidth / total);
  std::string out = "[" + std::string(shown, '#') + std::string(kWidth - shown, '.') + "] ";
  out += std::to_string(done) + "/" + std::to_string(std::max(done, total)) + " segments";
  return out;
}

void ProgressBar::show(std::size_t done, std::size_t total) {
  if (!enabled_) return;
  std::string next = line(done, total);
  if (next == last_) return;
  // The new line may be shorter than the old one: blank what would be left over.
  const std::size_t pad = last_.size() > next.size() ? last_.size() - next.size() : 0;
  terminal_ << '\r' << next << std::string(pad, ' ') << std::flush;
  last_ = std::move(next);
  drawn_ = true;
}

void ProgressBar::finish() {
  if (!drawn_) return;
  terminal_ << '\r' << std::string(last_.size(), ' ') << '\r' << std::flush;
  drawn_ = false;
  last_.clear();
}

}  // namespace zeltapj::apps
