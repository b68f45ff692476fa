// ProgressBar: one line on a terminal that shows how far a session has come, redrawn in place.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace zeltapj::apps {

class ProgressBar {
 public:
  static constexpr std::size_t kWidth = 30;

  // Draws on `terminal`; a bar that is not `enabled` draws nothing at all, as on output that
  // goes to a file or a pipe.
  ProgressBar(std::ostream& terminal, bool enabled) : terminal_(terminal), enabled_(enabled) {}
  ~ProgressBar() { finish(); }
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // `total` is what is expected; a count beyond it shows a full bar with the count as it is.
  void show(std::size_t done, std::size_t total);
  // Clears the line, so that what is printed next starts on a clean one.
  void finish();

  // The line drawn for a state, without the carriage return.
  [[nodiscard]] static std::string line(std::size_t done, std::size_t total);

 private:
  std::ostream& terminal_;
  bool enabled_;
  bool drawn_ = false;
  std::string last_;
};

}  // namespace zeltapj::apps
