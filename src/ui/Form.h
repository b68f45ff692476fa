// Form: a window of the toolkit — its controls, frame, geometry, loading, showing and unloading.
#pragma once

#include "automation/BStr.h"
#include "ui/Control.h"
#include "ui/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zeltapj::ui {

class Desktop;

enum class BorderStyle : std::int16_t {
  None = 0,
  FixedSingle = 1,
  Sizable = 2,
  FixedDialog = 3,
  FixedToolWindow = 4,
  SizableToolWindow = 5,
};

// The frame around a form's inner area, in pixels: a border on each side and a caption bar
// above. Sizable frames have a 4 px border, fixed ones 3 px; the caption bar is 20 px high,
// 16 px on tool windows; a form without border has neither. So at 15 twips per pixel a
// sizable form is 120 twips wider and 420 twips higher than its inner area, a fixed dialog
// 90 and 390, a fixed tool window 90 and 330.
struct FrameSize {
  int border = 0;
  int caption = 0;
  [[nodiscard]] int horizontal() const { return 2 * border; }
  [[nodiscard]] int vertical() const { return 2 * border + caption; }
};
[[nodiscard]] FrameSize frameOf(BorderStyle style);
[[nodiscard]] bool isSizable(BorderStyle style);

// QueryUnload's UnloadMode.
enum class UnloadMode : std::int16_t {
  vbFormControlMenu = 0,  // the user's close box
  vbFormCode = 1,         // Unload in code
  vbAppWindows = 2,       // the session ends
  vbAppTaskManager = 3,
  vbFormMDIForm = 4,
  vbFormOwner = 5,  // the form's owner is unloading
};

// Where a form goes when it is shown for the first time after loading.
enum class StartUpPosition : std::int16_t {
  Manual = 0,       // stays where Left and Top put it
  CenterOwner = 1,  // centred on the form that was active (the screen when none)
  CenterScreen = 2,
};

