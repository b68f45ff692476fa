// Toolbar: a row of buttons addressed by key, with their images, states and placeholders.
#pragma once

#include "automation/BStr.h"
#include "ui/Control.h"
#include "ui/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zeltapj::ui {

class ImageList;
class Toolbar;

enum class ButtonStyle : std::int16_t {
  tbrDefault = 0,
  tbrCheck = 1,        // stays pressed or unpressed at each click
  tbrButtonGroup = 2,  // pressing one unpresses the others of its run of group buttons
  tbrSeparator = 3,
  tbrPlaceholder = 4,  // reserves its width for controls placed over it
};

inline constexpr std::int16_t tbrUnpressed = 0;
inline constexpr std::int16_t tbrPressed = 1;

class ToolbarButton {
 public:
  ToolbarButton(Toolbar& toolbar, automation::BStr key, ButtonStyle style);

  [[nodiscard]] Toolbar& toolbar() const { return toolbar_; }
  [[nodiscard]] const automation::BStr& key() const { return key_; }
  // 1-based, as the Buttons collection counts.
  [[nodiscard]] int index() const;
  [[nodiscard]] ButtonStyle style() const { return style_; }
  void setStyle(ButtonStyle style);

  [[nodiscard]] const automation::BStr& caption() const { return caption_; }
  void setCaption(automation::BStrView caption);
  [[nodiscard]] const automation::BStr& toolTipText() const { return toolTip_; }
  void setToolTipText(automation::BStrView text) { toolTip_ = automation::BStr(text); }
  // A key of the toolbar's image list: 35613 when the toolbar has none, 35601 when the key
  // is not in it. Empty for no image.
  [[nodiscard]] const automation::BStr& image() const { return image_; }
  void setImage(automation::BStrView imageKey);
  [[nodiscard]] bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  [[nodiscard]] bool visible() const { return visible_; }
  void setVisible(bool on);
  // tbrPressed or tbrUnpressed; setting it raises no event.
  [[nodiscard]] std::int16_t value() const { return value_; }
  void setValue(std::int16_t value);
  // The width a placeholder reserves, in twips; other styles take the toolbar's sizes.
  void setPlaceholderWidth(float width);
  // Puts a control of the same form over this placeholder: the toolbar becomes its
  // container; the control keeps its own position within the toolbar. 5 for a button that
  // is no placeholder.
  void host(Control& control);
  [[nodiscard]] const std::vector<Control*>& hostedControls() const { return hosted_; }

  // Where the toolbar lays the button out, in twips within the toolbar.
  [[nodiscard]] Rect bounds() const;
  [[nodiscard]] float left() const { return bounds().left; }
  [[nodiscard]] float top() const { return bounds().top; }
  [[nodiscard]] float width() const { return bounds().width; }
  [[nodiscard]] float height() const { return bounds().height; }

 private:
  friend class Toolbar;
  Toolbar& toolbar_;
  automation::BStr key_;
  ButtonStyle style_;
  automation::BStr caption_;
  automation::BStr toolTip_;
  automation::BStr image_;
  bool enabled_ = true;
  bool visible_ = true;
  std::int16_t value_ = tbrUnpressed;
  float placeholderWidth_ = 0;
  std::vector<Control*> hosted_;
};

// Buttons stand left to right from the toolbar's left edge, 2 px from its top: push,
// check and group buttons are 23 x 22 px unless setButtonSize says otherwise, a separator
// is 8 px wide, a placeholder its own width; hidden buttons take no room. A toolbar wider
// than its container is cut off, never wrapped. Controls placed over a placeholder
// (ToolbarButton::host) have the toolbar as their container.
class Toolbar final : public Control {
 public:
  using Control::Control;

  [[nodiscard]] bool canContain() const override { return true; }

  void setImageList(ImageList* images) { images_ = images; }
  [[nodiscard]] ImageList* imageList() const { return images_; }

  // Adds a button at the end; 35602 when the key is taken (an empty key may repeat).
  ToolbarButton& addButton(automation::BStrView key, ButtonStyle style = ButtonStyle::tbrDefault);
  // 35601 ("Element not found") for an unknown key or an index outside 1 to count.
  [[nodiscard]] ToolbarButton& button(automation::BStrView key) const;
  [[nodiscard]] ToolbarButton& button(int index) const;
  [[nodiscard]] ToolbarButton* findButton(automation::BStrView key) const;
  [[nodiscard]] int buttonCount() const { return static_cast<int>(buttons_.size()); }

  // The size of push, check and group buttons in twips; 23 x 22 px by default.
  void setButtonSize(float width, float height);
  [[nodiscard]] float buttonWidth() const;
  [[nodiscard]] float buttonHeight() const;

  // The user's click on a button: a check button toggles, a group button presses and
  // unpresses the rest of its group, then ButtonClick runs. Raises 5 for a disabled or
  // hidden button, a separator or a placeholder.
  void userClickButton(ToolbarButton& button);

  std::function<void(ToolbarButton& button)> ButtonClick;

 private:
  friend class ToolbarButton;
  [[nodiscard]] Rect layoutOf(const ToolbarButton& button) const;
  void buttonChanged() { changed(); }

  ImageList* images_ = nullptr;
  std::vector<std::unique_ptr<ToolbarButton>> buttons_;
  float buttonWidth_ = -1;
  float buttonHeight_ = -1;
};

}  // namespace zeltapj::ui
