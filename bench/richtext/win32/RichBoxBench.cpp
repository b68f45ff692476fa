// Speed of the box on screen: a keystroke (insert, layout, repaint of the view) in short and long
// texts, the repaint of a full view beside bare ExtTextOutW calls, and opening a large RTF segment
// with its first view beside reading the RTF alone.
#include "richtext/SampleRtf.h"

#include "platform/InProcessClipboard.h"
#include "platform/win32/Win32CodePages.h"
#include "richtext/ctrlRTFBox.h"
#include "richtext/rtf/Rtf.h"
#include "richtext/win32/BoxPainter.h"
#include "richtext/win32/GdiFontMetrics.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace zeltapj;
using richtext::ctrlRTFBox;
using richtext::win32::BoxView;
using richtext::win32::GdiFontMetrics;

namespace {

// Size in pixels. The canvas, the box's client size, the painted view and the cut-off in fullView
// all take it from here, so they stay in agreement.
constexpr SIZE kView{620, 320};

// Seconds per call: the median of five batches, each long enough to be timed well.
double secondsPerCall(const std::function<void()>& call) {
  // One untimed call first, so work done only once on the same objects stays out of the batches.
  call();
  using Clock = std::chrono::steady_clock;
  std::size_t count = 1;
  // Doubles the count until one batch takes more than 0.05 s: a call of 1 ms ends at 64 calls, as
  // 32 take only 32 ms. A call slower than 50 ms stays at one per batch.
  for (;;) {
    const auto start = Clock::now();
    for (std::size_t i = 0; i < count; ++i) call();
    if (std::chrono::duration<double>(Clock::now() - start).count() > 0.05) break;
    count *= 2;
  }
  std::vector<double> batches;
  for (int b = 0; b < 5; ++b) {
    const auto start = Clock::now();
    for (std::size_t i = 0; i < count; ++i) call();
    batches.push_back(std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(count));
  }
  std::sort(batches.begin(), batches.end());
  // The middle of five sorted values, so one or two disturbed batches do not move the result.
  return batches[2];
}

// A view-sized DIB to paint into, as the window's back buffer is.
class Canvas {
 public:
  Canvas() {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = kView.cx;
    // A negative height makes the DIB top-down, with row 0 at the top.
    bi.bmiHeader.biHeight = -kView.cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    dc_ = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
  }
  ~Canvas() {
    // The bitmap must leave the DC before it is deleted, so the one found there at the start goes
    // back in first.
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  [[nodiscard]] HDC dc() const { return dc_; }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

// Paragraphs of about 200 characters of words, to `characters` in all.
automation::BStr paragraphs(std::size_t characters) {
  static const char16_t* const words[] = {u"alpha ", u"beta ", u"gamma ", u"delta ", u"epsilon ", u"zeta ", u"theta "};
  automation::BStr text;
  // The loop can overshoot by at most 9 characters: an 8-character word and a break added at one
  // short of the target. The 16 spare ones cover that without another allocation.
  text.reserve(characters + 16);
  std::size_t inParagraph = 0;
  for (std::size_t i = 0; text.size() < characters; ++i) {
    const automation::BStr word = words[i % std::size(words)];
    text += word;
    inParagraph += word.size();
    // The seven words make 42 characters, so the first paragraph closes at 204, after four rounds
    // and six more words.
    if (inParagraph > 200) {
      text += u"\r\n";
      inParagraph = 0;
    }
  }
  // Cuts the overshoot to the exact length, even within a word or a line break.
  text.resize(characters);
  return text;
}

// Member order matters: the box is built from the clipboard and code pages declared above it, and
// is destroyed before them and the metrics.
struct Setup {
  platform::InProcessClipboard clipboard;
  platform::win32::Win32CodePages codePages;
  GdiFontMetrics metrics;
  ctrlRTFBox box{clipboard, codePages};
  Canvas canvas;
  std::int32_t top = 0;

  Setup() {
    box.setFontMetrics(metrics);
    // The box measures in twips: at 15 twips per pixel the view is 9300 by 4800.
    box.setClientSize(kView.cx * metrics.twipsPerPixel(), kView.cy * metrics.twipsPerPixel());
    box.CurrentFormat().AsianFont().setName(u"Tahoma");
  }
  // The layout is fetched inside the call, so whatever it costs counts towards the timed paint.
  void paint() {
    const auto& layout = box.layout();
    richtext::win32::paintBox(canvas.dc(), box, layout, metrics, BoxView{top, kView, true});
  }
  // The view on the caret, as the window keeps it.
  void viewOnCaret() {
    const auto place = box.layout().caret(box.selectionState().caret);
    // Puts the caret half a view below the top, in twips: at 15 per pixel, a caret at 10000 gives
    // 7600, and one at 1000 gives 0 rather than a negative top.
    top = std::max<std::int32_t>(0, place.y - static_cast<std::int32_t>(kView.cy) * metrics.twipsPerPixel() / 2);
  }
};

// Filling the box, placing the caret and the first paint are done before the timing starts. The
// view's top is set once and stays put while keys are timed.
double keystroke(std::size_t characters) {
  Setup s;
  s.box.Selection().setSelText(paragraphs(characters));
  s.box.CommitEdit();
  s.box.Selection().setSelStart(static_cast<std::int32_t>(characters / 2));
  s.viewOnCaret();
  s.paint();
  // A character typed and taken back again, so the text keeps its length.
  const double pair = secondsPerCall([&] {
    s.box.keyPress(u'x');
    s.paint();
    // Key code 8 is Backspace.
    s.box.keyDown(8, 0);
    s.paint();
  });
  // The mean of an insertion and a deletion, each with its own repaint.
  return pair / 2;
}

void fullView(double& box, double& bare) {
  Setup s;
  s.box.setTextRTF(bench::formattedRtf(20000));
  s.paint();
  box = secondsPerCall([&] { s.paint(); });
  // The same lines' text, run by run, with no layout, selection or effects.
  const auto& layout = s.box.layout();
  struct Piece {
    HFONT font;
    int x, y;
    std::wstring text;
  };
  std::vector<Piece> pieces;
  const std::int32_t tpp = s.metrics.twipsPerPixel();
  for (const auto& line : layout.lines()) {
    // Only a line's top is tested, so a line cut by the lower edge still counts.
    if (line.top / tpp >= kView.cy) break;
    for (const auto& run : line.runs) {
      const automation::BStr text = s.box.document().text(run.first, run.end - run.first);
      // Strings and pixel positions are prepared here, outside the timed calls. The y is the
      // baseline, to match TA_BASELINE below: top 300 and baseline 240 at 15 twips per pixel give
      // 36.
      pieces.push_back({s.metrics.font(run.font), run.x / tpp, (line.top + line.baseline) / tpp,
                        std::wstring(text.begin(), text.end())});
    }
  }
  // These settings change the shared DC, so they come after the box's own paint has been timed.
  SetTextAlign(s.canvas.dc(), TA_BASELINE);
  SetBkMode(s.canvas.dc(), TRANSPARENT);
  bare = secondsPerCall([&] {
    const RECT all{0, 0, kView.cx, kView.cy};
    // An empty string with ETO_OPAQUE fills the whole view with the background colour, so the
    // reference pays for clearing too.
    ExtTextOutW(s.canvas.dc(), 0, 0, ETO_OPAQUE, &all, L"", 0, nullptr);
    for (const Piece& p : pieces) {
      SelectObject(s.canvas.dc(), p.font);
      ExtTextOutW(s.canvas.dc(), p.x, p.y, 0, nullptr, p.text.c_str(), static_cast<UINT>(p.text.size()), nullptr);
    }
  });
  std::printf("  (%zu runs in the view)\n", pieces.size());
}

void openLargeSegment(double& open, double& read) {
  const automation::BStr rtf = bench::formattedRtf(1 << 20);
  platform::win32::Win32CodePages codePages;
  read = secondsPerCall([&] { (void)richtext::rtf::read(rtf, codePages, richtext::FontSpec{u"Tahoma", 0}); });
  std::size_t fonts = 0;
  // A new Setup for each call, so no fonts or layout carry over from the one before; building and
  // destroying it is part of the time.
  open = secondsPerCall([&] {
    Setup s;
    s.box.setTextRTF(rtf);
    s.paint();
    fonts = s.metrics.fontsCreated();
  });
  std::printf("  (%zu fonts made)\n", fonts);
  // The same opening without the paint, to show how much of it goes into setting the text.
  const double content = secondsPerCall([&] {
    Setup s;
    s.box.setTextRTF(rtf);
  });
  std::printf("  (of which TextRTF written alone %.1f ms)\n", content * 1e3);
}

}  // namespace

int main() {
  std::printf(
      "rich-text box on screen (times per call; ratios to the "
      "reference of the same run)\n");
  const double small = keystroke(1000);
  const double medium = keystroke(100000);
  const double large = keystroke(1000000);
  std::printf("keystroke (insert, layout, repaint of the view):\n");
  std::printf("  1,000 characters      %9.1f us  (reference)\n", small * 1e6);
  // A ratio near 1 means that a keystroke costs the same however long the text is.
  std::printf("  100,000 characters    %9.1f us  %.2fx\n", medium * 1e6, medium / small);
  std::printf("  1,000,000 characters  %9.1f us  %.2fx\n", large * 1e6, large / small);
  double box = 0;
  double bare = 0;
  fullView(box, bare);
  std::printf("repaint of a full view:\n");
  std::printf("  one ExtTextOutW per run, no layout  %9.1f us  (reference)\n", bare * 1e6);
  std::printf("  the box's paint                     %9.1f us  %.2fx\n", box * 1e6, box / bare);
  double open = 0;
  double read = 0;
  openLargeSegment(open, read);
  std::printf("a 1 MB RTF segment:\n");
  std::printf("  RTF read alone                      %9.1f ms  (reference)\n", read * 1e3);
  std::printf("  TextRTF written, laid out, painted  %9.1f ms  %.2fx\n", open * 1e3, open / read);
  return 0;
}
