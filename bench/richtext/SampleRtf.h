// SampleRtf: the RTF documents the rich-text benchmarks read: a formatted one and two hostile ones.
#pragma once

#include "automation/BStr.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace zeltapj::bench {

// About `characters` of RTF as another program writes it: words of Western text with a
// Japanese word (Shift-JIS bytes in \dbch mode) now and then, a paragraph every line, and a
// format change every few words that states only what changes: bold, italic, size and colour
// drawn from some thousands of combinations.
inline automation::BStr formattedRtf(std::size_t characters) {
  std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                    "{\\f1\\fnil\\fcharset128 MS Mincho;}}{\\colortbl;";
  constexpr int colours = 70;
  for (int c = 0; c < colours; ++c) {
    rtf += "\\red" + std::to_string((c * 37) % 256) + "\\green" + std::to_string((c * 91) % 256) + "\\blue" +
           std::to_string((c * 53) % 256) + ";";
  }
  rtf += "}\\uc1\\pard\\plain\\dbch\\af1\\loch\\f0\\fs24 ";
  static const char* const words[] = {"alpha ", "beta ", "gamma ", "caf\\'e9 ", "epsilon ", "zeta ", "eta ", "theta ", "iota ", "kappa ", nullptr, "lambda ", "mu ", "omicron ", "delta\\par\r\n"};
  std::uint32_t seed = 12345;
  bool bold = false;
  bool italic = false;
  int halfPoints = 24;
  int colour = 0;
  for (std::size_t i = 0; rtf.size() < characters; ++i) {
    if (i % 5 == 0) {
      seed = seed * 1103515245u + 12345u;
      const std::uint32_t r = seed >> 8;
      const bool newBold = (r & 1) != 0;
      const bool newItalic = (r & 2) != 0;
      const int newHalfPoints = 16 + static_cast<int>((r >> 2) % 20) * 2;
      const int newColour = static_cast<int>((r >> 7) % colours) + 1;
      if (newBold != bold) rtf += newBold ? "\\b" : "\\b0";
      if (newItalic != italic) rtf += newItalic ? "\\i" : "\\i0";
      if (newHalfPoints != halfPoints) rtf += "\\fs" + std::to_string(newHalfPoints);
      if (newColour != colour) rtf += "\\cf" + std::to_string(newColour);
      rtf += ' ';
      bold = newBold;
      italic = newItalic;
      halfPoints = newHalfPoints;
      colour = newColour;
    }
    const char* word = words[i % 15];
    rtf += word != nullptr ? word : "{\\dbch\\'93\\'fa\\'96\\'7b\\'8c\\'ea} ";  // 日本語
  }
  rtf += "}";
  return automation::BStr(rtf.begin(), rtf.end());
}

// One font with a name of 10,000 characters used by `sizeChanges` size changes (at most
// 32,000), one character each.
inline automation::BStr longFontNameRtf(int sizeChanges) {
  std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil " + std::string(10'000, 'N') + ";}}\\f0 ";
  for (int i = 0; i < sizeChanges; ++i) rtf += "\\fs" + std::to_string(2 + i) + " x";
  rtf += "}";
  return automation::BStr(rtf.begin(), rtf.end());
}

// One run of `characters` of plain text in one format.
inline automation::BStr plainRunRtf(std::size_t characters) {
  automation::BStr rtf = u"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\f0\\fs20 ";
  const automation::BStr words = u"plain text runs on and on ";
  while (rtf.size() < characters) rtf += words;
  rtf += u"}";
  return rtf;
}

}  // namespace zeltapj::bench
