// frmPPWindow: the editor window — source and target boxes, the two toolbars, the font, size
// and zoom boxes, the colour palette, the background buttons and the bottom panel.
#pragma once

#include "automation/BStr.h"
#include "automation/Object.h"
#include "core/Component.h"
#include "editor/WindowCommands.h"
#include "richtext/ctrlRTFBox.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/HostSlot.h"
#include "ui/ImageList.h"
#include "ui/Label.h"
#include "ui/PictureBox.h"
#include "ui/Shape.h"
#include "ui/Timer.h"
#include "ui/Toolbar.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace zeltapj::editor {

// The one editor window of the component. Loading talks to the running Lexaro and the segment
// matcher and reads the placement; every resize lays the window out again; activation puts
// the focus in the target box and the background back to button 0; the user's close asks
// whether to save a non-empty target; unloading saves the placement.
//
// Each accessor of a control loads the window, as VB's forms do.
class frmPPWindow final : public ui::Form {
 public:
  frmPPWindow(ui::Desktop& desktop, core::Component& component, WindowSetup setup);
  ~frmPPWindow() override;

  // The box that last received the focus (TargetText after loading); null while not loaded.
  [[nodiscard]] richtext::ctrlRTFBox* ActiveBox() const { return activeBox_; }
  [[nodiscard]] richtext::ctrlRTFBox& SourceText();
  [[nodiscard]] richtext::ctrlRTFBox& TargetText();
  bool FormatPainting = false;

  void UpdateDisplayText();
  void UpdateUIFromBox();
  void HidePalettes(automation::BStrView which, automation::BStrView notThis);
  void ShowColours();
  void AssignColourPatches();
  [[nodiscard]] std::int16_t GetCurrentColourID();
  void UpdateBackCol();
  void FillFontList();
  [[nodiscard]] bool IsKnownFont(automation::BStrView name) const;

  // Controls, for the layers that use them directly and for tests.
  [[nodiscard]] ui::Toolbar& ToolsLX() { return loaded(toolsLX_); }
  [[nodiscard]] ui::Toolbar& ToolsPP() { return loaded(toolsPP_); }
  [[nodiscard]] ui::ComboBox& cmboFont() { return loaded(cmboFont_); }
  [[nodiscard]] ui::ComboBox& cmboSize() { return loaded(cmboSize_); }
  [[nodiscard]] ui::ComboBox& cmboZoom() { return loaded(cmboZoom_); }
  [[nodiscard]] ui::Shape& ColBlock() { return loaded(colBlock_); }
  [[nodiscard]] ui::HostSlot& SourceSlot() { return loaded(sourceSlot_); }
  [[nodiscard]] ui::HostSlot& TargetSlot() { return loaded(targetSlot_); }
  [[nodiscard]] ui::PictureBox& PicColours() { return loaded(picColours_); }
  [[nodiscard]] ui::Shape& ColourPatch(int i) { return *loadedMember(patches_).at(static_cast<std::size_t>(i)); }
  [[nodiscard]] ui::PictureBox& BottomHolder() { return loaded(bottomHolder_); }
  [[nodiscard]] ui::CommandButton& Navigate(int i) { return *loadedMember(navigate_).at(static_cast<std::size_t>(i)); }
  [[nodiscard]] ui::Label& lblDisplayText() { return loaded(lblDisplayText_); }
  [[nodiscard]] ui::CommandButton& butBackCol(int i) { return *loadedMember(backCol_).at(static_cast<std::size_t>(i)); }
  [[nodiscard]] ui::Shape& shpHighlighter() { return loaded(highlighter_); }
  [[nodiscard]] ui::Label& lblSlideInfo() { return loaded(lblSlideInfo_); }
  [[nodiscard]] ui::Timer& tmrUpdateButtons() { return loaded(timer_); }
  [[nodiscard]] const automation::ObjectPtr& SegmentMatcher() { return loadedMember(segMatcher_); }

  // State, for tests and the key handling.
  [[nodiscard]] const std::vector<ui::Control*>& FocusControls() const { return focusControls_; }
  [[nodiscard]] bool BoxHasFocus() const { return boxHasFocus_; }
  [[nodiscard]] const std::vector<automation::BStr>& KnownFonts() const { return knownFonts_; }
  [[nodiscard]] bool backChosen(int i) const { return backChosen_.at(static_cast<std::size_t>(i)); }
  [[nodiscard]] std::int16_t ClickDepth() const { return clickDepth_; }
  [[nodiscard]] const automation::ObjectPtr& LexaroApp() const { return lexaroApp_; }
  [[nodiscard]] const automation::ObjectPtr& LexaroMemory() const { return lexaroMemory_; }

