// The command-bar tree: PowerPoint's built-in bars, adding and removing bars and controls, and
// what PowerPoint's end takes away.
#include "powerpoint/CommandBarTree.h"

#include "automation/BStr.h"

#include <algorithm>
#include <utility>

namespace zeltapj::peers::powerpoint {

using automation::BStr;
using automation::BStrView;

namespace {

// Builds and edits the tree of bars, popups and buttons behind the command-bar automation objects.
// The constructor fills in the built-in bars through addBar and addControl, then sets flags and
// captions on the nodes they return. Owners hold their controls by shared pointer and controls
// point back weakly, which is how listOf finds the list a control stands in. Removal both unlinks
// a node and marks it and everything beneath it as deleted, because automation objects may still
// hold the node and rely on that mark to refuse calls.
struct BuiltInControl {
  BStrView caption;
  std::int32_t id;
};

// Sets the flag through the whole subtree but leaves the nested lists linked, so a deleted popup
// still holds its deleted items.
void markDeleted(ControlNode& control) {
  control.deleted = true;
  for (const std::shared_ptr<ControlNode>& item : control.controls) markDeleted(*item);
}

void dropTemporaryControls(std::vector<std::shared_ptr<ControlNode>>& list) {
  // Marking comes before the erase, since afterwards the list no longer leads to these controls.
  for (const std::shared_ptr<ControlNode>& control : list)
    if (control->temporary) markDeleted(*control);
  std::erase_if(list, [](const std::shared_ptr<ControlNode>& control) { return control->temporary; });
  // Goes down into the controls that stay, so a temporary button inside a lasting menu is dropped
  // too.
  for (const std::shared_ptr<ControlNode>& control : list) dropTemporaryControls(control->controls);
}

}  // namespace

CommandBarTree::CommandBarTree() {
  // Added first, so the menu bar has index 1. It is not temporary, which lets it outlast
  // dropTemporary.
  const std::shared_ptr<CommandBarNode> menu = addBar(u"Menu Bar", kBarTop, true, false);
  menu->builtIn = true;
  menu->visible = true;
  // Each built-in menu with a few of its commands.
  const std::vector<std::pair<BuiltInControl, std::vector<BuiltInControl>>> menus{
      {{u"&File", 30002}, {{u"&New...", 18}, {u"&Open...", 23}, {u"&Save", 3}, {u"E&xit", 752}}},
      {{u"&Edit", 30003}, {{u"Cu&t", 21}, {u"&Copy", 19}, {u"&Paste", 22}}},
      {{u"&View", 30004}, {{u"&Normal", 724}, {u"Sli&de Sorter", 725}}},
      {{u"&Insert", 30005}, {{u"&New Slide...", 733}}},
      {{u"F&ormat", 30006}, {{u"&Font...", 253}}},
      {{u"&Tools", 30007}, {{u"Add-&Ins...", 943}, {u"&Macro", 30017}}},
      {{u"Sli&de Show", 30008}, {{u"&View Show", 740}}},
      {{u"&Window", 30009}, {{u"&New Window", 303}}},
      {{u"&Help", 30010}, {{u"&About Microsoft PowerPoint", 927}}},
  };
  // Position 0 appends, so the order in the table is the order on the bar: File is control 1 and
  // Edit is control 2.
  for (const auto& [popupControl, items] : menus) {
    const std::shared_ptr<ControlNode> popup = addControl(menu, nullptr, 0, kControlPopup, popupControl.id, false);
    popup->builtIn = true;
    popup->caption = BStr(popupControl.caption);
    for (const BuiltInControl& item : items) {
      // The popup is the owner here and the bar stays null, so listOf leads from the button to the
      // popup's items.
      const std::shared_ptr<ControlNode> button = addControl(nullptr, popup, 0, kControlButton, item.id, false);
      button->builtIn = true;
      button->caption = BStr(item.caption);
    }
  }
  // An id names a command, not one control: Save has id 3 both here and in the File menu, as two
  // separate nodes. Code must not treat an id as unique.
  const std::vector<std::pair<BStrView, std::vector<BuiltInControl>>> toolbars{
      {u"Standard", {{u"&New", 2520}, {u"&Open", 23}, {u"&Save", 3}, {u"&Print", 2521}, {u"Cu&t", 21},
                     {u"&Copy", 19}, {u"&Paste", 22}, {u"&Undo", 128}}},
      {u"Formatting", {{u"&Bold", 113}, {u"&Italic", 114}, {u"&Underline", 115}}},
      {u"Drawing", {{u"&Rectangle", 1111}, {u"&Oval", 1112}}},
  };
  for (const auto& [name, buttons] : toolbars) {
    const std::shared_ptr<CommandBarNode> toolbar = addBar(name, name == u"Drawing" ? kBarBottom : kBarTop, false, false);
    toolbar->builtIn = true;
    toolbar->visible = true;
    for (const BuiltInControl& item : buttons) {
      const std::shared_ptr<ControlNode> button = addControl(toolbar, nullptr, 0, kControlButton, item.id, false);
      button->builtIn = true;
      button->caption = BStr(item.caption);
      // Set for toolbar buttons only; the menu items above keep the node's default style.
      button->style = kButtonIcon;
    }
  }
}

// Ignores case, so "menu bar" finds "Menu Bar", and yields null when no bar has the name.
std::shared_ptr<CommandBarNode> CommandBarTree::bar(BStrView name) const {
  const auto it = std::find_if(bars_.begin(), bars_.end(), [&](const std::shared_ptr<CommandBarNode>& bar) {
    return automation::equalsIgnoringCase(bar->name, name);
  });
  return it == bars_.end() ? nullptr : *it;
}

// Appends without looking for a bar of the same name. The caller has to check with bar() first,
// since that lookup returns only the first match.
std::shared_ptr<CommandBarNode> CommandBarTree::addBar(BStrView name, std::int32_t position, bool menuBar,
                                                       bool temporary) {
  auto bar = std::make_shared<CommandBarNode>();
  bar->name = BStr(name);
  bar->position = position;
  bar->menuBar = menuBar;
  bar->temporary = temporary;
  bars_.push_back(bar);
  return bar;
}

// The argument should be the caller's own pointer and not a reference into bars_, because the
// erase shifts the elements while comparing them with it.
void CommandBarTree::removeBar(const std::shared_ptr<CommandBarNode>& bar) {
  bar->deleted = true;
  for (const std::shared_ptr<ControlNode>& control : bar->controls) markDeleted(*control);
  std::erase(bars_, bar);
}

// The new control goes into the popup when both owners are given, and one of them must be set.
// Flags other than temporary, and the caption, are left for the caller to fill in.
std::shared_ptr<ControlNode> CommandBarTree::addControl(const std::shared_ptr<CommandBarNode>& bar,
                                                        const std::shared_ptr<ControlNode>& popup,
                                                        std::size_t before, std::int32_t type, std::int32_t id,
                                                        bool temporary) {
  auto control = std::make_shared<ControlNode>();
  control->type = type;
  control->id = id;
  control->temporary = temporary;
  control->bar = bar;
  control->popup = popup;
  std::vector<std::shared_ptr<ControlNode>>& list = popup ? popup->controls : bar->controls;
  // Turns a position counted from 1 into an offset. With three controls, 2 gives offset 1, while 0
  // and anything above 3 give 3, the end.
  const std::size_t at = before == 0 || before > list.size() ? list.size() : before - 1;
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), control);
  return control;
}

