// SessionTexts: the presentation and the memory the end-to-end editor session works on, shared
// by the stand-in host that builds them and the client that checks what the translator made.
#pragma once

namespace zeltapj::wine_tests::session {

// Three slides; slide 1 has a title and a body of two sentences, slides 2 and 3 a title each.
// The titles are red and the body blue, so that the editor's palette has those colours.
inline constexpr const wchar_t* kTitle1 = L"Paper jam in tray 2.";
inline constexpr const wchar_t* kBody1 = L"Close the front cover. Press the green button.";
inline constexpr const wchar_t* kTitle2 = L"Remove the toner cartridge.";
inline constexpr const wchar_t* kTitle3 = L"Replace the drum unit.";
inline constexpr int kTitleColour = 0x0000C0;  // 0x00BBGGRR
inline constexpr int kBodyColour = 0x800000;

// The memory: an exact match for each body sentence and slide 2, a fuzzy one for slide 3, none
// for slide 1's title.
struct Unit {
  const wchar_t* source;
  const wchar_t* target;
};
inline constexpr Unit kUnits[] = {
    {L"Close the front cover.", L"Fermez le capot avant."},
    {L"Press the green button.", L"Appuyez sur le bouton vert."},
    {L"Remove the toner cartridge.", L"Retirez la cartouche de toner."},
    {L"Replace the drum units.", L"Remplacez les tambours."},
};

}  // namespace zeltapj::wine_tests::session
