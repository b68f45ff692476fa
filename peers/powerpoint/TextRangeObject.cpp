// The text range's, font's and colour's members.
#include "powerpoint/TextRangeObject.h"

#include "automation/Conversions.h"

#include <optional>

namespace zeltapj::peers::powerpoint {

using automation::Arguments;
using automation::Variant;
using presentation::RunFormat;

namespace {

// Publishes a stretch of text, its font and its colour as three dispatch tables over a
// TextRangeRef. A text range hands out narrower ranges and a font, and the font hands out its
// colour; each of these objects holds its own range but edits the same text body. Reading an
// attribute takes the first run's value, while writing goes to the runs of the range through
// changeFormat. Attributes are optional in RunFormat, so the getters supply a value for an unset
// one, such as kDefaultSize.
constexpr float kDefaultSize = 18;

// An argument left out becomes -1, which TextRangeRef reads as not given: Paragraphs() is all of
// them, Paragraphs(3) only the third.
std::int32_t rangeArgument(const Arguments& args, std::size_t i) { return automation::cLng(args.optional(i, -1)); }

using Flag = std::optional<bool> RunFormat::*;

}  // namespace

// The table is built by the first call and kept for the rest of the program, so its handlers
// capture nothing from one object and receive it as self. Written inside a member function, they
// may use self's private fields.
const automation::DispatchTable<TextRangeObject>& TextRangeObject::dispatchTable() {
  static const automation::DispatchTable<TextRangeObject> table = [] {
    automation::DispatchTable<TextRangeObject> t;
    t.getter(u"Text", 0, [](TextRangeObject& self, Arguments&) -> Variant {
      self.context_.enter(u"TextRange.Text");
      return self.range_.text();
    });
    t.setter(u"Text", 0, [](TextRangeObject& self, Arguments& args) -> Variant {
      self.context_.enter(u"TextRange.Text");
      self.range_.setText(automation::cStr(args.newValue()));
      return {};
    });
    t.getter(u"Length", 1, [](TextRangeObject& self, Arguments&) -> Variant {
      self.context_.enter(u"TextRange.Length");
      return static_cast<std::int32_t>(self.range_.text().size());
    });
    t.method(u"Paragraphs", 2, [](TextRangeObject& self, Arguments& args) -> Variant {
      self.context_.enter(u"TextRange.Paragraphs");
      return std::make_shared<TextRangeObject>(self.context_,
                                               self.range_.paragraphs(rangeArgument(args, 0), rangeArgument(args, 1)));
    });
    t.method(u"Runs", 3, [](TextRangeObject& self, Arguments& args) -> Variant {
      self.context_.enter(u"TextRange.Runs");
      return std::make_shared<TextRangeObject>(self.context_, self.range_.runs(rangeArgument(args, 0), rangeArgument(args, 1)));
    });
    t.getter(u"Count", 4, [](TextRangeObject& self, Arguments&) -> Variant {
      self.context_.enter(u"TextRange.Count");
      // What is counted follows how the range was made: runs after Runs, paragraphs otherwise.
      return self.range_.count();
    });
    t.getter(u"Font", 5, [](TextRangeObject& self, Arguments&) -> Variant {
      self.context_.enter(u"TextRange.Font");
      return std::make_shared<FontObject>(self.context_, self.range_);
    });
    return t;
  }();
  return table;
}

// flagMember and typefaceMember register a getter and a setter for one RunFormat field, chosen by
// a member pointer, so attributes of a kind share one body. A range of mixed formats reads as its
// first run does.
const automation::DispatchTable<FontObject>& FontObject::dispatchTable() {
  static const automation::DispatchTable<FontObject> table = [] {
    automation::DispatchTable<FontObject> t;
    auto flagMember = [](automation::DispatchTable<FontObject>& members, automation::BStrView name, automation::DispId id,
                         Flag flag, automation::BStrView member) {
      // The handlers outlive this call, so they capture an owned copy of the name rather than the
      // view.
      const automation::BStr memberName(member);
      members.getter(name, id, [flag, memberName](FontObject& self, Arguments&) -> Variant {
        self.context_.enter(memberName);
        return vbBool((self.range_.firstFormat().*flag).value_or(false));
      });
      members.setter(name, id, [flag, memberName](FontObject& self, Arguments& args) -> Variant {
        self.context_.enter(memberName);
        // Converted once, before changeFormat, so a value that fails to convert leaves the runs as
        // they were.
        const bool value = automation::cBool(args.newValue());
        self.range_.changeFormat([&](RunFormat& f) { f.*flag = value; });
        return {};
      });
    };
    flagMember(t, u"Bold", 1, &RunFormat::bold, u"Font.Bold");
    flagMember(t, u"Italic", 2, &RunFormat::italic, u"Font.Italic");
    flagMember(t, u"Underline", 3, &RunFormat::underline, u"Font.Underline");
    flagMember(t, u"Emboss", 4, &RunFormat::emboss, u"Font.Emboss");
    flagMember(t, u"Shadow", 5, &RunFormat::shadow, u"Font.Shadow");
    t.getter(u"Size", 6, [](FontObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Font.Size");
      return self.range_.firstFormat().size.value_or(kDefaultSize);
    });
    t.setter(u"Size", 6, [](FontObject& self, Arguments& args) -> Variant {
      self.context_.enter(u"Font.Size");
      const float size = automation::cSng(args.newValue());
      // Written as a negated range test so that NaN, which fails both comparisons, is refused too;
      // 1 and 4000 themselves pass.
      if (!(size >= 1 && size <= 4000)) throw automation::Error(automation::errc::InvalidProcedureCall);
      self.range_.changeFormat([&](RunFormat& f) { f.size = size; });
      return {};
    });
    auto typefaceMember = [&t](automation::BStrView name, automation::DispId id,
                               std::optional<presentation::Typeface> RunFormat::*face, automation::BStrView member) {
      const automation::BStr memberName(member);
      t.getter(name, id, [face, memberName](FontObject& self, Arguments&) -> Variant {
        self.context_.enter(memberName);
        // firstFormat returns by value, so the typeface is copied out of the temporary; an unset
        // one gives an empty name.
        const std::optional<presentation::Typeface> f = self.range_.firstFormat().*face;
        return f ? f->name : automation::BStr();
      });
      t.setter(name, id, [face, memberName](FontObject& self, Arguments& args) -> Variant {
        self.context_.enter(memberName);
        const automation::BStr value = automation::cStr(args.newValue());
        self.range_.changeFormat([&](RunFormat& f) {
          // Starting from the run's own typeface replaces the name and keeps whatever else it
          // holds, which may differ from run to run.
          presentation::Typeface typeface = (f.*face).value_or(presentation::Typeface{});
          typeface.name = value;
          f.*face = typeface;
        });
        return {};
      });
    };
    typefaceMember(u"Name", 7, &RunFormat::westernFont, u"Font.Name");
    typefaceMember(u"NameFarEast", 8, &RunFormat::asianFont, u"Font.NameFarEast");
    t.getter(u"BaselineOffset", 9, [](FontObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Font.BaselineOffset");
      // RunFormat holds the offset in percent and the surface shows a fraction: 30 reads as 0.3,
      // unset as 0.
      return self.range_.firstFormat().offset.value_or(0.0F) / 100.0F;
    });
    t.setter(u"BaselineOffset", 9, [](FontObject& self, Arguments& args) -> Variant {
      self.context_.enter(u"Font.BaselineOffset");
      const float offset = automation::cSng(args.newValue());
      // NaN is refused as in Size; 0.3 passes and is stored as 30.
      if (!(offset >= -1 && offset <= 1)) throw automation::Error(automation::errc::InvalidProcedureCall);
      self.range_.changeFormat([&](RunFormat& f) { f.offset = offset * 100.0F; });
      return {};
    });
    t.getter(u"Color", 10, [](FontObject& self, Arguments&) -> Variant {
      self.context_.enter(u"Font.Color");
      return std::make_shared<ColorFormatObject>(self.context_, self.range_);
    });
    return t;
  }();
  return table;
}

const automation::DispatchTable<ColorFormatObject>& ColorFormatObject::dispatchTable() {
  static const automation::DispatchTable<ColorFormatObject> table = [] {
    automation::DispatchTable<ColorFormatObject> t;
    t.getter(u"RGB", 0, [](ColorFormatObject& self, Arguments&) -> Variant {
      self.context_.enter(u"ColorFormat.RGB");
      // An unset colour reads as 0, which is black.
      return self.range_.firstFormat().colour.value_or(0);
    });
    t.setter(u"RGB", 0, [](ColorFormatObject& self, Arguments& args) -> Variant {
      self.context_.enter(u"ColorFormat.RGB");
      const std::int32_t rgb = automation::cLng(args.newValue());
      // Limits the value to 24 bits, 0 to 16777215, before any run is changed; it is then stored
      // as given.
      if (rgb < 0 || rgb > 0xFFFFFF) throw automation::Error(automation::errc::InvalidProcedureCall);
      self.range_.changeFormat([&](RunFormat& f) { f.colour = rgb; });
      return {};
    });
    return t;
  }();
  return table;
}

}  // namespace zeltapj::peers::powerpoint
