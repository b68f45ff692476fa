// FormatError: a memory or glossary file that cannot be read as its format, with the line.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace zeltapj::peers::lexaro {

class FormatError : public std::runtime_error {
 public:
  FormatError(std::size_t line, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}
  [[nodiscard]] std::size_t line() const { return line_; }

 private:
  std::size_t line_;
};

}  // namespace zeltapj::peers::lexaro
