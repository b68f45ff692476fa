// frmPPWindow::UpdateDisplayText: the title, the label, every tooltip from the message
// catalogue, and the style icons in the language's variant.
#include "editor/frmPPWindow.h"

namespace zeltapj::editor {

namespace {

struct Tip {
  const char16_t* key;
  int message;
};

constexpr Tip kLxTips[] = {
    {u"Open", 45},         {u"OpenGet", 46},      {u"Get", 47},           {u"View", 48},
    {u"RestoreSource", 49}, {u"CopySource", 50},  {u"SetCloseOpenGet", 51}, {u"Fuzzy", 52},
    {u"SetClose", 53},     {u"Close", 54},        {u"Concordance", 55},   {u"PrevPlace", 56},
    {u"CurrentPlace", 57}, {u"NextPlace", 58},    {u"PrevTerm", 59},      {u"CurrentTerm", 60},
    {u"NextTerm", 61},
};

constexpr Tip kPPTips[] = {
    {u"Bold", 64},     {u"Italic", 65}, {u"Underline", 66}, {u"Shadow", 67},  {u"Emboss", 68},
    {u"SubSuper", 69}, {u"Colour", 70}, {u"Painter", 71},   {u"ShowAll", 73}, {u"Help", 74},
};

// The image variant of the style icons: French and German have their own letters; every
// other language, Japanese included, shows the English icons.
const char16_t* imageLanguage(std::int32_t language) {
  switch (language) {
    case 1: return u"1036";
    case 2: return u"1031";
    default: return u"1033";
  }
}

}  // namespace

void frmPPWindow::UpdateDisplayText() {
  setCaption(component_.Messages(27));
  lblDisplayText_->setCaption(component_.Messages(1));
  for (const Tip& tip : kLxTips) toolsLX_->button(tip.key).setToolTipText(component_.Messages(tip.message));
  for (const Tip& tip : kPPTips) toolsPP_->button(tip.key).setToolTipText(component_.Messages(tip.message));

  const automation::BStr language = imageLanguage(component_.settings().GetLanguage());
  for (const char16_t* key : {u"Bold", u"Italic", u"Underline", u"Shadow", u"Emboss", u"SubSuper"})
    toolsPP_->button(key).setImage(automation::BStr(key) + language);
  toolsPP_->button(u"Colour").setImage(u"TextColour" + language);

  cmboFont_->setToolTipText(component_.Messages(62));
  cmboSize_->setToolTipText(component_.Messages(63));
  cmboZoom_->setToolTipText(component_.Messages(72));
}

}  // namespace zeltapj::editor
