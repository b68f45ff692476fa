// EchoedMessageBoxes: message boxes answered as another service answers them, each printed
// with its answer, so that a session run from a script shows what the translator was asked.
#pragma once

#include "ui/MessageBoxService.h"

#include <memory>
#include <ostream>

namespace zeltapj::apps {

class EchoedMessageBoxes final : public ui::MessageBoxService {
 public:
  EchoedMessageBoxes(std::shared_ptr<ui::MessageBoxService> answering, std::ostream& out)
      : answering_(std::move(answering)), out_(out) {}

 protected:
  ui::MsgBoxResult present(const ui::MessageBox& box) override;

 private:
  std::shared_ptr<ui::MessageBoxService> answering_;
  std::ostream& out_;
};

}  // namespace zeltapj::apps
