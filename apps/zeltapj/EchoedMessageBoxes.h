// EchoedMessageBoxes: message boxes answered as another service answers them, each printed
// with its answer, so that a session run from a script shows what the translator was asked,
// and the last one kept, so that a session that ends early can say why.
#pragma once

#include "ui/MessageBoxService.h"

#include <memory>
#include <optional>
#include <ostream>

namespace zeltapj::apps {

class EchoedMessageBoxes final : public ui::MessageBoxService {
 public:
  // `out` may be null: nothing is printed then.
  EchoedMessageBoxes(std::shared_ptr<ui::MessageBoxService> answering, std::ostream* out)
      : answering_(std::move(answering)), out_(out) {}

  // The last box shown, nothing before the first.
  [[nodiscard]] const std::optional<ui::MessageBox>& last() const { return last_; }

 protected:
  ui::MsgBoxResult present(const ui::MessageBox& box) override;

 private:
  std::shared_ptr<ui::MessageBoxService> answering_;
  std::ostream* out_;
  std::optional<ui::MessageBox> last_;
};

}  // namespace zeltapj::apps
