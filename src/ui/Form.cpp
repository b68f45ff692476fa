// Form: loading on first touch, the frame and inner area, the controls and tab order, unloading.
#include "ui/Form.h"

#include "automation/Error.h"
#include "ui/CommandButton.h"
#include "ui/Desktop.h"
#include "ui/Realisation.h"

#include <algorithm>

namespace zeltapj::ui {

// Takes a form through NotLoaded, Loading, Loaded and Unloading. Properties and show calls pass
// through ensureLoaded, which resets props_, runs the design function, whose add() calls reach
// adopt, and then runs Load. unload asks the events first and gives up the controls only when
// neither cancels. controls_ owns the controls in creation order, while tabOrder_ and
// activeControl_ merely point into it, so they are cleared whenever it is emptied. The focus and
// button searches read these lists without loading the form.
FrameSize frameOf(BorderStyle style) {
  switch (style) {
    case BorderStyle::None: return {0, 0};
    case BorderStyle::FixedSingle:
    case BorderStyle::FixedDialog: return {3, 20};
    case BorderStyle::Sizable: return {4, 20};
    case BorderStyle::FixedToolWindow: return {3, 16};
    case BorderStyle::SizableToolWindow: return {4, 16};
  }
  return {};
}

bool isSizable(BorderStyle style) { return style == BorderStyle::Sizable || style == BorderStyle::SizableToolWindow; }

Form::Form(Desktop& desktop, std::string name, BorderStyle style, std::function<void(Form&)> design)
    : desktop_(desktop), name_(std::move(name)), style_(style), design_(std::move(design)) {
  props_.caption = automation::fromUtf8(name_);
  desktop_.registerForm(*this);
}

Form::~Form() {
  // With the desktop gone first, desktop_ no longer refers to a live object, so nothing below may
  // run.
  if (orphaned_) return;
  if (isLoaded()) {
    desktop_.formUnloading(*this);
    discardControls();
  }
  desktop_.unregisterForm(*this);
}

void Form::ensureLoaded() {
  // Loading and Unloading return here too, so properties used by the design or by event handlers
  // do not start a second load.
  if (state_ != State::NotLoaded) return;
  if (orphaned_) throw FormDesignError("form " + name_ + " touched after its desktop was destroyed");
  // Set before the design runs, because adopt accepts controls only in this state.
  state_ = State::Loading;
  // Each load starts from the defaults, so a caption or size set before an unload does not survive
  // it.
  props_ = Properties{};
  props_.caption = automation::fromUtf8(name_);
  shownSinceLoad_ = false;
  try {
    desktop_.realisation().formLoaded(*this);
    if (design_) design_(*this);
    if (Load) Load();
  } catch (...) {
    // A form whose loading fails is not loaded, as in VB; the next touch tries again.
    desktop_.formUnloading(*this);
    discardControls();
    state_ = State::NotLoaded;
    desktop_.realisation().formUnloaded(*this);
    throw;
  }
  // Load may itself unload the form; it is then NotLoaded with its controls gone and must not be
  // marked Loaded.
  if (state_ == State::Loading) state_ = State::Loaded;
}

bool Form::unload(UnloadMode mode) {
  if (state_ == State::NotLoaded) return true;
  if (state_ == State::Unloading) return false;
  // The loop runs over a copy because handlers run by these unloads may change the desktop's list.
  // An owned form that refuses stops this one before its own events run.
  for (Form* other : std::vector<Form*>(desktop_.forms())) {
    if (other != this && other->owner_ == this && other->isLoaded() && !other->unload(UnloadMode::vbFormOwner)) {
      return false;
    }
  }
  // Unloading while the events run, so that an Unload from inside them is refused rather
  // than asking again.
  state_ = State::Unloading;
  std::int16_t cancel = 0;
  try {
    if (QueryUnload) QueryUnload(cancel, static_cast<std::int16_t>(mode));
    if (cancel == 0 && Unload) Unload(cancel);
  } catch (...) {
    // Left in Unloading, the form would refuse every later unload.
    state_ = State::Loaded;
    throw;
  }
  if (cancel != 0) {
    state_ = State::Loaded;
    return false;
  }
  if (visible_) {
    visible_ = false;
    desktop_.realisation().formHidden(*this);
  }
  desktop_.formUnloading(*this);
  // The controls are handed to the desktop instead of being destroyed here, since the unload may
  // have been called from a control's own Click.
  desktop_.retire(std::move(controls_));
  // A moved-from vector has no guaranteed content; clear() makes it certainly empty for the next
  // load.
  controls_.clear();
  tabOrder_.clear();
  activeControl_ = nullptr;
  state_ = State::NotLoaded;
  desktop_.realisation().formUnloaded(*this);
  return true;
}

// The desktop hears of each control while it still exists, and the plain pointers go before the
// controls they point to.
void Form::discardControls() {
  for (auto& c : controls_) desktop_.controlDestroyed(*c);
  tabOrder_.clear();
  activeControl_ = nullptr;
  controls_.clear();
  visible_ = false;
}

void Form::show() {
  ensureLoaded();
  desktop_.formShowing(*this, false);
}

void Form::showModal() {
  ensureLoaded();
  desktop_.runModal(*this);
}

void Form::hide() {
  // Hiding a form that is not loaded still loads it, Load event included, though there is then
  // usually nothing to hide.
  ensureLoaded();
  if (visible_) desktop_.formHiding(*this);
}

// The reference points into props_, so a later setCaption or a new load changes what the caller
// reads through it.
const automation::BStr& Form::caption() {
  ensureLoaded();
  return props_.caption;
}
void Form::setCaption(automation::BStrView caption) {
  ensureLoaded();
  props_.caption = automation::BStr(caption);
}

float Form::left() { return bounds().left; }
float Form::top() { return bounds().top; }
float Form::width() { return bounds().width; }
float Form::height() { return bounds().height; }
Rect Form::bounds() {
  ensureLoaded();
  return props_.bounds;
}
void Form::setLeft(float v) {
  // bounds() loads the form before the copy is taken; setBounds does not load it.
  Rect r = bounds();
  r.left = v;
  setBounds(r);
}
void Form::setTop(float v) {
  Rect r = bounds();
  r.top = v;
  setBounds(r);
}
void Form::setWidth(float v) {
  Rect r = bounds();
  r.width = v;
  setBounds(r);
}
void Form::setHeight(float v) {
  Rect r = bounds();
  r.height = v;
  setBounds(r);
}
void Form::move(const Rect& outer) {
  ensureLoaded();
  setBounds(outer);
}

void Form::setBounds(const Rect& outer) {
  // Checked before anything is stored, so a negative size leaves the old bounds in place.
  if (outer.width < 0 || outer.height < 0) throw automation::Error(automation::errc::InvalidProcedureCall);
  const Rect before = props_.bounds;
  props_.bounds = outer;
  // This ends the nesting when a Resize handler sets a fixed size: a handler setting width 3000
  // runs once more for its own change, sets 3000 again and stops here.
  if (before == outer) return;
  desktop_.realisation().formMoved(*this);
  // The size changed: Resize runs, even in the middle of another Resize, as VB's does.
  if ((before.width != outer.width || before.height != outer.height) && Resize) Resize();
}

// At 15 twips per pixel a sizable form 4800 wide has 2 * 4 * 15 = 120 twips of frame, leaving
// 4680. A frame wider than the form gives 0, not a negative width.
float Form::scaleWidth() {
  const float frame = static_cast<float>(frameOf(style_).horizontal() * desktop_.screen().twipsPerPixelX());
  return std::max(0.0f, width() - frame);
}
float Form::scaleHeight() {
  const float frame = static_cast<float>(frameOf(style_).vertical() * desktop_.screen().twipsPerPixelY());
  return std::max(0.0f, height() - frame);
}
// Adds the frame that scaleWidth and scaleHeight take off: a fixed dialog with an inner area of
// 4050 x 1830 becomes 4140 x 2220 at 15 twips per pixel. Both sizes go through one setBounds call,
// so the change raises Resize once, not twice.
void Form::setClientSize(float width, float height) {
  Rect r = bounds();
  r.width = width + static_cast<float>(frameOf(style_).horizontal() * desktop_.screen().twipsPerPixelX());
  r.height = height + static_cast<float>(frameOf(style_).vertical() * desktop_.screen().twipsPerPixelY());
  setBounds(r);
}

bool Form::keyPreview() {
  ensureLoaded();
  return props_.keyPreview;
}
void Form::setKeyPreview(bool on) {
  // The load has to come first, as it resets props_ and would wipe a value stored before it; the
  // other setters follow the same order.
  ensureLoaded();
  props_.keyPreview = on;
}
const automation::BStr& Form::fontName() {
  ensureLoaded();
  return props_.fontName;
}
void Form::setFontName(automation::BStrView name) {
  ensureLoaded();
  props_.fontName = automation::BStr(name);
}
StartUpPosition Form::startUpPosition() {
  ensureLoaded();
  return props_.startUpPosition;
}
void Form::setStartUpPosition(StartUpPosition position) {
  ensureLoaded();
  props_.startUpPosition = position;
}
bool Form::controlBox() {
  ensureLoaded();
  return props_.controlBox;
}
void Form::setControlBox(bool on) {
  ensureLoaded();
  props_.controlBox = on;
}
bool Form::minButton() {
  ensureLoaded();
  return props_.minButton;
}
void Form::setMinButton(bool on) {
  ensureLoaded();
  props_.minButton = on;
}
bool Form::maxButton() {
  ensureLoaded();
  return props_.maxButton;
}
void Form::setMaxButton(bool on) {
  ensureLoaded();
  props_.maxButton = on;
}
bool Form::showInTaskbar() {
  ensureLoaded();
  return props_.showInTaskbar;
}
void Form::setShowInTaskbar(bool on) {
  ensureLoaded();
  props_.showInTaskbar = on;
}
std::uint32_t Form::backColor() {
  ensureLoaded();
  return props_.backColor;
}
void Form::setBackColor(std::uint32_t colour) {
  ensureLoaded();
  props_.backColor = colour;
}

Control* Form::activeControl() {
  ensureLoaded();
  return activeControl_;
}

void Form::adopt(std::unique_ptr<Control> control, const Rect& bounds) {
  if (state_ != State::Loading) {
    throw FormDesignError("control " + control->path() + " made outside the design of " + name_);
  }
  // Name and index are compared together, so members of a control array may share a name. A
  // rejected control is destroyed with the argument, before either list has changed.
  if (find(control->name(), control->index()) != nullptr) {
    throw FormDesignError("a second control " + control->path());
  }
  control->bounds_ = bounds;
  control->stacking_ = ++nextStacking_;
  // The plain pointer must be taken before the move on the next line, which leaves control null.
  tabOrder_.push_back(control.get());
  controls_.push_back(std::move(control));
}

// Does not load the form, so adopt can use it during the design; on an unloaded form it finds
// nothing.
Control* Form::find(std::string_view name, std::int16_t index) {
  for (const auto& c : controls_) {
    if (c->name() == name && c->index() == index) return c.get();
  }
  return nullptr;
}

Control& Form::control(std::string_view name, std::int16_t index) {
  ensureLoaded();
  if (Control* c = find(name, index)) return *c;
  std::string what = name_ + "." + std::string(name);
  if (index >= 0) what += "(" + std::to_string(index) + ")";
  throw automation::Error(730, automation::fromUtf8("Control " + what + " not found"));
}

std::vector<Control*> Form::controls() const {
  std::vector<Control*> all;
  all.reserve(controls_.size());
  for (const auto& c : controls_) all.push_back(c.get());
  return all;
}

void Form::removeFromTabOrder(Control& c) { std::erase(tabOrder_, &c); }

// The index counts positions after the control is taken out: moving P to 1 in P, Q, R gives Q, P,
// R. An index past the end puts it last, and so does a negative one, which turns into a huge
// unsigned value.
void Form::moveInTabOrder(Control& c, int index) {
  removeFromTabOrder(c);
  const auto at = std::min<std::size_t>(static_cast<std::size_t>(index), tabOrder_.size());
  tabOrder_.insert(tabOrder_.begin() + static_cast<std::ptrdiff_t>(at), &c);
}

namespace {

bool takesFocusNow(const Control& c) { return c.canHoldFocus() && c.isShown() && c.isUsable(); }

}  // namespace

Control* Form::nextTabStop(const Control* from, bool backwards) const {
  const auto n = static_cast<std::ptrdiff_t>(tabOrder_.size());
  if (n == 0) return nullptr;
  // Without a starting control the first step must land on an end of the list: forwards -1 + 1 =
  // 0, backwards 0 - 1, which wraps to n - 1. A control missing from the list is treated the same
  // way.
  std::ptrdiff_t start = backwards ? 0 : -1;
  if (from != nullptr) {
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), from);
    if (at != tabOrder_.end()) start = at - tabOrder_.begin();
  }
  for (std::ptrdiff_t step = 1; step <= n; ++step) {
    // The remainder of a negative number is negative in C++, hence the added n: with n = 4, -1 % 4
    // is -1, and (-1 + 4) % 4 is 3.
    const std::ptrdiff_t i = ((start + (backwards ? -step : step)) % n + n) % n;
    Control* c = tabOrder_[static_cast<std::size_t>(i)];
    if (c != from && takesFocusNow(*c) && c->tabStop()) return c;
  }
  return nullptr;
}

Control* Form::firstFocusable() const {
  Control* anyFocusable = nullptr;
  for (Control* c : tabOrder_) {
    if (!takesFocusNow(*c)) continue;
    if (c->tabStop()) return c;
    // Remembered only as a fallback: a later control with a tab stop still wins over it.
    if (anyFocusable == nullptr) anyFocusable = c;
  }
  return anyFocusable;
}

// Searches in creation order, not tab order; a default button that is hidden or unusable is passed
// over for a later one.
Control* Form::defaultButton() const {
  for (const auto& c : controls_) {
    if (auto* b = dynamic_cast<CommandButton*>(c.get()); b && b->isDefault() && b->isShown() && b->isUsable()) return b;
  }
  return nullptr;
}

Control* Form::cancelButton() const {
  for (const auto& c : controls_) {
    if (auto* b = dynamic_cast<CommandButton*>(c.get()); b && b->isCancel() && b->isShown() && b->isUsable()) return b;
  }
  return nullptr;
}

}  // namespace zeltapj::ui