// A programming error in building a form (a control made outside the design, a duplicate
// name): not an automation error, so no error guard hides it.
class FormDesignError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A form exists as an object from construction; it is loaded (its controls made) on first
// touch, as VB's forms are: show(), load(), control() and every property of the form load it
// when it is not loaded, running the design function and then the Load event. The design
// function creates the controls with add<T>() and sets their design values and event
// handlers; it runs again on every new load, so an unloaded form comes back as designed.
// A window built on the toolkit derives from Form, holds pointers to the controls it makes in
// its design, and reaches them through members that call ensureLoaded().
//
//   class frmSubSuperBox final : public ui::Form {
//    public:
//     explicit frmSubSuperBox(ui::Desktop& desktop)
//         : Form(desktop, "frmSubSuperBox", ui::BorderStyle::FixedDialog, [this](Form&) { design(); }) {
//       Load = [this] { txtOffset_->setText(u"0"); };
//     }
//     ui::TextBox& txtOffset() { ensureLoaded(); return *txtOffset_; }
//    private:
//     void design() {
//       setClientSize(4050, 1830);
//       txtOffset_ = &add<ui::TextBox>("txtOffset", {1560, 675, 495, 330});
//       auto& ok = add<ui::CommandButton>("butOK", {2640, 120, 1215, 375});
//       ok.setDefault(true);
//       ok.Click = [this] { hide(); };
//     }
//     ui::TextBox* txtOffset_ = nullptr;
//   };
//
// Geometry: Left, Top, Width and Height are the outer frame in twips; ScaleWidth and
// ScaleHeight the inner area, smaller by the frame of the border style.
//
// The desktop should outlive its forms; one destroyed first unloads them without events, and
// a form touched after that raises FormDesignError.
class Form {
 public:
  Form(Desktop& desktop, std::string name, BorderStyle style, std::function<void(Form&)> design);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] Desktop& desktop() const { return desktop_; }

  // Lifecycle.
  [[nodiscard]] bool isLoaded() const { return state_ != State::NotLoaded; }
  // VB's Load statement: loads when not loaded; nothing otherwise.
  void load() { ensureLoaded(); }
  void ensureLoaded();
  // QueryUnload(Cancel, UnloadMode), then Unload(Cancel); a non-zero Cancel in either keeps
  // the form loaded and gives false. Forms this one owns (shown modally over it) are unloaded
  // first with vbFormOwner. Unloading a form that is not loaded gives true at once.
  bool unload(UnloadMode mode = UnloadMode::vbFormCode);
  // Show vbModeless: raises 401 while a modal form is shown. Show vbModal: runs a nested
  // event loop until the form is hidden or unloaded; raises 400 when it is already shown.
  void show();
  void showModal();
  void hide();
  [[nodiscard]] bool isVisible() const { return visible_; }
  // The form it was shown modally over, while it is.
  [[nodiscard]] Form* owner() const { return owner_; }

  // Properties; each loads the form first.
  [[nodiscard]] const automation::BStr& caption();
  void setCaption(automation::BStrView caption);
  [[nodiscard]] BorderStyle borderStyle() const { return style_; }
  [[nodiscard]] float left();
  [[nodiscard]] float top();
  [[nodiscard]] float width();
  [[nodiscard]] float height();
  void setLeft(float v);
  void setTop(float v);
  void setWidth(float v);
  void setHeight(float v);
  void move(const Rect& outer);
  [[nodiscard]] Rect bounds();
  [[nodiscard]] float scaleWidth();
  [[nodiscard]] float scaleHeight();
  // Sizes the outer frame so that the inner area is width x height.
  void setClientSize(float width, float height);
  [[nodiscard]] bool keyPreview();
  void setKeyPreview(bool on);
  [[nodiscard]] const automation::BStr& fontName();
  void setFontName(automation::BStrView name);
  [[nodiscard]] StartUpPosition startUpPosition();
  void setStartUpPosition(StartUpPosition position);
  // Whether the frame has a close box; without one the user cannot close the form.
  [[nodiscard]] bool controlBox();
  void setControlBox(bool on);
  // The frame's minimise and maximise boxes and the taskbar entry: what a realisation shows.
  [[nodiscard]] bool minButton();
  void setMinButton(bool on);
  [[nodiscard]] bool maxButton();
  void setMaxButton(bool on);
  [[nodiscard]] bool showInTaskbar();
  void setShowInTaskbar(bool on);
  [[nodiscard]] std::uint32_t backColor();
  void setBackColor(std::uint32_t colour);

  // The control that has the focus on this form, or had it last; none before any did.
  [[nodiscard]] Control* activeControl();

  // Controls. add() works only while the design runs; names are unique per index.
  template <class T>
  T& add(std::string name, const Rect& bounds = {}, std::int16_t index = -1) {
    auto control = std::make_unique<T>(*this, std::move(name), index);
    T& made = *control;
    adopt(std::move(control), bounds);
    return made;
  }
  // The control of that name (and index, for a control array), or none.
  [[nodiscard]] Control* find(std::string_view name, std::int16_t index = -1);
  // The same, loading the form first; raises 730 ("Control not found") when there is none.
  [[nodiscard]] Control& control(std::string_view name, std::int16_t index = -1);
  template <class T>
  [[nodiscard]] T& controlAs(std::string_view name, std::int16_t index = -1) {
    return castControl<T>(control(name, index));
  }
  // Every control in creation order; empty while the form is not loaded.
  [[nodiscard]] std::vector<Control*> controls() const;
  // The controls in tab order (TabIndex 0 first).
  [[nodiscard]] const std::vector<Control*>& tabOrder() const { return tabOrder_; }
  // The next control after `from` in tab order that takes the focus by Tab (shown, usable,
  // with a tab stop), going round; backwards with Shift. None when no other control does.
  [[nodiscard]] Control* nextTabStop(const Control* from, bool backwards) const;
  // The first control in tab order that can take the focus now, tab stop or not.
  [[nodiscard]] Control* firstFocusable() const;
  // The enabled, visible Default or Cancel push button, if there is one.
  [[nodiscard]] Control* defaultButton() const;
  [[nodiscard]] Control* cancelButton() const;

  // Events.
  std::function<void()> Load;
  std::function<void()> Activate;
  std::function<void()> Deactivate;
  std::function<void()> Resize;
  std::function<void()> Click;  // on the form's own background
  std::function<void(std::int16_t& cancel, std::int16_t unloadMode)> QueryUnload;
  std::function<void(std::int16_t& cancel)> Unload;
  // With KeyPreview on they run before the focused control's; a zeroed code stops the key.
  std::function<void(std::int16_t& keyCode, std::int16_t shift)> KeyDown;
  std::function<void(std::int16_t& keyAscii)> KeyPress;
  std::function<void(std::int16_t& keyCode, std::int16_t shift)> KeyUp;
  std::function<void(std::int16_t button, std::int16_t shift, float x, float y)> MouseDown;

 private:
  friend class Control;
  friend class Desktop;
  enum class State { NotLoaded, Loading, Loaded, Unloading };

  struct Properties {
    automation::BStr caption;
    Rect bounds{0, 0, 4800, 3600};
    bool keyPreview = false;
    automation::BStr fontName = u"MS Sans Serif";
    StartUpPosition startUpPosition = StartUpPosition::Manual;
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    std::uint32_t backColor = 0x8000000F;  // the system's button face
  };

  template <class T>
  static T& castControl(Control& c) {
    if (auto* typed = dynamic_cast<T*>(&c)) return *typed;
    throw FormDesignError("control " + c.path() + " is not of the kind asked for");
  }
  void adopt(std::unique_ptr<Control> control, const Rect& bounds);
  void setBounds(const Rect& outer);
  void removeFromTabOrder(Control& c);
  void moveInTabOrder(Control& c, int index);
  // Tears the controls down without events (destruction, or the end of unloading).
  void discardControls();

  Desktop& desktop_;
  std::string name_;
  BorderStyle style_;
  std::function<void(Form&)> design_;
  State state_ = State::NotLoaded;
  Properties props_;
  bool visible_ = false;
  bool shownSinceLoad_ = false;
  Form* owner_ = nullptr;
  Control* activeControl_ = nullptr;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Control*> tabOrder_;
  long nextStacking_ = 0;
  bool orphaned_ = false;  // the desktop went first
};

}  // namespace zeltapj::ui
