// ConsoleMessageBoxes: message boxes for a console program — each box is printed and answered
// with its default button, as a user pressing Enter would.
#pragma once

#include <ostream>

#include "ui/MessageBoxService.h"

namespace zeltapj::apps {

class ConsoleMessageBoxes final : public ui::MessageBoxService {
 public:
  explicit ConsoleMessageBoxes(std::ostream& out) : out_(out) {}

 protected:
  ui::MsgBoxResult present(const ui::MessageBox& box) override;

 private:
  std::ostream& out_;
};

}  // namespace zeltapj::apps
