// Destinations: which part of an RTF document a group's text belongs to, and which are skipped.
#include "richtext/rtf/Destinations.h"

namespace zeltapj::richtext::rtf {

Destination destinationAfter(const ControlWordInfo* word, bool ignorable, Destination current) {
  if (current == Destination::Skipped) return current;
  if (word != nullptr && word->kind == WordKind::Destination) {
    switch (word->word) {
      case Word::Rtf: return current;
      case Word::FontTable: return Destination::FontTable;
      case Word::ColourTable: return Destination::ColourTable;
      case Word::UnicodePair: return current == Destination::Body ? Destination::UnicodePair : Destination::Skipped;
      case Word::UnicodeAlternative:
        // \ud is the Unicode form of the text around it: it is read where \upr stands
        return current == Destination::UnicodePair ? Destination::Body : current;
      case Word::Extension:
        // our words describe the text of the body; anywhere else they mean nothing
        return current == Destination::Body ? Destination::Extension : Destination::Skipped;
      default: return Destination::Skipped;
    }
  }
  return ignorable ? Destination::Skipped : current;
}

bool takesText(Destination destination) {
  return destination == Destination::Body || destination == Destination::FontTable ||
         destination == Destination::ColourTable;
}

}  // namespace zeltapj::richtext::rtf
