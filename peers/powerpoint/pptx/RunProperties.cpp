// The mapping between run formats and a:rPr.
#include "powerpoint/pptx/RunProperties.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace zeltapj::peers::powerpoint::pptx {

using presentation::RunFormat;
using presentation::Typeface;

namespace {

// The order of a:rPr's children; a new child goes before the first one that comes later.
constexpr std::array<std::string_view, 21> kChildOrder = {
    "ln",        "noFill", "solidFill", "gradFill", "blipFill", "pattFill", "grpFill",
    "effectLst", "effectDag", "highlight", "uLnTx",   "uLn",      "uFillTx",  "uFill",
    "latin",     "ea",     "cs",        "sym",      "hlinkClick", "hlinkMouseOver", "extLst"};

// A name outside the list gets 21, the list's size, one past extLst at 20. ensureChild relies on
// that value to recognise children it has no place for.
std::size_t orderOf(std::string_view local) {
  for (std::size_t i = 0; i < kChildOrder.size(); ++i)
    if (kChildOrder[i] == local) return i;
  return kChildOrder.size();
}

// The whole value must be a number: from_chars takes no leading space or plus sign, and the end
// check refuses trailing text such as "12pt". An empty, malformed or overflowing value therefore
// reads the same as a missing attribute.
std::optional<std::int64_t> integer(const pugi::xml_attribute& attribute) {
  if (!attribute) return std::nullopt;
  const std::string_view text = attribute.value();
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Takes the four XML Schema spellings of a boolean. Any other text reads as unset, so the run
// falls back to what it inherits instead of a guessed value.
std::optional<bool> boolean(const pugi::xml_attribute& attribute) {
  if (!attribute) return std::nullopt;
  const std::string_view v = attribute.value();
  if (v == "1" || v == "true") return true;
  if (v == "0" || v == "false") return false;
  return std::nullopt;
}

// Compares local names, so the file's choice of prefix does not matter. A null parent has no
// children and yields a null node, which lets callers nest lookups without checking each step.
pugi::xml_node child(const pugi::xml_node& parent, std::string_view local) {
  for (const pugi::xml_node& c : parent.children())
    if (c.type() == pugi::node_element && localName(c) == local) return c;
  return {};
}

// Returns the first node inside the extension carrying our uri, whatever its name, or a null node
// when the list or the extension is missing.
pugi::xml_node zeltaExtension(const pugi::xml_node& rPr) {
  for (const pugi::xml_node& ext : child(rPr, "extLst").children())
    if (localName(ext) == "ext" && std::string_view(ext.attribute("uri").value()) == kZeltaExtensionUri)
      return ext.first_child();
  return {};
}

// A missing element gives no typeface at all, while an unusable charset only leaves the face's
// default one. A charset of -52 becomes 204 here, and writeTypeface turns 204 back into -52.
std::optional<Typeface> typeface(const pugi::xml_node& font) {
  if (!font) return std::nullopt;
  Typeface face;
  face.name = automation::fromUtf8(font.attribute("typeface").value());
  // A charset is a byte, which the file writes signed; anything else is not one.
  if (const std::optional<std::int64_t> charset = integer(font.attribute("charset")); charset && *charset >= -128 && *charset <= 255)
    face.charset = static_cast<std::int16_t>(*charset < 0 ? *charset + 256 : *charset);
  return face;
}

// Only a literal RGB fill counts; a theme colour or another kind of fill reads as unset. "FF8000"
// gives 0x0080FF. The end check refuses text such as "0xFF00", where parsing stops at the x. A
// missing node yields an empty value, which fails the length test.
std::optional<std::int32_t> colourOf(const pugi::xml_node& rPr) {
  const pugi::xml_node srgb = child(child(rPr, "solidFill"), "srgbClr");
  const std::string_view hex = srgb.attribute("val").value();
  if (hex.size() != 6) return std::nullopt;
  std::uint32_t rgb = 0;
  const auto [end, ec] = std::from_chars(hex.data(), hex.data() + 6, rgb, 16);
  if (ec != std::errc() || end != hex.data() + 6) return std::nullopt;
  // The file writes RRGGBB; the model holds red in the low byte.
  return static_cast<std::int32_t>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

// Returns the existing child or creates one in schema order. With solidFill (2) and ea (15)
// present, a new latin (14) goes before ea. Children whose names are not in the list are passed
// over, since their position says nothing about the order.
pugi::xml_node ensureChild(pugi::xml_node rPr, std::string_view local, const Prefixes& prefixes) {
  if (pugi::xml_node existing = child(rPr, local)) return existing;
  const std::size_t order = orderOf(local);
  for (pugi::xml_node c : rPr.children())
    if (c.type() == pugi::node_element && orderOf(localName(c)) > order && orderOf(localName(c)) < kChildOrder.size())
      return rPr.insert_child_before(prefixes.dml(local).c_str(), c);
  return rPr.append_child(prefixes.dml(local).c_str());
}

// Removes every child of that name: a repeated one would otherwise be read in place of the
// one written.
void removeChild(pugi::xml_node rPr, std::string_view local) {
  while (pugi::xml_node c = child(rPr, local)) rPr.remove_child(c);
}

// Sets the attribute in its place (or at the end), and drops any repetition of it, which a
// reader would otherwise find in its stead.
void setOrRemove(pugi::xml_node node, const char* name, const std::optional<std::string>& value) {
  // With a value, the first occurrence receives it and the sweep below starts after it. Without
  // one, the sweep starts at the first occurrence and so removes them all.
  pugi::xml_attribute first = node.attribute(name);
  if (value) {
    if (!first) first = node.append_attribute(name);
    first.set_value(value->c_str());
    first = first.next_attribute();
  }
  for (pugi::xml_attribute a = first; a;) {
    // The successor is fetched first, because removing an attribute invalidates its handle.
    const pugi::xml_attribute next = a.next_attribute();
    if (std::string_view(a.name()) == name) node.remove_attribute(a);
    a = next;
  }
}

// Keeps the three states apart: unset removes the attribute, so the run inherits, while an
// explicit false is written as "0" and overrides what it would inherit.
std::optional<std::string> flag(const std::optional<bool>& value) {
  if (!value) return std::nullopt;
  return std::string(*value ? "1" : "0");
}

// Rounds instead of truncating because the values come from floats. A size of 8.2 is held as
// slightly less, so times 100 it is 819.99998; truncation would write 819 where 820 was meant.
std::string number(double value) {
  return std::to_string(static_cast<long long>(std::llround(value)));
}

void writeTypeface(pugi::xml_node rPr, std::string_view local, const std::optional<Typeface>& face,
                   const Prefixes& prefixes) {
  // An unset face removes the element, so that the run inherits its font again.
  if (!face) {
    removeChild(rPr, local);
    return;
  }
  // An existing element is reused, so attributes other than typeface and charset stay as the file
  // had them.
  pugi::xml_node font = ensureChild(rPr, local, prefixes);
  setOrRemove(font, "typeface", automation::toUtf8(face->name));
  // The inverse of the reader's conversion: 204 is written as -52, and values up to 127 stay as
  // they are.
  const int signedCharset = face->charset > 127 ? face->charset - 256 : face->charset;
  // A charset of 1 is expressed by leaving the attribute out.
  setOrRemove(font, "charset", face->charset == 1 ? std::nullopt : std::optional(std::to_string(signedCharset)));
}

}  // namespace

// A field stays unset when the file does not state it, which is different from being off or zero.
// writeRunFormat depends on this, because it removes whatever is unset.
RunFormat readRunFormat(const pugi::xml_node& rPr, const Prefixes&) {
  RunFormat f;
  if (!rPr) return f;
  f.bold = boolean(rPr.attribute("b"));
  f.italic = boolean(rPr.attribute("i"));
  // Any kind of underline reads as on. The kind itself is not held in the format; writeRunFormat
  // takes it from the element it edits.
  if (const pugi::xml_attribute u = rPr.attribute("u")) f.underline = std::string_view(u.value()) != "none";
  // Values outside what the attributes allow (sizes of 1 to 4000 points, offsets within
  // +-1000 %) are not taken: they would not survive the way through a float.
  if (const auto baseline = integer(rPr.attribute("baseline")); baseline && *baseline >= -1000000 && *baseline <= 1000000)
    f.offset = static_cast<float>(*baseline) / 1000.0F;
  // An sz of 1850 becomes 18.5 points.
  if (const auto size = integer(rPr.attribute("sz")); size && *size >= 100 && *size <= 400000)
    f.size = static_cast<float>(*size) / 100.0F;
  f.colour = colourOf(rPr);
  f.westernFont = typeface(child(rPr, "latin"));
  f.asianFont = typeface(child(rPr, "ea"));
  // Without an effectLst the shadow stays unset. A list holding only other effects reads as an
  // explicit false.
  if (const pugi::xml_node effects = child(rPr, "effectLst")) f.shadow = static_cast<bool>(child(effects, "outerShdw"));
  if (const pugi::xml_node ours = zeltaExtension(rPr)) {
    f.emboss = boolean(ours.attribute("emboss"));
    // A number beyond 32 bits is dropped, as a plain cast would change it to an unrelated value.
    auto int32 = [](const std::optional<std::int64_t>& v) -> std::optional<std::int32_t> {
      if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
      return static_cast<std::int32_t>(*v);
    };
    f.attribute3 = int32(integer(ours.attribute("attribute3")));
    f.attribute4 = int32(integer(ours.attribute("attribute4")));
  }
  return f;
}

// An unset field removes its attribute or element, so the caller must pass a complete format and
// not just the fields that changed.
void writeRunFormat(pugi::xml_node rPr, const RunFormat& f, const Prefixes& prefixes) {
  setOrRemove(rPr, "b", flag(f.bold));
  setOrRemove(rPr, "i", flag(f.italic));
  if (!f.underline) {
    rPr.remove_attribute("u");
  } else if (!*f.underline) {
    setOrRemove(rPr, "u", std::string("none"));
  } else {
    // Keep the file's kind of underline (double, wavy...) when it had one.
    const std::string_view old = rPr.attribute("u").value();
    // The string is copied before setOrRemove runs, because `old` is a view of the value that call
    // replaces.
    setOrRemove(rPr, "u", std::string(old.empty() || old == "none" ? "sng" : old));
  }
  // An offset of 30 is written as 30000, and a size of 18.5 below as 1850.
  setOrRemove(rPr, "baseline", f.offset ? std::optional(number(*f.offset * 1000.0)) : std::nullopt);
  setOrRemove(rPr, "sz", f.size ? std::optional(number(*f.size * 100.0)) : std::nullopt);

  if (f.colour) {
    // An rPr takes one fill at most, so a fill of another kind must go before the colour is set.
    for (std::string_view fill : {"noFill", "solidFill", "gradFill", "blipFill", "pattFill", "grpFill"})
      removeChild(rPr, fill);
    pugi::xml_node srgb = ensureChild(rPr, "solidFill", prefixes).append_child(prefixes.dml("srgbClr").c_str());
    // The fills were all removed above, so this solidFill is new and holds only this colour.
    const auto c = static_cast<std::uint32_t>(*f.colour);
    char hex[7];
    // The low byte is red and is printed first, so 0x0080FF gives "FF8000". The masks leave two
    // digits for each part, which with the terminator fill the seven characters exactly.
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    srgb.append_attribute("val").set_value(hex);
  } else if (child(child(rPr, "solidFill"), "srgbClr")) {
    // Only a fill that colourOf could have read is removed. A theme colour or a gradient also
    // leaves the colour unset in the model, and it has to survive the write.
    removeChild(rPr, "solidFill");
  }

  if (!f.shadow) {
    removeChild(rPr, "effectLst");
  } else {
    pugi::xml_node effects = ensureChild(rPr, "effectLst", prefixes);
    const pugi::xml_node shadow = child(effects, "outerShdw");
    // A shadow already in the file keeps its own settings; these fixed values are for a newly made
    // one.
    if (*f.shadow && !shadow) {
      pugi::xml_node s = effects.append_child(prefixes.dml("outerShdw").c_str());
      s.append_attribute("blurRad").set_value("38100");
      s.append_attribute("dist").set_value("38100");
      s.append_attribute("dir").set_value("2700000");
      s.append_attribute("algn").set_value("tl");
      pugi::xml_node colour = s.append_child(prefixes.dml("srgbClr").c_str());
      colour.append_attribute("val").set_value("000000");
      colour.append_child(prefixes.dml("alpha").c_str()).append_attribute("val").set_value("43137");
    } else if (!*f.shadow) {
      // The effectLst itself stays, even when empty, because its presence is what reads back as
      // false; without it the shadow would be unset.
      removeChild(effects, "outerShdw");
    }
  }

  writeTypeface(rPr, "latin", f.westernFont, prefixes);
  writeTypeface(rPr, "ea", f.asianFont, prefixes);

  // Our extension: kept only while it has something to say.
  pugi::xml_node extLst = child(rPr, "extLst");
  // The old extension is taken out and rebuilt below, so no stale attribute remains. Extensions
  // with another uri are kept. When there is no extLst the loop has nothing to visit.
  for (pugi::xml_node ext = extLst.first_child(); ext;) {
    const pugi::xml_node next = ext.next_sibling();
    if (localName(ext) == "ext" && std::string_view(ext.attribute("uri").value()) == kZeltaExtensionUri)
      extLst.remove_child(ext);
    ext = next;
  }
  if (f.emboss || f.attribute3 || f.attribute4) {
    if (!extLst) extLst = ensureChild(rPr, "extLst", prefixes);
    pugi::xml_node ext = extLst.append_child(prefixes.dml("ext").c_str());
    ext.append_attribute("uri").set_value(std::string(kZeltaExtensionUri).c_str());
    pugi::xml_node ours = ext.append_child("zpj:run");
    // The namespace is declared on the element itself, so the fragment does not depend on a
    // declaration at the part's root.
    ours.append_attribute("xmlns:zpj").set_value(std::string(kZeltaNs).c_str());
    if (f.emboss) ours.append_attribute("emboss").set_value(*f.emboss ? "1" : "0");
    if (f.attribute3) ours.append_attribute("attribute3").set_value(std::to_string(*f.attribute3).c_str());
    if (f.attribute4) ours.append_attribute("attribute4").set_value(std::to_string(*f.attribute4).c_str());
  }
  // Removing our extension may have emptied the list, and an empty list is not left behind.
  if (extLst && !extLst.first_child()) rPr.remove_child(extLst);
}

}  // namespace zeltapj::peers::powerpoint::pptx
