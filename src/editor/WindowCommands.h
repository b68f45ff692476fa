// WindowCommands: what the editor window runs that other layers build — the TM link's
// retrieval, match navigation, concordance, terms and placeables, the segment workflow, the
// add-in's macros — and the outside pieces it is set up with.
#pragma once

#include "automation/Object.h"
#include "platform/HelpService.h"

#include <functional>
#include <memory>
#include <string>

namespace zeltapj::editor {

// The window's toolbar buttons and keys run these; each is called as it stands, its result
// (where the layer behind it has one) already dropped. One that is not set raises 445 (the
// action is not available) rather than doing nothing, so that a missing piece shows.
struct WindowCommands {
  // The TM link: match display, retrieval, concordance, terms and placeables.
  std::function<void()> NavigateLeft;
  std::function<void()> NavigateRight;
  std::function<void()> UpdateLXRPlaceButtons;
  std::function<void()> GetTranslation;
  std::function<void()> Search;
  std::function<void()> Concordance;
  std::function<void()> GetPrevPlaceable;
  std::function<void()> GetPlaceable;
  std::function<void()> GetNextPlaceable;
  std::function<void()> GetPreviousTerm;
  std::function<void()> GetTerm;
  std::function<void()> GetNextTerm;

  // The segment workflow.
  std::function<void()> OpenNextSegment;
  std::function<void()> OpenGetNextSegment;
  std::function<void()> SetCloseOpenGet;
  std::function<void()> SetCloseSegment;
  std::function<void()> PreviewSegment;
  std::function<void()> RestoreSource;
  std::function<void()> TranslateToFuzzy;
  std::function<void()> AddNewTranslation;

  // The add-in's macros through the macro bridge.
  std::function<void()> SaveSegment;
  std::function<void()> ExpandSegment;
  std::function<void()> SavePresentation;
};

// Every command of WindowCommands with its name, for those that bind or look at all of them.
struct WindowCommandEntry {
  std::function<void()> WindowCommands::*command;
  const char* name;
};
inline constexpr WindowCommandEntry kWindowCommands[] = {
    {&WindowCommands::NavigateLeft, "NavigateLeft"},
    {&WindowCommands::NavigateRight, "NavigateRight"},
    {&WindowCommands::UpdateLXRPlaceButtons, "UpdateLXRPlaceButtons"},
    {&WindowCommands::GetTranslation, "GetTranslation"},
    {&WindowCommands::Search, "Search"},
    {&WindowCommands::Concordance, "Concordance"},
    {&WindowCommands::GetPrevPlaceable, "GetPrevPlaceable"},
    {&WindowCommands::GetPlaceable, "GetPlaceable"},
    {&WindowCommands::GetNextPlaceable, "GetNextPlaceable"},
    {&WindowCommands::GetPreviousTerm, "GetPreviousTerm"},
    {&WindowCommands::GetTerm, "GetTerm"},
    {&WindowCommands::GetNextTerm, "GetNextTerm"},
    {&WindowCommands::OpenNextSegment, "OpenNextSegment"},
    {&WindowCommands::OpenGetNextSegment, "OpenGetNextSegment"},
    {&WindowCommands::SetCloseOpenGet, "SetCloseOpenGet"},
    {&WindowCommands::SetCloseSegment, "SetCloseSegment"},
    {&WindowCommands::PreviewSegment, "PreviewSegment"},
    {&WindowCommands::RestoreSource, "RestoreSource"},
    {&WindowCommands::TranslateToFuzzy, "TranslateToFuzzy"},
    {&WindowCommands::AddNewTranslation, "AddNewTranslation"},
    {&WindowCommands::SaveSegment, "SaveSegment"},
    {&WindowCommands::ExpandSegment, "ExpandSegment"},
    {&WindowCommands::SavePresentation, "SavePresentation"},
};

struct WindowSetup {
  // Makes the segment matcher control the window hosts while it is loaded.
  std::function<automation::ObjectPtr()> createSegmentMatcher;
  // The folder holding ImgPPIcons/ and imgLXIcons/, one PNG per image key.
  std::string imageFolder;
  WindowCommands commands;
};

}  // namespace zeltapj::editor
