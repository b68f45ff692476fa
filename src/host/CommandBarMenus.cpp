// Building and removing the toolbar button and the menu, and the button faces.
#include "host/CommandBarMenus.h"

#include "automation/Error.h"
#include "core/Component.h"
#include "host/AddinMacros.h"
#include "host/PowerPointApplication.h"
#include "host/PowerPointCommandBars.h"
#include "host/frmPasteBoard.h"
#include "i18n/MessageTexts.h"
#include "platform/ClipboardSnapshot.h"
#include "typelib/LangIDs.h"

#include <array>
#include <optional>

namespace zeltapj::host {

using automation::BStrView;

namespace {

constexpr BStrView kStandardBar = u"Standard";
constexpr BStrView kMenuCaption = u"Korva&l";  // the same in every language
constexpr int kToolsBarName = 34;             // "Zelta J Tools"
constexpr int kButtonCaption = 35;            // "Zelta J Open/Get"

// A menu item of the Korval menu: its caption's message, whether a separator comes before it,
// its face (none when empty) and its macro.
struct MenuItem {
  int caption;
  bool beginGroup;
  BStrView face;
  BStrView onAction;
};

// The items before the Language submenu, and those after it.
constexpr std::array<MenuItem, 7> kItemsBeforeLanguage{{
    {36, false, u"Open", AddinMacros::PPWinOpen},
    {37, false, u"OpenGet", AddinMacros::PPWinOpenGet},
    {38, false, {}, AddinMacros::PPWinOpenLastEdit},
    {39, true, {}, AddinMacros::PPWinShowTSBox},
    {40, false, {}, AddinMacros::PPWinAnalyse},
    {41, false, {}, AddinMacros::PPWinExtractText},
    {42, false, {}, AddinMacros::PPWinCleanUp},
}};
constexpr std::array<MenuItem, 2> kItemsAfterLanguage{{
    {43, true, u"Help", AddinMacros::PPWinShowHelp},
    {44, false, {}, AddinMacros::PPWinShowAboutBox},
}};
constexpr int kLanguageCaption = 79;
constexpr int kEnglishCaption = 75;
constexpr int kJapaneseCaption = 78;

PowerPointApplication runningPowerPoint(core::Component& component) {
  return PowerPointApplication(component.runtime().getObject(PowerPointApplication::kProgId));
}

std::optional<PowerPointCommandBar> firstBarNamed(const PowerPointCommandBars& bars, BStrView name) {
  const std::int32_t count = bars.Count();
  for (std::int32_t i = 1; i <= count; ++i)
    if (PowerPointCommandBar bar = bars.Item(i); bar.Name() == name) return bar;
  return std::nullopt;
}

// Every control carries a tag, whatever its kind; a foreign button on the menu bar is simply
// not ours, rather than a reason to refuse the whole menu.
std::optional<PowerPointCommandBarControl> firstTagged(const PowerPointCommandBarControls& controls, BStrView tag) {
  const std::int32_t count = controls.Count();
  for (std::int32_t i = 1; i <= count; ++i)
    if (PowerPointCommandBarControl control = controls.Item(i); control.Tag() == tag) return control;
  return std::nullopt;
}

// The bar that holds the button, or is to hold it: "Standard"; when PowerPoint has none, the
// bar of the button an earlier build made, then a bar named as an earlier build names its own
// in either language, so that rebuilding reuses it instead of adding another.
struct ButtonBar {
  std::optional<PowerPointCommandBar> bar;
  std::optional<PowerPointCommandBarControl> button;
  // The bar is one an earlier build added, found by its name.
  bool ownBar = false;
};

ButtonBar findButtonBar(const PowerPointCommandBars& bars) {
  if (std::optional<PowerPointCommandBar> standard = firstBarNamed(bars, kStandardBar))
    return {standard, firstTagged(standard->Controls(), kButtonTag)};
  const std::int32_t count = bars.Count();
  for (std::int32_t i = 1; i <= count; ++i) {
    PowerPointCommandBar bar = bars.Item(i);
    if (std::optional<PowerPointCommandBarControl> button = firstTagged(bar.Controls(), kButtonTag))
      return {bar, button};
  }
  for (const i18n::MessageTable* language : {&i18n::kEnglishMessages, &i18n::kJapaneseMessages})
    if (std::optional<PowerPointCommandBar> own = firstBarNamed(bars, (*language)[kToolsBarName]))
      return {own, std::nullopt, true};
  return {};
}

// Puts the user's clipboard back when the build ends or stops: the faces travel through it.
class ClipboardKeeper {
 public:
  explicit ClipboardKeeper(platform::Clipboard& clipboard)
      : clipboard_(clipboard), kept_(platform::ClipboardSnapshot::take(clipboard)) {}
  ClipboardKeeper(const ClipboardKeeper&) = delete;
  ClipboardKeeper& operator=(const ClipboardKeeper&) = delete;
  ~ClipboardKeeper() {
    try {
      kept_.restore(clipboard_);
    } catch (const automation::Error&) {
      // A clipboard another program holds open cannot take it back; the build's own error,
      // if any, is the one to report.
    }
  }

