// TextRangeObject: PowerPoint's TextRange — Text, Length, Paragraphs, Runs, Count and Font over
// a stretch of a text body; FontObject and ColorFormatObject: its character attributes.
#pragma once

#include "automation/DispatchTable.h"
#include "powerpoint/ObjectContext.h"
#include "powerpoint/TextRangeRef.h"

namespace zeltapj::peers::powerpoint {

class TextRangeObject final : public automation::Dispatchable<TextRangeObject> {
 public:
  TextRangeObject(ObjectContext context, TextRangeRef range) : context_(std::move(context)), range_(std::move(range)) {}

  [[nodiscard]] static const automation::DispatchTable<TextRangeObject>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"TextRange"; }

 private:
  ObjectContext context_;
  TextRangeRef range_;
};

// The attributes as PowerPoint's Font shows them: tri-states -1/0, Size in points, Name the
// Western typeface, NameFarEast the Asian one, BaselineOffset from -1 to 1, Color.RGB; an
// attribute the run does not set reads as PowerPoint's default (off, 18 points, no name).
class FontObject final : public automation::Dispatchable<FontObject> {
 public:
  FontObject(ObjectContext context, TextRangeRef range) : context_(std::move(context)), range_(std::move(range)) {}

  [[nodiscard]] static const automation::DispatchTable<FontObject>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"Font"; }

 private:
  friend class ColorFormatObject;
  ObjectContext context_;
  TextRangeRef range_;
};

class ColorFormatObject final : public automation::Dispatchable<ColorFormatObject> {
 public:
  ColorFormatObject(ObjectContext context, TextRangeRef range) : context_(std::move(context)), range_(std::move(range)) {}

  [[nodiscard]] static const automation::DispatchTable<ColorFormatObject>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"ColorFormat"; }

 private:
  ObjectContext context_;
  TextRangeRef range_;
};

}  // namespace zeltapj::peers::powerpoint