  // Looks the segment up through the segment matcher control: registers with the client
  // number, then up to five attempts of its FindSegment with the four variables by reference.
  // Never fails: the Boolean of the first attempt that completes, or Empty after five failed
  // ones. What the control wrote into the variables stays there.
  automation::Variant myFindSegment(automation::Variant& S, automation::Variant& NC, automation::Variant& NF,
                                    automation::Variant& NT);

  // A click on background button k (its handler), callable while another is being handled.
  void butBackColClick(int k);

  // The smallest outer size the layout allows, and the inner width above which the toolbars
  // share one row.
  static constexpr float kMinWidth = 5000;
  static constexpr float kMinHeight = 3000;
  static constexpr float kOneRowWidth = 15420;

 private:
  template <class T>
  T& loaded(T* const& control) {
    ensureLoaded();
    return *control;
  }
  template <class T>
  T& loadedMember(T& member) {
    ensureLoaded();
    return member;
  }

  void design();
  void designToolbars();
  void designBoxes();
  void designPalette();
  void designBottom();
  void onLoad();
  void onQueryUnload(std::int16_t& cancel, std::int16_t unloadMode);
  void onUnload();
  void onActivate();
  void onBoxFocus(richtext::ctrlRTFBox& box, bool got);
  void onFormKeyDown(std::int16_t& keyCode, std::int16_t shift);
  void restoreTabStops(bool on);
  void run(const std::function<void()>& command, const char16_t* what);

  void layout();
  void layoutPalette();
  void placeColourBar(bool pressed);

  void onToolsPPClick(ui::ToolbarButton& button);
  void toggleStyle(automation::BStrView key);
  void togglePainter();
  void toggleShowMarks();
  void onFontChosen();
  void onFontLeft();
  void onSizeChosen();
  void onSizeLeft();
  void onZoomChosen();
  void onZoomLeft();
  void focusTarget();

  void onPaletteMouseDown(float x, float y);
  void drawCurrentColourFrame(std::int16_t id);

  core::Component& component_;
  WindowSetup setup_;
  bool designed_ = false;

  // Controls of the current load; the form owns them.
  ui::ImageList* imgLXIcons_ = nullptr;
  ui::ImageList* imgPPIcons_ = nullptr;
  ui::Toolbar* toolsLX_ = nullptr;
  ui::Toolbar* toolsPP_ = nullptr;
  ui::ComboBox* cmboFont_ = nullptr;
  ui::ComboBox* cmboSize_ = nullptr;
  ui::ComboBox* cmboZoom_ = nullptr;
  ui::Shape* colBlock_ = nullptr;
  ui::HostSlot* sourceSlot_ = nullptr;
  ui::HostSlot* targetSlot_ = nullptr;
  ui::PictureBox* picColours_ = nullptr;
  std::array<ui::Shape*, 16> patches_{};
  std::array<ui::Line*, 4> borders_{};
  std::array<ui::Line*, 2> divlines_{};
  ui::PictureBox* bottomHolder_ = nullptr;
  std::array<ui::CommandButton*, 3> navigate_{};
  ui::Label* lblDisplayText_ = nullptr;
  std::array<ui::CommandButton*, 4> backCol_{};
  ui::Shape* highlighter_ = nullptr;
  ui::Label* lblSlideInfo_ = nullptr;
  ui::Timer* timer_ = nullptr;

  // The outside controls of the current load.
  std::shared_ptr<richtext::ctrlRTFBox> source_;
  std::shared_ptr<richtext::ctrlRTFBox> target_;
  automation::ObjectPtr segMatcher_;

  // Window state.
  richtext::ctrlRTFBox* activeBox_ = nullptr;
  std::vector<ui::Control*> focusControls_;
  bool boxHasFocus_ = false;
  bool shiftDown_ = false;
  bool altDown_ = false;
  bool ctrlDown_ = false;
  std::vector<automation::BStr> knownFonts_;
  std::int16_t clickDepth_ = 0;
  std::array<bool, 4> backChosen_{};
  automation::ObjectPtr lexaroApp_;
  automation::ObjectPtr lexaroMemory_;
  // Entry values of the three boxes, from focus to focus.
  automation::BStr fontEntry_;
  automation::BStr sizeEntry_;
  automation::BStr zoomEntry_;
};

}  // namespace zeltapj::editor
