// Writing a WA text into a box character by character, and reading one out of a box.
#include "bridge/WATextBox.h"

#include <array>
#include <charconv>
#include <string>

#include "automation/Conversions.h"
#include "automation/Error.h"
#include "bridge/WATextFormat.h"
#include "core/TextUtils.h"

namespace zeltapj::bridge {

using automation::BStr;
using automation::BStrView;

namespace {

// The shortest form that reads back as the same size ("18", "10.5"), with a point whatever the
// user's locale: the writer reads a point, and a comma would cut 10.5 down to 10.
BStr sizeText(float points) {
  std::array<char, 32> buffer{};
  const std::to_chars_result done = std::to_chars(buffer.data(), buffer.data() + buffer.size(), points);
  return BStr(buffer.data(), done.ptr);
}

}  // namespace

void writeWAText(richtext::ctrlRTFBox& box, BStrView waText) {
  box.Clear();
  const WATextFields fields = splitWAText(waText);
  const richtext::FormatObject format = box.CurrentFormat();
  if (fields.font) format.AsianFont().setName(*fields.font);
  if (fields.size) format.setSize(automation::cSng(automation::Variant(readWATextNumber(*fields.size))));
  if (fields.flags) {
    // One after the other: a bad italic flag leaves the bold one set.
    format.setBold(readWATextFlag(*fields.flags, 0));
    format.setItalic(readWATextFlag(*fields.flags, 1));
  }
  std::vector<std::int16_t> charsets;
  if (fields.charsets) charsets = readWATextCharsets(*fields.charsets, fields.text);

  const std::vector<std::size_t> characters = waTextCharacters(fields.text);
  // One value per UTF-16 unit unless the list counts the characters as the box does.
  const bool perCharacter = charsets.size() == characters.size();
  const richtext::SelectionObject selection = box.Selection();
  std::size_t unit = 0;
  std::size_t value = 0;
  for (const std::size_t length : characters) {
    const std::size_t needed = value + (perCharacter ? 1 : length);
    if (needed > charsets.size())
      throw automation::Error(automation::errc::SubscriptOutOfRange,
                              u"The WA text has no character set for character " +
                                  automation::cStr(automation::Variant(static_cast<std::int32_t>(unit + 1))) + u".");
    const std::int16_t charset = charsets[value];
    format.AsianFont().setCharset(charset);
    selection.setAsianText(core::IsAsianCharset(charset));
    selection.setSelText(BStr(fields.text.substr(unit, length)));
    unit += length;
    value = needed;
  }
}

BStr readWAText(const richtext::ctrlRTFBox& box) {
  const richtext::FormatObject format = box.CurrentFormat();
  BStr s = format.AsianFont().Name();
  s += u'#';
  s += sizeText(format.Size());
  s += u'#';
  s += format.Bold() ? u'1' : u'0';
  s += format.Italic() ? u'1' : u'0';
  s += u'#';
  const richtext::CharactersObject items = box.Characters();
  for (std::int32_t i = 1; i < items.Count(); ++i) {
    const richtext::CharacterObject item = items.Item(i);
    const richtext::FormatObject f = item.Format();
    const std::int16_t charset = item.AsianText() ? f.AsianFont().Charset() : f.WesternFont().Charset();
    if (i > 1) s += u',';
    s += automation::cStr(automation::Variant(charset));
  }
  // The list's "#"; an empty box has no list, and its flags' "#" is the only one.
  if (items.Count() > 1) s += u'#';

  const richtext::SelectionObject selection = box.Selection();
  const std::int32_t start = selection.SelStart();
  const std::int32_t end = selection.SelEnd();
  selection.SelectAll();
  s += selection.SelText();
  selection.setSelStart(start);
  selection.setSelEnd(end);
  return s;
}

}  // namespace zeltapj::bridge