void CommandBarTree::removeControl(const std::shared_ptr<ControlNode>& control) {
  // A control whose owner is gone has no list to leave, but is still marked below. That mark comes
  // after the erase, so the argument must not be a reference into the list.
  if (std::vector<std::shared_ptr<ControlNode>>* list = listOf(*control)) std::erase(*list, control);
  markDeleted(*control);
}

// Asks the popup first, then the bar, and yields null when neither is alive. The lock ends on
// return, so the pointer is good only while something else keeps the owner.
std::vector<std::shared_ptr<ControlNode>>* CommandBarTree::listOf(const ControlNode& control) {
  if (const std::shared_ptr<ControlNode> popup = control.popup.lock()) return &popup->controls;
  if (const std::shared_ptr<CommandBarNode> bar = control.bar.lock()) return &bar->controls;
  return nullptr;
}

void CommandBarTree::dropTemporary() {
  for (const std::shared_ptr<CommandBarNode>& bar : bars_)
    if (bar->temporary) {
      // Everything on a temporary bar goes with it, including controls that were not added as
      // temporary themselves.
      bar->deleted = true;
      for (const std::shared_ptr<ControlNode>& control : bar->controls) markDeleted(*control);
    }
  std::erase_if(bars_, [](const std::shared_ptr<CommandBarNode>& bar) { return bar->temporary; });
  // The bars that stay, built-in ones included, lose the temporary controls that were added to
  // them, at any depth.
  for (const std::shared_ptr<CommandBarNode>& bar : bars_) dropTemporaryControls(bar->controls);
}

}  // namespace zeltapj::peers::powerpoint
