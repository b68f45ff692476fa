// AddinMacros: the path of every add-in macro the component runs or puts on a control, so that
// each path is written once.
#pragma once

#include "automation/BStr.h"

namespace zeltapj::host {

struct AddinMacros {
  // The project name the add-in has in PowerPoint's add-in list and in every path.
  static constexpr automation::BStrView project = u"ZeltaJ";

  // The editing workflow, through clsPPTCommunicate.
  static constexpr automation::BStrView interNextSegment = u"ZeltaJ!modInterface.interNextSegment";
  static constexpr automation::BStrView interSaveSegment = u"ZeltaJ!modInterface.interSaveSegment";
  static constexpr automation::BStrView interExpandSegment = u"ZeltaJ!modInterface.interExpandSegment";
  static constexpr automation::BStrView interSaveActivePresentation =
      u"ZeltaJ!modInterface.interSaveActivePresentation";

  // The commands of the menu, the toolbar button and the Application object; none takes
  // arguments and none's result is used.
  static constexpr automation::BStrView PPWinOpen = u"ZeltaJ!modMain.PPWinOpen";
  static constexpr automation::BStrView PPWinOpenGet = u"ZeltaJ!modMain.PPWinOpenGet";
  static constexpr automation::BStrView PPWinOpenLastEdit = u"ZeltaJ!modMain.PPWinOpenLastEdit";
  static constexpr automation::BStrView PPWinShowTSBox = u"ZeltaJ!modMain.PPWinShowTSBox";
  static constexpr automation::BStrView PPWinAnalyse = u"ZeltaJ!modMain.PPWinAnalyse";
  static constexpr automation::BStrView PPWinExtractText = u"ZeltaJ!modMain.PPWinExtractText";
  static constexpr automation::BStrView PPWinExtractTextSilent = u"ZeltaJ!modMain.PPWinExtractTextSilent";
  static constexpr automation::BStrView PPWinCleanUp = u"ZeltaJ!modMain.PPWinCleanUp";
  static constexpr automation::BStrView PPWinCleanupSilent = u"ZeltaJ!modMain.PPWinCleanupSilent";
  static constexpr automation::BStrView PPWinSetLanguageEnglish = u"ZeltaJ!modMain.PPWinSetLanguageEnglish";
  static constexpr automation::BStrView PPWinSetLanguageJapanese = u"ZeltaJ!modMain.PPWinSetLanguageJapanese";
  static constexpr automation::BStrView PPWinShowHelp = u"ZeltaJ!modMain.PPWinShowHelp";
  static constexpr automation::BStrView PPWinShowAboutBox = u"ZeltaJ!modMain.PPWinShowAboutBox";

  // Takes three by-reference arguments: the report file path (String), the clear-report flag
  // and the suppress-messages flag (Booleans).
  static constexpr automation::BStrView PresentationStats = u"ZeltaJ!modPresentationStatsMR.PresentationStats";
};

}  // namespace zeltapj::host
