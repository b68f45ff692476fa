// frmPPWindow: the controls and their design values, loading, closing, unloading,
// activation, the focus and tab-order rules of the boxes, the navigation buttons and the timer.
// The key commands are in PPWindowKeys.cpp, the TM toolbar's in PPWindowTMToolbar.cpp.
#include "editor/frmPPWindow.h"

#include "automation/Conversions.h"
#include "automation/Error.h"
#include "core/IgnoreErrors.h"
#include "editor/SystemColours.h"
#include "tmlink/ClientNumber.h"
#include "tmlink/LXApplication.h"
#include "ui/Desktop.h"
#include "ui/Keys.h"
#include "ui/MsgBoxStyle.h"

#include <utility>

namespace zeltapj::editor {

using automation::BStr;
using automation::InvokeKind;
using automation::ObjectPtr;
using automation::Variant;

namespace {

// The segment matcher control's members, by dispatch id.
constexpr automation::DispId kMatcherMemory = 1;
// Points the matcher at the running application. onLoad sets it before registering, and onUnload
// sets it back to null.
constexpr automation::DispId kMatcherApplication = 2;
constexpr automation::DispId kMatcherRegister = 6;

// Sets one of the matcher's object properties by reference, the counterpart of VB's Set. A null
// object is allowed and is how onUnload makes the control let go. Errors pass through, so each
// caller decides whether a failure matters: onLoad lets it end the load, onUnload swallows it.
void setMatcherObject(const ObjectPtr& matcher, automation::DispId id, const ObjectPtr& object) {
  (void)automation::invoke(matcher, id, InvokeKind::PropertyPutRef, {Variant(object)});
}

// One button of the upper toolbar. The key is how code finds the button; the image is both its key
// in the image list and its PNG file name, and the two can differ, as with View and Preview.
struct LxButton {
  const char16_t* key;
  const char16_t* image;
  // Puts a separator ahead of this button. Separators take places of their own in the toolbar, so
  // the 17 buttons with 6 separators make 23 entries, and a position in this table is not a
  // position in the toolbar.
  bool separatorBefore;
};

// Left to right, with the image of each in imgLXIcons.
constexpr LxButton kLxButtons[] = {
    {u"Open", u"Open", false},
    {u"OpenGet", u"OpenGet", false},
    {u"Get", u"Get", false},
    {u"View", u"Preview", true},
    {u"RestoreSource", u"RestoreSource", false},
    {u"CopySource", u"CopySource", false},
    {u"SetCloseOpenGet", u"SetCloseNextOpenGet", true},
    {u"Fuzzy", u"TranslateToFuzzy", false},
    {u"SetClose", u"SetClose", true},
    {u"Close", u"Close", false},
    {u"Concordance", u"Concordance", true},
    {u"PrevPlace", u"GetPreviousPlaceable", true},
    {u"CurrentPlace", u"GetCurrentPlaceable", false},
    {u"NextPlace", u"GetNextPlaceable", false},
    {u"PrevTerm", u"GetPreviousTerm", true},
    {u"CurrentTerm", u"GetCurrentTerm", false},
    {u"NextTerm", u"GetNextTerm", false},
};

// Each name is joined with each language number to form an image key, so 10 names and 4 numbers
// need 40 PNG files, such as Bold1033.png. The buttons are first given their 1033 images.
constexpr const char16_t* kPPIconNames[] = {u"Bold",     u"Emboss",  u"FormatPainter", u"Help",       u"Italic",
                                            u"Shadow",   u"ShowAll", u"SubSuper",      u"TextColour", u"Underline"};
constexpr const char16_t* kLanguageNumbers[] = {u"1033", u"1031", u"1034", u"1036"};

constexpr const char16_t* kSizes[] = {u"8",  u"9",  u"10", u"12", u"14", u"16", u"18", u"20", u"24", u"28", u"32",
                                      u"36", u"40", u"44", u"48", u"54", u"60", u"66", u"72", u"80", u"88", u"96"};
constexpr const char16_t* kZooms[] = {u"25%",  u"33%",  u"50%",  u"66%",  u"75%",
                                      u"100%", u"150%", u"200%", u"300%", u"400%"};

// One colour for each background button, in button order. ButtonFace has its top bit set and does
// not fit a signed 32-bit value, so the braces would reject it without the cast. 0x8000000F is
// held as -2147483633, and designBottom casts it back to the same bits.
constexpr std::int32_t kBackColours[] = {static_cast<std::int32_t>(system_colour::ButtonFace), 0x000000, 0x909090, 0xFFFFFF};

// Builds a file path from an image key: folder "res", list "imgLXIcons" and key "Preview" give
// "res/imgLXIcons/Preview.png". The key goes into the path unchanged, so it must be usable as a
// file name.
std::string imagePath(const std::string& folder, const char* list, automation::BStrView key) {
  return folder + "/" + list + "/" + automation::toUtf8(key) + ".png";
}

}  // namespace

// The design callback captures this before the members are constructed, so it must not run until
// construction is over: design() reads component_ and setup_.
frmPPWindow::frmPPWindow(ui::Desktop& desktop, core::Component& component, WindowSetup setup)
    : Form(desktop, "frmPPWindow", ui::BorderStyle::Sizable, [this](Form&) { design(); }),
      component_(component),
      setup_(std::move(setup)) {
  Load = [this] { onLoad(); };
  Resize = [this] { layout(); };
  Activate = [this] { onActivate(); };
  QueryUnload = [this](std::int16_t& cancel, std::int16_t mode) { onQueryUnload(cancel, mode); };
  // The cancel argument is ignored, so by this point the window can no longer refuse to close.
  // Only QueryUnload, which comes earlier, can stop it.
  Unload = [this](std::int16_t&) { onUnload(); };
  Click = [this] { HidePalettes(u"All", u""); };
  KeyDown = [this](std::int16_t& keyCode, std::int16_t shift) { onFormKeyDown(keyCode, shift); };
  KeyPress = [this](std::int16_t& keyAscii) { onFormKeyPress(keyAscii); };
  KeyUp = [this](std::int16_t& keyCode, std::int16_t shift) { onFormKeyUp(keyCode, shift); };
}

frmPPWindow::~frmPPWindow() = default;

// Loads the window first, because source_ is null until designBoxes makes it and again after
// onUnload. Asking for the box of an unloaded window therefore loads the window. Do not keep the
// reference past an unload.
richtext::ctrlRTFBox& frmPPWindow::SourceText() {
  ensureLoaded();
  return *source_;
}

richtext::ctrlRTFBox& frmPPWindow::TargetText() {
  ensureLoaded();
  return *target_;
}

// ---- Design ------------------------------------------------------------------------------

void frmPPWindow::design() {
  // Stays false until the last step is done, so a design that throws part way is not taken for a
  // finished one.
  designed_ = false;
  setCaption(u"PP Window");
  setMinButton(false);
  setMaxButton(false);
  // The form sees each key before the control that has the focus, which the form-level key
  // handlers depend on.
  setKeyPreview(true);
  designToolbars();
  designBoxes();
  designPalette();
  designBottom();
  timer_ = &add<ui::Timer>("tmrUpdateButtons");
  timer_->setInterval(2000);
  // The command is looked up at each tick, so a replaced one takes effect at the next. An unset
  // one raises its error from the tick, just as it would from a click.
  timer_->Tick = [this] { run(setup_.commands.UpdateLXRPlaceButtons, u"UpdateLXRPlaceButtons"); };
  if (!setup_.createSegmentMatcher) throw automation::Error(automation::errc::ActionNotSupported,
                                                            u"The segment matcher control is not available.");
  segMatcher_ = setup_.createSegmentMatcher();
  designed_ = true;
}

void frmPPWindow::designToolbars() {
  // The image lists are filled before any toolbar uses them, since the buttons refer to their
  // images by key.
  imgLXIcons_ = &add<ui::ImageList>("imgLXIcons");
  for (const LxButton& b : kLxButtons) imgLXIcons_->add(b.image, imagePath(setup_.imageFolder, "imgLXIcons", b.image));
  imgPPIcons_ = &add<ui::ImageList>("ImgPPIcons");
  for (const char16_t* icon : kPPIconNames) {
    for (const char16_t* language : kLanguageNumbers) {
      const BStr key = BStr(icon) + language;
      imgPPIcons_->add(key, imagePath(setup_.imageFolder, "ImgPPIcons", key));
    }
  }

  toolsLX_ = &add<ui::Toolbar>("ToolsLX", {0, 0, 6945, 390});
  toolsLX_->setImageList(imgLXIcons_);
  toolsLX_->ButtonClick = [this](ui::ToolbarButton& button) { onToolsLXClick(button); };
  for (const LxButton& b : kLxButtons) {
    if (b.separatorBefore) (void)toolsLX_->addButton(u"", ui::ButtonStyle::tbrSeparator);
    toolsLX_->addButton(b.key).setImage(b.image);
  }

  toolsPP_ = &add<ui::Toolbar>("ToolsPP", {0, 480, 9450, 390});
  toolsPP_->setImageList(imgPPIcons_);
  ui::ToolbarButton& fontSpace = toolsPP_->addButton(u"", ui::ButtonStyle::tbrPlaceholder);
  // Wide enough for the two boxes it hosts: the font box runs from 60 to 2235 and the size box
  // from 2280 to 3255. Widening either box means widening this too.
  fontSpace.setPlaceholderWidth(3300);
  (void)toolsPP_->addButton(u"", ui::ButtonStyle::tbrSeparator);
  for (const char16_t* key : {u"Bold", u"Italic", u"Underline", u"Shadow", u"Emboss", u"SubSuper"})
    toolsPP_->addButton(key).setImage(BStr(key) + u"1033");
  (void)toolsPP_->addButton(u"", ui::ButtonStyle::tbrSeparator);
  toolsPP_->addButton(u"Colour").setImage(u"TextColour1033");
  toolsPP_->addButton(u"Painter").setImage(u"FormatPainter1033");
  (void)toolsPP_->addButton(u"", ui::ButtonStyle::tbrSeparator);
  ui::ToolbarButton& zoomSpace = toolsPP_->addButton(u"", ui::ButtonStyle::tbrPlaceholder);
  zoomSpace.setPlaceholderWidth(1000);
  (void)toolsPP_->addButton(u"", ui::ButtonStyle::tbrSeparator);
  toolsPP_->addButton(u"ShowAll").setImage(u"ShowAll1033");
  toolsPP_->addButton(u"Help").setImage(u"Help1033");
  toolsPP_->ButtonClick = [this](ui::ToolbarButton& button) { onToolsPPClick(button); };

  cmboFont_ = &add<ui::ComboBox>("cmboFont", {60, 15, 2175, 315});
  cmboFont_->setSorted(true);
  cmboFont_->setText(u"Arial");
  fontSpace.host(*cmboFont_);
  cmboSize_ = &add<ui::ComboBox>("cmboSize", {2280, 15, 975, 315});
  for (const char16_t* size : kSizes) cmboSize_->addItem(size);
  cmboSize_->setText(u"12");
  fontSpace.host(*cmboSize_);
  cmboZoom_ = &add<ui::ComboBox>("cmboZoom", {6510, 15, 855, 315});
  for (const char16_t* zoom : kZooms) cmboZoom_->addItem(zoom);
  zoomSpace.host(*cmboZoom_);

  // Keeps the text the box had when the focus arrived. From then on a list choice or Return goes
  // to onFontChosen, and leaving the box goes to onFontLeft. The size and zoom boxes are wired the
  // same way.
  cmboFont_->GotFocus = [this] { fontEntry_ = cmboFont_->text(); };
  cmboFont_->Click = [this] { onFontChosen(); };
  cmboFont_->KeyPress = [this](std::int16_t& c) {
    if (c == ui::key::Return) onFontChosen();
  };
  cmboFont_->LostFocus = [this] { onFontLeft(); };
  cmboSize_->GotFocus = [this] {
    sizeEntry_ = automation::formatDouble(automation::leadingDecimal(cmboSize_->text()));
  };
  cmboSize_->Click = [this] { onSizeChosen(); };
  cmboSize_->KeyPress = [this](std::int16_t& c) {
    if (c == ui::key::Return) onSizeChosen();
  };
  cmboSize_->LostFocus = [this] { onSizeLeft(); };
  cmboZoom_->GotFocus = [this] {
    // Only the leading number is kept, written back as text, so "150%" is remembered as "150" and
    // must not be compared with the box's raw text.
    zoomEntry_ = automation::formatDouble(automation::leadingDecimal(cmboZoom_->text()));
  };
  cmboZoom_->Click = [this] { onZoomChosen(); };
  cmboZoom_->KeyPress = [this](std::int16_t& c) {
    if (c == ui::key::Return) onZoomChosen();
  };
  cmboZoom_->LostFocus = [this] { onZoomLeft(); };

  colBlock_ = &add<ui::Shape>("ColBlock");
  colBlock_->setContainer(toolsPP_);
  colBlock_->setFill(true, 0);
  colBlock_->setBorderColor(0);
}

void frmPPWindow::designBoxes() {
  const platform::Services& services = component_.services();
  // The window shares ownership of the box with its slot. The clipboard, code page and font
  // services are dereferenced here, so all three must be set before the window loads.
  source_ = std::make_shared<richtext::ctrlRTFBox>(*services.clipboard, *services.codePages, *services.fonts);
  target_ = std::make_shared<richtext::ctrlRTFBox>(*services.clipboard, *services.codePages, *services.fonts);
  source_->setReadOnly(true);
  sourceSlot_ = &add<ui::HostSlot>("SourceText");
  sourceSlot_->host(source_);
  targetSlot_ = &add<ui::HostSlot>("TargetText");
  targetSlot_->host(target_);
  // The focus events come from the slot, while selection and format changes come from the box
  // inside it. The handlers hold the box as a plain pointer, so they do not keep it alive after an
  // unload.
  for (auto [slot, box] : {std::pair{sourceSlot_, source_.get()}, std::pair{targetSlot_, target_.get()}}) {
    slot->GotFocus = [this, box = box] { onBoxFocus(*box, true); };
    slot->LostFocus = [this, box = box] { onBoxFocus(*box, false); };
    box->events().SelectionChanged = [this] { UpdateUIFromBox(); };
    box->events().FormatChanged = [this] { UpdateUIFromBox(); };
  }
  target_->events().KeyDown = [this](std::int16_t& keyCode, std::int16_t shift) { onTargetKeyDown(keyCode, shift); };
  // Painting a format ends the painting mode: the button comes up and the flag is cleared
  // together. The two must stay in step, or the toolbar would show a mode that is no longer on.
  target_->events().FormatPainted = [this] {
    toolsPP_->button(u"Painter").setValue(ui::tbrUnpressed);
    FormatPainting = false;
  };
}

void frmPPWindow::designPalette() {
  picColours_ = &add<ui::PictureBox>("PicColours");
  picColours_->setVisible(false);
  picColours_->MouseDown = [this](std::int16_t, std::int16_t, float x, float y) { onPaletteMouseDown(x, y); };
  // The patches form a control array: they share one name, and the index tells them apart. The
  // same index finds the patch in patches_, so both must keep this order.
  for (std::size_t i = 0; i < patches_.size(); ++i) {
    ui::Shape& patch = add<ui::Shape>("ColourPatch", {0, 0, 180, 180}, static_cast<std::int16_t>(i));
    patch.setContainer(picColours_);
    patch.setFill(true, 0);
    patches_[i] = &patch;
  }
  for (std::size_t i = 0; i < borders_.size(); ++i) {
    borders_[i] = &add<ui::Line>("Border", {}, static_cast<std::int16_t>(i));
    borders_[i]->setContainer(picColours_);
  }
  for (std::size_t i = 0; i < divlines_.size(); ++i) {
    divlines_[i] = &add<ui::Line>("Divline", {}, static_cast<std::int16_t>(i));
    divlines_[i]->setContainer(picColours_);
  }
  divlines_[0]->setBorderColor(system_colour::ButtonShadow);
  divlines_[1]->setBorderColor(system_colour::WindowBackground);
}

void frmPPWindow::designBottom() {
  bottomHolder_ = &add<ui::PictureBox>("BottomHolder", {0, 0, 0, 270});
  const auto inBottom = [this](ui::Control& c) -> ui::Control& {
    c.setContainer(bottomHolder_);
    return c;
  };
  const char16_t* captions[] = {u"<", u">", u"100%"};
  // Listed by button index, not from left to right. Button 2, the score, runs from 770 to 1385 and
  // so sits between "<", which ends at 785, and ">", which starts at 1370.
  const ui::Rect places[] = {{50, 0, 735, 255}, {1370, 0, 735, 255}, {770, 0, 615, 255}};
  for (std::size_t i = 0; i < navigate_.size(); ++i) {
    navigate_[i] = &add<ui::CommandButton>("Navigate", places[i], static_cast<std::int16_t>(i));
    inBottom(*navigate_[i]);
    navigate_[i]->setCaption(captions[i]);
  }
  navigate_[0]->Click = [this] { run(setup_.commands.NavigateLeft, u"NavigateLeft"); };
  navigate_[1]->Click = [this] { run(setup_.commands.NavigateRight, u"NavigateRight"); };
  // Navigate(2) shows the score; a click on it does nothing.

  lblDisplayText_ = &add<ui::Label>("lblDisplayText", {2160, 45, 2055, 255});
  inBottom(*lblDisplayText_);
  lblDisplayText_->setCaption(u"Display Colour :");
  for (std::size_t i = 0; i < backCol_.size(); ++i) {
    // The buttons stand 360 apart, so the four start at 4320, 4680, 5040 and 5400, clear of the
    // label, which ends at 4215.
    const float left = 4320 + 360 * static_cast<float>(i);
    backCol_[i] = &add<ui::CommandButton>("butBackCol", {left, 45, 195, 195}, static_cast<std::int16_t>(i));
    inBottom(*backCol_[i]);
    backCol_[i]->setGraphical(true);
    backCol_[i]->setBackColor(static_cast<std::uint32_t>(kBackColours[i]));
    backCol_[i]->Click = [this, k = static_cast<int>(i)] { butBackColClick(k); };
  }
  // Starts around button 0: it begins 30 to the left of and above the button and is 60 larger each
  // way (255 against 195), leaving an even margin of 30.
  highlighter_ = &add<ui::Shape>("shpHighlighter", {4290, 15, 255, 255});
  inBottom(*highlighter_);
  highlighter_->setBorderColor(0xFF0000);
  lblSlideInfo_ = &add<ui::Label>("lblSlideInfo", {6240, 0, 2295, 255});
  inBottom(*lblSlideInfo_);
  lblSlideInfo_->setCaption(u"Slide : ");
}

// ---- Loading and unloading ---------------------------------------------------------------

void frmPPWindow::onLoad() {
  // The same window object can be loaded again after an unload, so state left from the last load
  // is cleared first. The control pointers in this list in particular belong to one load only.
  focusControls_.clear();
  boxHasFocus_ = false;
  FormatPainting = false;
  clickDepth_ = 0;
  backChosen_ = {};
  shiftDown_ = altDown_ = ctrlDown_ = false;
  swallowedKey_ = 0;
  pendingSetClose_ = 0;
  pendingKey_ = 0;
  keyPassedOn_ = false;
  UpdateDisplayText();

  // Nothing from here to the memory assignment is guarded: if the application cannot be reached or
  // the matcher refuses a call, the error leaves onLoad.
  lexaroApp_ = component_.runtime().getObject(tmlink::LXApplication::kProgId);
  setMatcherObject(segMatcher_, kMatcherApplication, lexaroApp_);
  (void)automation::invoke(segMatcher_, kMatcherRegister, InvokeKind::Method, {Variant(tmlink::ClientNumber)});
  component_.Pause(1);
  lexaroMemory_ = automation::cObj(automation::get(lexaroApp_, u"TranslationMemory"));
  setMatcherObject(segMatcher_, kMatcherMemory, lexaroMemory_);

  const ui::Screen& screen = desktop().screen();
  // The palette is 158 by 55 pixels, converted to twips for the current screen: at 15 twips per
  // pixel that is 2370 by 825. It must have its size before layoutPalette arranges what is inside.
  picColours_->move({picColours_->left(), picColours_->top(), 158.0f * static_cast<float>(screen.twipsPerPixelX()),
                     55.0f * static_cast<float>(screen.twipsPerPixelY())});
  layoutPalette();

  activeBox_ = target_.get();
  HidePalettes(u"All", u"");

  core::ComponentSettings& settings = component_.settings();
  using namespace core::setting;
  // Zero stands for "nothing stored", so a window saved exactly at 0 is treated the same way. A
  // zero Left or Top leaves the position alone, while a zero Width or Height falls back to 7500 or
  // 5000.
  const std::int32_t left = settings.readLong(EditorApp, Environment, u"Left", u"0");
  const std::int32_t top = settings.readLong(EditorApp, Environment, u"Top", u"0");
  const std::int32_t width = settings.readLong(EditorApp, Environment, u"Width", u"0");
  const std::int32_t height = settings.readLong(EditorApp, Environment, u"Height", u"0");
  if (left != 0) setLeft(static_cast<float>(left));
  if (top != 0) setTop(static_cast<float>(top));
  setWidth(width != 0 ? static_cast<float>(width) : 7500.0f);
  setHeight(height != 0 ? static_cast<float>(height) : 5000.0f);

  FillFontList();
  target_->CurrentFormat().FontColour().setRGB(0);
  colBlock_->setFill(true, 0);

  // From here on a failing step is skipped.
  BStr guiFont;
  (void)core::ignoreErrors([&] {
    guiFont = component_.services().fonts->defaultGuiFontName();
    setFontName(guiFont);
  });
  // The two settings are guarded separately, so a control that refuses one still gets the other,
  // and the remaining controls are still reached.
  for (ui::Control* c : controls()) {
    (void)core::ignoreErrors([&] { c->setTabStop(false); });
    (void)core::ignoreErrors([&] { c->setFontName(guiFont); });
  }
  // These twelve are the controls whose tab stops come and go with the focus. The loop above has
  // just turned them off, and they come on when a text box loses the focus.
  for (ui::Control* c : std::initializer_list<ui::Control*>{cmboFont_, cmboSize_, cmboZoom_, sourceSlot_, targetSlot_,
                                                            navigate_[0], navigate_[1], navigate_[2], backCol_[0],
                                                            backCol_[1], backCol_[2], backCol_[3]})
    focusControls_.push_back(c);
}

void frmPPWindow::onQueryUnload(std::int16_t& cancel, std::int16_t unloadMode) {
  // An unload asked for by the program's own code goes ahead without a question. Every other way
  // of closing is checked for text in the target.
  if (unloadMode == static_cast<std::int16_t>(ui::UnloadMode::vbFormCode)) return;
  // Whether the target is empty is found by selecting everything and reading the selection, so the
  // user's own selection is noted first for keepOpen to put back.
  const richtext::SelectionObject selection = target_->Selection();
  const std::int32_t selStart = selection.SelStart();
  const std::int32_t selEnd = selection.SelEnd();
  selection.SelectAll();
  if (selection.SelText().empty()) return;

  const auto keepOpen = [&] {
    selection.setSelStart(selStart);
    selection.setSelEnd(selEnd);
    target_->Refresh();
    targetSlot_->setFocus();
    cancel = 1;
  };
  const ui::MsgBoxResult answer = component_.messageBoxes().show(
      component_.Messages(82), {ui::MsgBoxButtons::vbYesNoCancel, ui::MsgBoxIcon::vbExclamation},
      component_.Messages(83));
  // Cancel keeps the window open and Yes runs the save first. No matches neither branch: cancel
  // stays as it came in and the text is given up.
  if (answer == ui::MsgBoxResult::vbCancel) {
    keepOpen();
  } else if (answer == ui::MsgBoxResult::vbYes) {
    // A save that fails must not close the window over the unsaved translation; the failure
    // goes on to whoever asked for the close (the desktop shows the user's close failing).
    try {
      run(setup_.commands.SetCloseSegment, u"SetCloseSegment");
    } catch (const automation::Error&) {
      keepOpen();
      throw;
    }
  }
}

void frmPPWindow::onUnload() {
  (void)core::ignoreErrors([&] {
    // The box pointer and the application references are cleared first, since activeBox_ would
    // otherwise point at a box released below. Each later step has its own guard, so a matcher
    // that fails does not keep the placement from being saved.
    focusControls_.clear();
    activeBox_ = nullptr;
    lexaroApp_.reset();
    lexaroMemory_.reset();
  });
  (void)core::ignoreErrors([&] { setMatcherObject(segMatcher_, kMatcherApplication, nullptr); });
  (void)core::ignoreErrors([&] { setMatcherObject(segMatcher_, kMatcherMemory, nullptr); });

  core::ComponentSettings& settings = component_.settings();
  using namespace core::setting;
  const ui::Rect outer = bounds();
  const std::pair<const char16_t*, float> placement[] = {
      {u"Left", outer.left}, {u"Top", outer.top}, {u"Width", outer.width}, {u"Height", outer.height}};
  // Each value is written under its own guard, so one failed write does not lose the other three.
  // onLoad reads them back under the same names.
  for (const auto& entry : placement)
    (void)core::ignoreErrors(
        [&] { settings.write(EditorApp, Environment, entry.first, automation::formatSingle(entry.second)); });

  source_.reset();
  target_.reset();
  // Released only after its two object properties were set to null. A myFindSegment call still
  // running holds its own reference, so the control lives until that call returns.
  segMatcher_.reset();
}

// ---- Activation, focus and keys ----------------------------------------------------------

void frmPPWindow::onActivate() {
  // The focus moves first, so that the target is the active box again by the time the toolbars are
  // brought up to date at the end.
  targetSlot_->setFocus();
  butBackColClick(0);
  UpdateBackCol();
  UpdateUIFromBox();
}

void frmPPWindow::restoreTabStops(bool on) {
  // Does nothing while the list is empty, which covers focus changes during loading and after
  // unloading.
  for (ui::Control* c : focusControls_) c->setTabStop(on);
}

void frmPPWindow::onBoxFocus(richtext::ctrlRTFBox& box, bool got) {
  // Losing the focus leaves activeBox_ as it is, so a toolbar or font box that takes the focus
  // still acts on the box the user came from.
  if (!got) {
    restoreTabStops(true);
    boxHasFocus_ = false;
    return;
  }
  // With these tab stops off, Tab does not carry the user from the text to one of the listed
  // controls.
  restoreTabStops(false);
  boxHasFocus_ = true;
  HidePalettes(u"All", u"");
  activeBox_ = &box;
  UpdateUIFromBox();
}

void frmPPWindow::run(const std::function<void()>& command, const char16_t* what) {
  // Calling an empty std::function would throw std::bad_function_call, which handlers of
  // automation::Error do not catch. This raises an automation error that names the command
  // instead, such as "Search is not available in this build."
  if (!command)
    throw automation::Error(automation::errc::ActionNotSupported,
                            BStr(what) + u" is not available in this build.", u"frmPPWindow");
  // A copy: the command may replace the window's commands while it runs.
  const std::function<void()> keep = command;
  keep();
}

}  // namespace zeltapj::editor
