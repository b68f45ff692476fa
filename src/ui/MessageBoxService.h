// MessageBoxService: the component's message boxes, as VB's MsgBox shows them.
#pragma once

#include "automation/BStr.h"
#include "ui/MsgBoxStyle.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace zeltapj::ui {

// The title a box without one shows: the project's title.
inline constexpr std::u16string_view kDefaultMessageBoxTitle = u"ZeltaPj";

struct MessageBox {
  automation::BStr prompt;
  std::optional<automation::BStr> title;  // absent when the caller gave none
  MsgBoxStyle style;

  [[nodiscard]] automation::BStr shownTitle() const {
    return title ? *title : automation::BStr(kDefaultMessageBoxTitle);
  }
};

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;

  // Shows the box and returns the button the user chose.
  MsgBoxResult show(automation::BStrView prompt, MsgBoxStyle style = {},
                    std::optional<automation::BStr> title = std::nullopt) {
    return present(MessageBox{automation::BStr(prompt), std::move(title), style});
  }
  // The same with MsgBox's style value (vbYesNo + vbQuestion, ...); an invalid one raises 5.
  MsgBoxResult show(automation::BStrView prompt, std::int32_t vbStyle,
                    std::optional<automation::BStr> title = std::nullopt) {
    return show(prompt, MsgBoxStyle::fromVb(vbStyle), std::move(title));
  }

 protected:
  virtual MsgBoxResult present(const MessageBox& box) = 0;
};

}  // namespace zeltapj::ui