 private:
  platform::Clipboard& clipboard_;
  platform::ClipboardSnapshot kept_;
};

void pasteFace(core::Component& component, const PowerPointCommandBarButton& button, BStrView face) {
  PutIconOnClipboard(component, face);
  button.PasteFace();
}

void addItem(core::Component& component, const PowerPointCommandBarControls& items, const MenuItem& item) {
  const PowerPointCommandBarButton button = items.AddButton(true);
  button.setStyle(office::msoButtonCaption);
  if (item.beginGroup) button.setBeginGroup(true);
  button.setCaption(component.Messages(item.caption));
  button.setOnAction(item.onAction);
  if (!item.face.empty()) {
    button.setStyle(office::msoButtonIconAndCaption);
    pasteFace(component, button, item.face);
  }
}

void addLanguageItem(core::Component& component, const PowerPointCommandBarControls& items, int caption,
                     BStrView onAction, std::int32_t language) {
  const PowerPointCommandBarButton button = items.AddButton(true);
  button.setCaption(component.Messages(caption));
  button.setOnAction(onAction);
  // The setting is read afresh for each item, as the user may change it at any moment.
  const bool pressed = component.settings().GetLanguage() == language;
  button.setState(pressed ? office::msoButtonDown : office::msoButtonUp);
}

void addMenu(core::Component& component, const PowerPointCommandBar& menuBar) {
  const PowerPointCommandBarPopup menu = menuBar.Controls().AddPopup(true);
  menu.setCaption(kMenuCaption);
  menu.setTag(kMenuTag);
  const PowerPointCommandBarControls items = menu.Controls();
  for (const MenuItem& item : kItemsBeforeLanguage) addItem(component, items, item);
  const PowerPointCommandBarPopup languages = items.AddPopup(true);
  languages.setCaption(component.Messages(kLanguageCaption));
  languages.setBeginGroup(true);
  const PowerPointCommandBarControls languageItems = languages.Controls();
  addLanguageItem(component, languageItems, kEnglishCaption, AddinMacros::PPWinSetLanguageEnglish,
                  typelib::LANG_ENGLISH);
  addLanguageItem(component, languageItems, kJapaneseCaption, AddinMacros::PPWinSetLanguageJapanese,
                  typelib::LANG_JAPANESE);
  for (const MenuItem& item : kItemsAfterLanguage) addItem(component, items, item);
  menu.setVisible(true);
}

}  // namespace

void BuildCommandBars(core::Component& component) {
  const PowerPointApplication app = runningPowerPoint(component);
  // An object that found the add-in loaded already skipped start-up and loaded no texts; its
  // captions would be empty.
  if (component.catalogue().helpFile().empty()) component.catalogue().LoadMessages(component.settings().GetLanguage());
  const ClipboardKeeper keeper(*component.services().clipboard);
  const PowerPointCommandBars bars = app.CommandBars();

  ButtonBar target = findButtonBar(bars);
  if (!target.bar) {
    target.bar = bars.Add(component.Messages(kToolsBarName), office::msoBarFloating, false, true);
    target.bar->setPosition(office::msoBarTop);
    // A new bar starts hidden; the button on it is there to be seen.
    target.bar->setVisible(true);
  } else if (target.ownBar && target.bar->Name() != component.Messages(kToolsBarName)) {
    // Rebuilt in the other language: the bar's name follows, as the captions do.
    target.bar->setName(component.Messages(kToolsBarName));
  }
  if (!target.button) {
    const PowerPointCommandBarButton button = target.bar->Controls().AddButton(true);
    button.setStyle(office::msoButtonIcon);
    button.setTag(kButtonTag);
    button.setBeginGroup(true);
    button.setCaption(component.Messages(kButtonCaption));
    button.setOnAction(AddinMacros::PPWinOpenGet);
    pasteFace(component, button, u"Pennor");
  }

  const PowerPointCommandBar menuBar = bars.Item(1);
  if (const std::optional<PowerPointCommandBarControl> menu = firstTagged(menuBar.Controls(), kMenuTag)) {
    // An existing menu keeps its captions and pressed states.
    menu->setVisible(true);
    return;
  }
  addMenu(component, menuBar);
}

void RemoveCommandBars(core::Component& component) {
  const PowerPointApplication app = runningPowerPoint(component);
  const PowerPointCommandBars bars = app.CommandBars();
  if (const ButtonBar target = findButtonBar(bars); target.button) target.button->Delete();
  const PowerPointCommandBar menuBar = bars.Item(1);
  if (const std::optional<PowerPointCommandBarControl> menu = firstTagged(menuBar.Controls(), kMenuTag))
    menu->Delete();
}

void PutIconOnClipboard(core::Component& component, BStrView name) {
  const frmPasteBoard form;
  platform::Clipboard& clipboard = *component.services().clipboard;
  clipboard.clear();
  const std::string* picture = &form.imgHelp;
  if (automation::equalsIgnoringCase(name, u"PENNOR")) picture = &form.imgPennor;
  else if (automation::equalsIgnoringCase(name, u"OPEN")) picture = &form.imgOpen;
  else if (automation::equalsIgnoringCase(name, u"OPENGET")) picture = &form.imgOpenGet;
  clipboard.setPicture(*picture);
}

}  // namespace zeltapj::host
