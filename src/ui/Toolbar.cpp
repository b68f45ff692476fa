// Toolbar and ImageList: buttons by key, their layout in the row, clicks, images by key.
#include "ui/Toolbar.h"

#include "automation/Error.h"
#include "ui/Desktop.h"
#include "ui/Form.h"
#include "ui/ImageList.h"

#include <algorithm>

namespace zeltapj::ui {

namespace {

// Keeps a toolbar's buttons in an ordered row and an image list's entries by key, and turns failed
// lookups and repeated keys into numbered errors. The button setters here store their value and
// report to the owning toolbar, which calls changed(). Positions are not stored: index() and
// layoutOf() walk the row each time, so they follow additions, style and visibility at once. A
// user's click is checked, updates check or group state, and then reaches ButtonClick.
constexpr std::int32_t kElementNotFound = 35601;
constexpr std::int32_t kKeyNotUnique = 35602;
constexpr std::int32_t kImageListNotInitialised = 35613;

[[noreturn]] void notFound(const std::string& what) {
  throw automation::Error(kElementNotFound, automation::fromUtf8("Element not found: " + what));
}

}  // namespace

void ImageList::add(automation::BStrView key, std::string file) {
  // An empty key skips the check, so several images may go without one; only named images must be
  // unique.
  if (!key.empty() && has(key)) {
    throw automation::Error(kKeyNotUnique, u"Key is not unique in collection: " + automation::BStr(key));
  }
  images_.push_back(Image{automation::BStr(key), std::move(file)});
}

bool ImageList::has(automation::BStrView key) const {
  return std::any_of(images_.begin(), images_.end(), [&](const Image& i) { return i.key == key; });
}

const std::string& ImageList::file(automation::BStrView key) const {
  for (const Image& i : images_) {
    if (i.key == key) return i.file;
  }
  notFound("image " + automation::toUtf8(key) + " in " + path());
}

ToolbarButton::ToolbarButton(Toolbar& toolbar, automation::BStr key, ButtonStyle style)
    : toolbar_(toolbar), key_(std::move(key)), style_(style) {}

// Found by address rather than by key, since empty keys may repeat; 0 means the button is not in
// the toolbar's row.
int ToolbarButton::index() const {
  for (int i = 0; i < toolbar_.buttonCount(); ++i) {
    if (toolbar_.buttons_[static_cast<std::size_t>(i)].get() == this) return i + 1;
  }
  return 0;
}

void ToolbarButton::setStyle(ButtonStyle style) {
  style_ = style;
  toolbar_.buttonChanged();
}

void ToolbarButton::setCaption(automation::BStrView caption) {
  caption_ = automation::BStr(caption);
  toolbar_.buttonChanged();
}

void ToolbarButton::setImage(automation::BStrView imageKey) {
  // The checks come before the assignment, so a refused key leaves the former image in place. An
  // empty key clears the image and needs no image list.
  if (!imageKey.empty()) {
    const ImageList* images = toolbar_.imageList();
    if (images == nullptr) {
      throw automation::Error(kImageListNotInitialised, u"ImageList must be initialized before it can be used");
    }
    if (!images->has(imageKey)) notFound("image " + automation::toUtf8(imageKey) + " in " + images->path());
  }
  image_ = automation::BStr(imageKey);
  toolbar_.buttonChanged();
}

void ToolbarButton::setEnabled(bool on) {
  enabled_ = on;
  toolbar_.buttonChanged();
}

void ToolbarButton::setVisible(bool on) {
  visible_ = on;
  toolbar_.buttonChanged();
}

void ToolbarButton::setValue(std::int16_t value) {
  if (value != tbrUnpressed && value != tbrPressed) throw automation::Error(380, u"Invalid property value");
  // Sets this button alone: other pressed buttons of its group stay pressed until a user click
  // settles the run.
  value_ = value;
  toolbar_.buttonChanged();
}

void ToolbarButton::setPlaceholderWidth(float width) {
  placeholderWidth_ = width;
  toolbar_.buttonChanged();
}

void ToolbarButton::host(Control& control) {
  if (style_ != ButtonStyle::tbrPlaceholder) {
    throw automation::Error(automation::errc::InvalidProcedureCall,
                            automation::fromUtf8("button " + automation::toUtf8(key_) + " is no placeholder"));
  }
  control.setContainer(&toolbar_);
  if (std::find(hosted_.begin(), hosted_.end(), &control) == hosted_.end()) hosted_.push_back(&control);
}

Rect ToolbarButton::bounds() const { return toolbar_.layoutOf(*this); }

ToolbarButton& Toolbar::addButton(automation::BStrView key, ButtonStyle style) {
  if (!key.empty() && findButton(key) != nullptr) {
    throw automation::Error(kKeyNotUnique, u"Key is not unique in collection: " + automation::BStr(key));
  }
  // Each button lives in its own allocation, so references handed out stay valid when the vector
  // grows.
  buttons_.push_back(std::make_unique<ToolbarButton>(*this, automation::BStr(key), style));
  changed();
  return *buttons_.back();
}

ToolbarButton* Toolbar::findButton(automation::BStrView key) const {
  for (const auto& b : buttons_) {
    if (b->key() == key) return b.get();
  }
  return nullptr;
}

ToolbarButton& Toolbar::button(automation::BStrView key) const {
  if (ToolbarButton* b = findButton(key)) return *b;
  notFound("button " + automation::toUtf8(key) + " of " + path());
}

ToolbarButton& Toolbar::button(int index) const {
  if (index < 1 || index > buttonCount()) notFound("button " + std::to_string(index) + " of " + path());
  return *buttons_[static_cast<std::size_t>(index - 1)];
}

void Toolbar::setButtonSize(float width, float height) {
  buttonWidth_ = width;
  buttonHeight_ = height;
  changed();
}

float Toolbar::buttonWidth() const {
  // A negative width stands for the default, worked out at each call from the screen: at 15 twips
  // per pixel, 23 px gives 345 twips. A width of 0 is taken as given.
  return buttonWidth_ >= 0 ? buttonWidth_ : static_cast<float>(23 * form().desktop().screen().twipsPerPixelX());
}

float Toolbar::buttonHeight() const {
  return buttonHeight_ >= 0 ? buttonHeight_ : static_cast<float>(22 * form().desktop().screen().twipsPerPixelY());
}

Rect Toolbar::layoutOf(const ToolbarButton& target) const {
  const Screen& screen = form().desktop().screen();
  const auto top = static_cast<float>(2 * screen.twipsPerPixelY());
  float left = 0;
  // Sums the widths before the target. At 15 twips per pixel, a default button, a separator and
  // another default button start at 0, 345 and 465. A hidden target gets the place where it would
  // stand, with no width or height.
  for (const auto& b : buttons_) {
    float w = 0;
    if (b->visible_) {
      switch (b->style_) {
        case ButtonStyle::tbrSeparator: w = static_cast<float>(8 * screen.twipsPerPixelX()); break;
        case ButtonStyle::tbrPlaceholder: w = b->placeholderWidth_; break;
        default: w = buttonWidth(); break;
      }
    }
    if (b.get() == &target) return Rect{left, top, w, b->visible_ ? buttonHeight() : 0};
    left += w;
  }
  return {};
}

void Toolbar::userClickButton(ToolbarButton& button) {
  if (&button.toolbar() != this || !button.enabled() || !button.visible() ||
      button.style() == ButtonStyle::tbrSeparator || button.style() == ButtonStyle::tbrPlaceholder) {
    throw automation::Error(automation::errc::InvalidProcedureCall,
                            automation::fromUtf8("button " + automation::toUtf8(button.key()) + " of " + path() +
                                                 " cannot be clicked now"));
  }
  if (button.style() == ButtonStyle::tbrCheck) {
    button.value_ = button.value_ == tbrPressed ? tbrUnpressed : tbrPressed;
  } else if (button.style() == ButtonStyle::tbrButtonGroup) {
    // The group is the unbroken run of group buttons around this one.
    const auto at = static_cast<std::size_t>(button.index() - 1);
    // Looks back and then forward from the clicked button for the ends of the run. With group,
    // group, separator, group and a click on the second, at is 1, first becomes 0 and the loop
    // stops at the separator, so the fourth keeps its value.
    std::size_t first = at;
    while (first > 0 && buttons_[first - 1]->style_ == ButtonStyle::tbrButtonGroup) --first;
    for (std::size_t i = first; i < buttons_.size() && buttons_[i]->style_ == ButtonStyle::tbrButtonGroup; ++i) {
      buttons_[i]->value_ = buttons_[i].get() == &button ? tbrPressed : tbrUnpressed;
    }
  }
  changed();
  // Runs last, so the handler sees the new values; a refused click never gets here.
  if (ButtonClick) ButtonClick(button);
}

}  // namespace zeltapj::ui
