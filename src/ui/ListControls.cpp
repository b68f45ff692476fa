// The list behaviour of drop-down lists and list boxes: the current line, checks, typing.
#include "automation/Error.h"
#include "ui/ComboBox.h"
#include "ui/ListBox.h"
#include "ui/ListControl.h"

namespace zeltapj::ui {

// Keeps the current line right while lines come and go, and raises the events that follow from a
// choice or an edit. An insertion at or before the current line moves listIndex_ up, so 2 becomes
// 3 when a line goes in at 2. Combo box edits, from code or keys, meet in textEdited, and list box
// checks in setSelected. State is updated before an event is raised, so a handler sees the new
// values.
void ListControl::addItem(automation::BStrView item, std::int32_t index) {
  const std::int32_t at = items_.add(item, index);
  if (listIndex_ >= at) ++listIndex_;
  changed();
}

void ListControl::removeItem(std::int32_t index) {
  // Throws on a bad index before listIndex_ is touched.
  items_.remove(index);
  if (listIndex_ == index) {
    listIndex_ = -1;
  } else if (listIndex_ > index) {
    --listIndex_;
  }
  changed();
}

void ListControl::clear() {
  items_.clear();
  listIndex_ = -1;
  linesCleared();
  changed();
}

void ListControl::setList(std::int32_t index, automation::BStrView text) {
  items_.at(index).text = automation::BStr(text);
  changed();
}

void ListControl::checkListIndex(std::int32_t index) const {
  if (index < -1 || index >= items_.count()) throw automation::Error(380, u"Invalid property value");
}

void ComboBox::setText(automation::BStrView text) {
  if (text == edit_.text()) return;
  edit_.setText(text);
  textEdited();
}

// A current line whose text no longer matches exactly is dropped; typing text equal to some line
// does not select that line.
void ComboBox::textEdited() {
  if (listIndex_ >= 0 && items_.at(listIndex_).text != edit_.text()) listIndex_ = -1;
  changed();
  raise(Change);
}

void ComboBox::setListIndex(std::int32_t index) {
  checkListIndex(index);
  listIndex_ = index;
  // Sets the edit text directly instead of through setText, so choosing a line raises Click but no
  // Change. With -1 the text stays.
  if (index >= 0) edit_.setText(items_.at(index).text);
  changed();
  if (index >= 0) raise(Click);
}

void ComboBox::keyDownAction(std::int16_t keyCode, std::int16_t /*shift*/) {
  if (style_ == ComboStyle::DropdownCombo && edit_.key(keyCode)) textEdited();
}

void ComboBox::keyPressAction(std::int16_t keyAscii) {
  if (style_ == ComboStyle::DropdownCombo && edit_.type(static_cast<char16_t>(keyAscii), 0)) textEdited();
}

void ListBox::setListIndex(std::int32_t index) {
  checkListIndex(index);
  if (index == listIndex_) return;
  listIndex_ = index;
  changed();
  raise(Click);
}

bool ListBox::selected(std::int32_t index) const {
  const ItemList::Item& item = items_.at(index);
  return style_ == ListStyle::Checkbox ? item.checked : index == listIndex_;
}

void ListBox::setSelected(std::int32_t index, bool on) {
  ItemList::Item& item = items_.at(index);
  if (style_ == ListStyle::Standard) {
    if (on) {
      setListIndex(index);
    } else if (listIndex_ == index) {
      // Deselecting the current line raises Click too; for another line nothing happens.
      setListIndex(-1);
    }
    return;
  }
  if (item.checked == on) return;
  item.checked = on;
  // Assigned directly because setListIndex would raise a Click of its own, ahead of ItemCheck and
  // in addition to the one below.
  listIndex_ = index;
  changed();
  if (ItemCheck) ItemCheck(static_cast<std::int16_t>(index));
  raise(Click);
}

void ListBox::userToggleCheck(std::int32_t index) {
  if (style_ != ListStyle::Checkbox) throw automation::Error(automation::errc::InvalidProcedureCall);
  setSelected(index, !items_.at(index).checked);
}

}  // namespace zeltapj::ui
