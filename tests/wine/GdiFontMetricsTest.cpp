// GDI font measures under Wine: runs measured in one call agree with characters measured one by
// one, styles and sizes change the measures as they should, and the font cache stays bounded.
#include "Checks.h"
#include "richtext/Document.h"
#include "richtext/TextLayout.h"
#include "richtext/win32/GdiFontMetrics.h"

#include <windows.h>

#include <numeric>
#include <vector>

using namespace zeltapj;
using namespace zeltapj::wine_tests;
using richtext::FontRequest;
using richtext::win32::GdiFontMetrics;

namespace {

FontRequest tahoma(std::int32_t emTwips, bool bold = false) {
  FontRequest r;
  r.face = u"Tahoma";
  r.emTwips = emTwips;
  r.bold = bold;
  return r;
}

std::vector<std::int32_t> runAdvances(const GdiFontMetrics& m, const FontRequest& font, automation::BStrView text,
                                      std::vector<std::size_t> ends) {
  std::vector<std::int32_t> widths(ends.size(), -1);
  m.advances(font, text, ends, widths);
  return widths;
}

void runsMeasureAsCharactersDo() {
  const GdiFontMetrics m;
  checkEqual("twips per pixel at 96 dpi", m.twipsPerPixel(), 15);
  // "A" + a surrogate pair (one item of two units) + "wi".
  const automation::BStr text = u"A\U0001F600wi";
  const std::vector<std::size_t> ends = {1, 3, 4, 5};
  const auto widths = runAdvances(m, tahoma(240), text, ends);
  checkEqual("a pair and the character after it", widths.size(), std::size_t{4});
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const std::size_t begin = i == 0 ? 0 : ends[i - 1];
    const std::int32_t alone = m.advance(tahoma(240), automation::BStrView(text).substr(begin, ends[i] - begin));
    checkEqual("a character in a run is as wide as alone", widths[i], alone);
    checkEqual("widths are whole pixels", widths[i] % 15, 0);
  }
  checkTrue("W is wider than i", m.advance(tahoma(240), u"W") > m.advance(tahoma(240), u"i"));
}

void stylesAndSizesChangeTheMeasures() {
  const GdiFontMetrics m;
  const auto sum = [&](const FontRequest& f) {
    const auto w = runAdvances(m, f, u"Hamburg", {1, 2, 3, 4, 5, 6, 7});
    return std::accumulate(w.begin(), w.end(), 0);
  };
  const std::int32_t regular = sum(tahoma(240));
  checkTrue("bold is wider than regular", sum(tahoma(240, true)) > regular);
  const std::int32_t doubled = sum(tahoma(480));
  checkTrue("twice the em is about twice the width",
            doubled >= 2 * regular - 7 * 15 && doubled <= 2 * regular + 7 * 15);
  const auto small = m.extent(tahoma(240));
  const auto large = m.extent(tahoma(480));
  checkTrue("ascent and descent are positive", small.ascent > 0 && small.descent > 0);
  checkTrue("the extent grows with the em", large.ascent > small.ascent && large.descent >= small.descent);
  checkTrue("the line holds the em", small.ascent + small.descent >= 240);
  FontRequest underlined = tahoma(240);
  underlined.underline = true;
  checkEqual("underline changes no width", sum(underlined), regular);
  FontRequest struck = tahoma(240);
  struck.strikethrough = true;
  checkEqual("nor does strikethrough", sum(struck), regular);
  const auto strikesOut = [&](const FontRequest& f) {
    LOGFONTW made{};
    GetObjectW(m.font(f), sizeof made, &made);
    return made.lfStrikeOut != 0;
  };
  checkTrue("its font strikes out, the plain one does not", strikesOut(struck) && !strikesOut(tahoma(240)));
}

void fontsAreMadeOncePerRequestAndTheCacheStaysBounded() {
  const GdiFontMetrics m(3);
  for (int round = 0; round < 5; ++round) {
    for (const std::int32_t em : {200, 240, 280}) (void)m.advance(tahoma(em), u"x");
  }
  checkEqual("three requests, three fonts however often measured", m.fontsCreated(), std::size_t{3});
  (void)m.advance(tahoma(320), u"x");
  checkEqual("a fourth evicts the least recently used", m.cachedFonts(), std::size_t{3});
  (void)m.advance(tahoma(280), u"x");
  checkEqual("the recently used stay", m.fontsCreated(), std::size_t{4});
  (void)m.advance(tahoma(200), u"x");
  checkEqual("the evicted one is made again", m.fontsCreated(), std::size_t{5});
}

void theLayoutPlacesRunsAtTheMeasuredWidths() {
  const GdiFontMetrics m;
  richtext::Document doc;
  richtext::Format plain;
  plain.westernFont.name = u"Tahoma";
  plain.asianFont.name = u"Tahoma";
  richtext::Format bold = plain;
  bold.bold = true;
  const std::int32_t p = doc.formats().findOrAdd(plain);
  const std::int32_t b = doc.formats().findOrAdd(bold);
  doc.insert(0, richtext::Content(u"ab", {p, false}));
  doc.insert(2, richtext::Content(u"cd", {b, false}));
  const richtext::TextLayout layout(doc, m, richtext::LayoutSettings{0, 100});
  const auto& runs = layout.lines().at(0).runs;
  checkEqual("two runs", runs.size(), std::size_t{2});
  if (runs.size() != 2) return;
  checkEqual("the bold run starts where the plain one ends", runs[1].x, runs[0].width);
  checkEqual("the plain run is as wide as its characters", runs[0].width,
             m.advance(runs[0].font, u"a") + m.advance(runs[0].font, u"b"));
  checkTrue("the bold run is measured bold", runs[1].font.bold);
}

}  // namespace

int main() {
  return runChecks("gdi-font-metrics-test",
                   {runsMeasureAsCharactersDo, stylesAndSizesChangeTheMeasures,
                    fontsAreMadeOncePerRequestAndTheCacheStaysBounded, theLayoutPlacesRunsAtTheMeasuredWidths});
}
