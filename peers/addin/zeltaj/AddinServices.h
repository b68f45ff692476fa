// AddinServices: what the add-in ZeltaJ is given by the PowerPoint it runs in — the automation
// runtime that creates the component's objects, the active presentation, the settings store
// the component keeps the translation sequence in, text files, code pages, message boxes,
// help, the component's folder and the language the deck is translated into.
#pragma once

#include "automation/BStr.h"
#include "automation/Runtime.h"
#include "platform/CodePages.h"
#include "platform/FileSystem.h"
#include "platform/HelpService.h"
#include "platform/SettingsStore.h"
#include "platform/TextFiles.h"
#include "powerpoint/presentation/Presentation.h"
#include "ui/MessageBoxService.h"

#include <functional>
#include <memory>
#include <string>

namespace zeltapj::peers::addin::zeltaj {

struct AddinServices {
  // CreateObject and GetObject; must outlive the add-in.
  const automation::Runtime* runtime = nullptr;
  // The presentation of PowerPoint's active window, null when none is open.
  std::function<std::shared_ptr<powerpoint::presentation::Presentation>()> activePresentation;
  std::shared_ptr<platform::SettingsStore> settings;
  std::shared_ptr<platform::TextFiles> textFiles;
  std::shared_ptr<platform::CodePages> codePages;
  std::shared_ptr<ui::MessageBoxService> messageBoxes;
  std::shared_ptr<platform::HelpService> help;
  // The component's folder, where its help files lie, and how paths are joined.
  std::shared_ptr<platform::FileSystem> fileSystem;
  // The language the translations are in (a BCP 47 tag, the memory's target language), empty
  // when unknown: translated runs then keep the language of the text they replace.
  std::function<std::string()> targetLanguage;
};

// The title of the add-in's own message boxes.
inline constexpr automation::BStrView kAddinTitle = u"KORVAL Zelta J";

}  // namespace zeltapj::peers::addin::zeltaj
