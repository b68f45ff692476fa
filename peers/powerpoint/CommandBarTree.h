// CommandBarTree: the Office command bars of one PowerPoint as data — the bars in order, each
// with its controls, popups with their own item lists — the built-in bars PowerPoint starts
// with, and the dropping of temporary bars and controls when PowerPoint ends.
#pragma once

#include "automation/BStr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zeltapj::peers::powerpoint {

// Office's numbers for control types, button styles and states, and bar positions.
inline constexpr std::int32_t kControlButton = 1;
inline constexpr std::int32_t kControlPopup = 10;
inline constexpr std::int32_t kButtonAutomatic = 0;
inline constexpr std::int32_t kButtonIcon = 1;
inline constexpr std::int32_t kButtonCaption = 2;
inline constexpr std::int32_t kButtonIconAndCaption = 3;
inline constexpr std::int32_t kButtonUp = 0;
inline constexpr std::int32_t kButtonDown = -1;
inline constexpr std::int32_t kButtonMixed = 2;
inline constexpr std::int32_t kBarLeft = 0;
inline constexpr std::int32_t kBarTop = 1;
inline constexpr std::int32_t kBarBottom = 3;
inline constexpr std::int32_t kBarFloating = 4;
inline constexpr std::int32_t kBarPopup = 5;
inline constexpr std::int32_t kBarMenuBar = 6;

struct CommandBarNode;

// A button face taken from the clipboard: the picture's bytes and what its header says.
struct ButtonFace {
  std::string pictureBytes;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t bitsPerPixel = 0;
};

struct ControlNode {
  std::int32_t type = kControlButton;
  std::int32_t id = 1;
  bool builtIn = false;
  bool temporary = false;
  // Set once the control is deleted or dropped; its automation objects refuse every call.
  bool deleted = false;

  automation::BStr caption;
  automation::BStr tag;
  automation::BStr onAction;
  automation::BStr tooltipText;
  automation::BStr parameter;
  bool beginGroup = false;
  bool visible = true;
  bool enabled = true;
  // Buttons only.
  std::int32_t style = kButtonAutomatic;
  std::int32_t state = kButtonUp;
  std::shared_ptr<ButtonFace> face;
  // Popups only: the item list.
  std::vector<std::shared_ptr<ControlNode>> controls;

  // The bar or popup whose list holds the control; the tree owns downwards only.
  std::weak_ptr<CommandBarNode> bar;
  std::weak_ptr<ControlNode> popup;

  [[nodiscard]] bool isPopup() const { return type == kControlPopup; }
};

struct CommandBarNode {
  automation::BStr name;
  bool menuBar = false;
  bool builtIn = false;
  bool temporary = false;
  bool deleted = false;
  bool visible = false;
  std::int32_t position = kBarFloating;
  std::vector<std::shared_ptr<ControlNode>> controls;
};

class CommandBarTree {
 public:
  // PowerPoint's own bars: the menu bar "Menu Bar" first, with its built-in popups, then the
  // toolbars "Standard", "Formatting" and "Drawing", shown docked at the top or bottom.
  CommandBarTree();

  [[nodiscard]] const std::vector<std::shared_ptr<CommandBarNode>>& bars() const { return bars_; }
  // The first bar of that name, compared without regard to case; null when none has it.
  [[nodiscard]] std::shared_ptr<CommandBarNode> bar(automation::BStrView name) const;
  [[nodiscard]] std::shared_ptr<CommandBarNode> menuBar() const { return bars_.front(); }

  // CommandBars.Add: a new, hidden, empty bar at the end. The caller checks the arguments.
  std::shared_ptr<CommandBarNode> addBar(automation::BStrView name, std::int32_t position, bool menuBar,
                                         bool temporary);
  // Takes a bar out of the list and marks it and its controls deleted.
  void removeBar(const std::shared_ptr<CommandBarNode>& bar);

  // Controls.Add on a bar (popup null) or on a popup's item list (bar null): a new control
  // before the 1-based `before` position, or at the end for 0. The caller checks the arguments.
  static std::shared_ptr<ControlNode> addControl(const std::shared_ptr<CommandBarNode>& bar,
                                                 const std::shared_ptr<ControlNode>& popup, std::size_t before,
                                                 std::int32_t type, std::int32_t id, bool temporary);
  // Control.Delete: takes the control out of its list and marks it and its items deleted.
  static void removeControl(const std::shared_ptr<ControlNode>& control);
  // The list that holds the control: its popup's items or its bar's controls.
  [[nodiscard]] static std::vector<std::shared_ptr<ControlNode>>* listOf(const ControlNode& control);

  // What ends with PowerPoint: every temporary bar and every temporary control, at any depth.
  void dropTemporary();

 private:
  std::vector<std::shared_ptr<CommandBarNode>> bars_;
};

}  // namespace zeltapj::peers::powerpoint
