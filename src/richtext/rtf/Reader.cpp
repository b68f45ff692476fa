// Reader: turns RTF (our own and that of other programs) into a document of character items.
#include "richtext/rtf/Reader.h"

#include "richtext/rtf/UnitScan.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace zeltapj::richtext::rtf {

namespace {

// Deeper groups share the state of the deepest kept one, so that a flood of "{" costs no
// memory; real documents nest a few dozen levels at most. A deeper group that changes the
// state saves the state it began with once, which its "}" puts back.
constexpr std::size_t maxKeptGroups = 4096;

// Offsets that \super and \sub stand for when no exact offset is given.
constexpr float superscriptOffset = 30;
constexpr float subscriptOffset = -25;

constexpr char16_t replacementCharacter = 0xFFFD;

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

std::int16_t toCharset(std::int32_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                            std::numeric_limits<std::int16_t>::max()));
}

std::int32_t negated(std::int32_t value) {
  return value == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max() : -value;
}

std::optional<float> finiteFloat(std::int32_t bits) {
  const float value = std::bit_cast<float>(bits);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

Document Reader::read(automation::BStrView rtf) {
  groups_.assign(1, GroupState{});
  Tokenizer tokenizer(rtf);
  tokenizer_ = &tokenizer;
  inputSize_ = rtf.size();
  for (;;) {
    tokenStart_ = tokenizer.position();
    const Token token = tokenizer.next();
    if (token.kind == TokenKind::End) break;
    switch (token.kind) {
      case TokenKind::GroupOpen:
        decodePending();
        fallbackToSkip_ = 0;  // a group ends the fallback text of \u
        ignorable_ = false;
        openGroup();
        break;
      case TokenKind::GroupClose:
        decodePending();
        fallbackToSkip_ = 0;
        ignorable_ = false;
        closeGroup();
        break;
      case TokenKind::ControlWord:
        if (skipFallback()) break;
        decodePending();
        controlWord(token);
        break;
      case TokenKind::ControlSymbol:
        if (skipFallback()) break;
        // A writer working byte by byte escapes a trail byte that is "\\", "{" or "}".
        if (bytes_.awaitsTrailByte() && (token.symbol == u'\\' || token.symbol == u'{' || token.symbol == u'}')) {
          ignorable_ = false;
          hexByte(static_cast<std::uint8_t>(token.symbol));
          break;
        }
        decodePending();
        controlSymbol(token.symbol);
        break;
      case TokenKind::HexByte:
        ignorable_ = false;
        if (skipFallback()) break;
        hexByte(token.byte);
        break;
      case TokenKind::Text:
        ignorable_ = false;
        text(token.text);
        break;
      case TokenKind::Binary:
        ignorable_ = false;
        if (skipFallback()) break;
        decodePending();
        break;
      case TokenKind::End: break;
    }
  }
  decodePending();
  if (state().destination == Destination::FontTable) commitFont();
  releaseHeldSurrogate();
  flushText();
  dropClosingParagraph();
  refreshFormat();
  document_.setEndMarkFormat(resolveFormat(state().characters));
  document_.setAsianText(document_.length(), currentAsian_);
  tokenizer_ = nullptr;
  // Giving back a little room would cost more at its peak (both copies) than it saves.
  if (document_.unitCapacity() - document_.unitCount() > document_.unitCount() / 8 + 64) document_.shrinkToFit();
  return std::move(document_);
}

bool Reader::skipFallback() {
  if (fallbackToSkip_ <= 0) return false;
  --fallbackToSkip_;
  return true;
}

void Reader::openGroup() {
  if (groups_.size() >= maxKeptGroups) {
    ++groupsBeyondLimit_;
    return;
  }
  groups_.push_back(groups_.back());
}

void Reader::closeGroup() {
  if (groupsBeyondLimit_ > 0) {
    const bool saved = !deepStates_.empty() && deepStates_.back().first == groupsBeyondLimit_;
    --groupsBeyondLimit_;
    if (!saved) return;  // the group changed nothing
    GroupState outer = std::move(deepStates_.back().second);
    deepStates_.pop_back();
    leaveGroup(std::move(outer));
    return;
  }
  // The document's own group is never left: its state at the end is the end mark's, and a
  // stray "}" too many does not end the reading of what follows.
  if (groups_.size() <= 2) return;
  leaveGroup(std::nullopt);
}

void Reader::leaveGroup(std::optional<GroupState> outer) {
  const GroupState& closing = groups_.back();
  if (closing.destination == Destination::FontTable) commitFont();
  if (closing.destination == Destination::ColourTable && colourGiven_) {
    colours_.endEntry(red_ | (green_ << 8) | (blue_ << 16));
    colourGiven_ = false;
    red_ = green_ = blue_ = 0;
    tablesChanged();
  }
  const bool extension = closing.destination == Destination::Extension;
  const ExtensionProperties properties = closing.characters.extension;
  if (outer) groups_.back() = std::move(*outer);
  else groups_.pop_back();
  // Our words describe the text of the group that holds them, not of their own group.
  if (extension && state().destination == Destination::Body) changeState().characters.extension = properties;
  changed();
}

GroupState& Reader::changeState() {
  if (groupsBeyondLimit_ > 0 && (deepStates_.empty() || deepStates_.back().first != groupsBeyondLimit_)) {
    deepStates_.emplace_back(groupsBeyondLimit_, groups_.back());
  }
  return groups_.back();
}

void Reader::controlWord(const Token& token) {
  const ControlWordInfo* info = findControlWord(token.text);
  GroupState& s = changeState();
  const bool ignorable = ignorable_;
  ignorable_ = false;
  if (s.destination == Destination::Skipped) return;

  if (ignorable || (info != nullptr && info->kind == WordKind::Destination)) {
    const Destination before = s.destination;
    s.destination = destinationAfter(info, ignorable, before);
    if (s.destination == Destination::ColourTable && before != Destination::ColourTable) {
      colours_.beginTable();
      tablesChanged();
      colourGiven_ = false;
      red_ = green_ = blue_ = 0;
    }
    if (s.destination == Destination::FontTable && before != Destination::FontTable) fontOpen_ = false;
    return;
  }
  if (info == nullptr) return;
  const std::int32_t parameter = token.hasParameter ? token.parameter : info->defaultParameter;

  // words that mean the same in every destination that is read
  switch (info->word) {
    case Word::UnicodeSkip: s.unicodeSkip = std::max(0, parameter); return;
    case Word::Unicode:
      if (s.destination == Destination::Body || s.destination == Destination::FontTable) unicode(parameter);
      else fallbackToSkip_ = s.unicodeSkip;
      return;
    case Word::AnsiCodePage:
      if (parameter > 0) ansiCodePage_ = static_cast<std::uint32_t>(parameter);
      tablesChanged();
      return;
    case Word::Ansi: ansiCodePage_ = 1252; tablesChanged(); return;
    case Word::Mac: ansiCodePage_ = 10000; tablesChanged(); return;
    case Word::Pc: ansiCodePage_ = 437; tablesChanged(); return;
    case Word::Pca: ansiCodePage_ = 850; tablesChanged(); return;
    case Word::DefaultFont: defaultFont_ = parameter; tablesChanged(); return;
    default: break;
  }

  switch (s.destination) {
    case Destination::Body: bodyWord(*info, token); return;
    case Destination::FontTable:
      switch (info->word) {
        case Word::Font:
          commitFont();
          fontOpen_ = true;
          fontNumber_ = parameter;
          fontEntry_ = FontEntry{};
          fontName_.clear();
          return;
        case Word::FontCharset:
          fontEntry_.charset = toCharset(parameter);
          fontEntry_.hasCharset = true;
          return;
        case Word::FontCodePage: fontEntry_.codePage = parameter > 0 ? static_cast<std::uint32_t>(parameter) : 0; return;
        case Word::Character: character(info->character); return;
        default: return;
      }
    case Destination::ColourTable: {
      const std::int32_t component = std::clamp(parameter, 0, 255);
      switch (info->word) {
        case Word::Red: red_ = component; colourGiven_ = true; return;
        case Word::Green: green_ = component; colourGiven_ = true; return;
        case Word::Blue: blue_ = component; colourGiven_ = true; return;
        default: return;
      }
    }
    case Destination::Extension: {
      ExtensionProperties& e = s.characters.extension;
      switch (info->word) {
        case Word::ExtOffset: if (auto v = finiteFloat(parameter)) e.offset = v; return;
        case Word::ExtSize:
          // the box holds no size of nothing or less, as it accepts none from its callers
          if (auto v = finiteFloat(parameter); v && *v > 0) e.size = v;
          return;
        case Word::ExtColour: e.colour = parameter; return;
        case Word::ExtAttribute3: e.attribute3 = parameter; return;
        case Word::ExtAttribute4: e.attribute4 = parameter; return;
        case Word::ExtAsian: e.asianText = true; return;
        case Word::ExtWestern: e.asianText = false; return;
        default: return;
      }
    }
    case Destination::UnicodePair:
    case Destination::Skipped: return;
  }
}

void Reader::bodyWord(const ControlWordInfo& info, const Token& token) {
  CharacterProperties& p = changeState().characters;
  const std::int32_t parameter = token.hasParameter ? token.parameter : info.defaultParameter;
  const bool on = !token.hasParameter || token.parameter != 0;
  switch (info.word) {
    case Word::Plain: p = CharacterProperties{}; break;
    case Word::Bold: p.bold = on; break;
    case Word::Italic: p.italic = on; break;
    case Word::Underline: p.underline = on; break;
    case Word::UnderlineNone: p.underline = false; break;
    case Word::Emboss: p.emboss = on; break;
    case Word::Shadow: p.shadow = on; break;
    case Word::Strike: p.strike = on; break;
    case Word::Super: p.script = CharacterProperties::Script::Super; break;
    case Word::Sub: p.script = CharacterProperties::Script::Sub; break;
    case Word::NoSuperSub:
      p.script = CharacterProperties::Script::None;
      p.baselineHalfPoints = 0;
      p.extension.offset.reset();
      break;
    case Word::Up: p.baselineHalfPoints = parameter; break;
    case Word::Down: p.baselineHalfPoints = negated(parameter); break;
    case Word::Colour: p.colourIndex = parameter; break;
    case Word::FontSize:
      if (parameter > 0) p.halfPoints = parameter;  // a size of nothing or less is no size
      break;
    case Word::Font: {
      if (p.doubleByte) {
        p.asianFont = parameter;
        break;
      }
      p.westernFont = parameter;
      // A writer that knows one font per run (a rich-edit control) marks Asian text by the
      // font's character set alone: that font is the run's Asian font as well.
      const FontEntry* entry = font(parameter);
      if (entry != nullptr && marksAsianText(entry->charset)) p.asianFont = parameter;
      break;
    }
    case Word::AssociatedFont: (p.doubleByte ? p.asianFont : p.westernFont) = parameter; break;
    case Word::LowAnsi:
    case Word::HighAnsi: p.doubleByte = false; break;
    case Word::DoubleByte: p.doubleByte = true; break;
    case Word::Paragraph:
      paragraph();
      return;
    case Word::Line: characters(kLineBreakText); return;
    case Word::Tab: character(u'\t'); return;
    case Word::Character: character(info.character); return;
    default: return;
  }
  changed();
}

void Reader::controlSymbol(char16_t symbol) {
  const ControlSymbolInfo info = rtf::controlSymbol(symbol);
  if (info.kind == ControlSymbolInfo::Kind::Ignorable) {
    ignorable_ = true;
    return;
  }
  ignorable_ = false;
  if (info.kind == ControlSymbolInfo::Kind::Character) {
    character(info.character);
  } else if (info.kind == ControlSymbolInfo::Kind::Paragraph && state().destination == Destination::Body) {
    paragraph();
  }
}

void Reader::hexByte(std::uint8_t byte) {
  const Destination d = state().destination;
  if (d != Destination::Body && d != Destination::FontTable) return;
  bytes_.add(byte, textCodePage());
}

void Reader::text(automation::BStrView run) {
  const Destination d = state().destination;
  if (!takesText(d)) {
    const auto skipped = std::min<std::size_t>(run.size(), static_cast<std::size_t>(std::max(0, fallbackToSkip_)));
    fallbackToSkip_ -= static_cast<std::int32_t>(skipped);
    return;
  }
  const bool fontTable = d == Destination::FontTable;
  for (std::size_t i = 0; i < run.size(); ++i) {
    // A literal NUL is no RTF text (rich-edit controls end their input at one, and strings
    // often carry one at the end); \u0 is the way to write the character.
    if (run[i] == 0) continue;
    if (skipFallback()) continue;
    const char16_t c = run[i];
    if (d == Destination::ColourTable) {
      if (c == u';') {
        colours_.endEntry(colourGiven_ ? std::optional(red_ | (green_ << 8) | (blue_ << 16)) : std::nullopt);
        tablesChanged();
        colourGiven_ = false;
        red_ = green_ = blue_ = 0;
      }
      continue;
    }
    // Characters 0x80 to 0xFF stand for bytes of the current code page, as RTF's 8-bit text
    // is; an ASCII character that can complete a double-byte character (the trail bytes of
    // the Asian pages start at 0x40, so a ";" never can) belongs to it.
    if ((c >= 0x80 && c <= 0xFF) || (c >= 0x40 && c < 0x80 && bytes_.awaitsTrailByte())) {
      bytes_.add(static_cast<std::uint8_t>(c), textCodePage());
      continue;
    }
    decodePending();
    if (fontTable && c == u';') {
      commitFont();
      continue;
    }
    if (!fontTable) {
      bool surrogates = false;
      const std::size_t end = i + 1 + characterLength(run.data() + i + 1, run.size() - i - 1, surrogates);
      if (!surrogates && (run[i] & 0xF800) != 0xD800 && heldHighSurrogate_ == 0) {
        bodyUnits(run.substr(i, end - i));
      } else {
        characters(run.substr(i, end - i));
      }
      i = end - 1;
      continue;
    }
    std::size_t end = i + 1;
    while (end < run.size() && !(run[end] >= 0x80 && run[end] <= 0xFF) && run[end] != u';' && run[end] != 0) ++end;
    characters(run.substr(i, end - i));
    i = end - 1;
  }
}

void Reader::unicode(std::int32_t value) {
  // \u is a signed 16-bit number; writers give the units above 0x7FFF as negative numbers.
  char16_t c = replacementCharacter;
  if (value >= -32768 && value < 0) c = static_cast<char16_t>(value + 65536);
  if (value >= 0 && value <= 0xFFFF) c = static_cast<char16_t>(value);
  character(c);
  fallbackToSkip_ = state().unicodeSkip;
}

void Reader::character(char16_t c) { characters(automation::BStrView(&c, 1)); }

void Reader::paragraph() {
  characters(kParagraphText);
  if (state().destination == Destination::Body) lastIsParagraphWord_ = true;
}

void Reader::characters(automation::BStrView text) {
  switch (state().destination) {
    case Destination::Body:
      bodyTextBegins();
      lastIsParagraphWord_ = false;
      if (formatStale_) refreshFormat();
      if (current_->index < 0) current_->index = document_.formats().findOrAdd(resolveFormat(state().characters));
      appendToBody(text);
      return;
    case Destination::FontTable:
      if (fontOpen_) fontName_ += text;
      return;
    default: return;
  }
}

void Reader::bodyUnits(automation::BStrView units) {
  bodyTextBegins();
  lastIsParagraphWord_ = false;
  if (formatStale_) refreshFormat();
  if (current_->index < 0) current_->index = document_.formats().findOrAdd(resolveFormat(state().characters));
  queueUnits(units, ItemFormat{current_->index, currentAsian_});
}

void Reader::appendToBody(automation::BStrView text) {
  // A surrogate pair is one item even when its halves arrive apart (two \u words), as long
  // as the format does not change between them.
  const ItemFormat format{current_->index, currentAsian_};
  if (heldHighSurrogate_ != 0) {
    flushText();
    const char16_t pair[2] = {heldHighSurrogate_, text.empty() ? u'\0' : text.front()};
    heldHighSurrogate_ = 0;
    if (format == heldFormat_ && isLowSurrogate(pair[1])) {
      document_.append(automation::BStrView(pair, 2), format.formatIndex, format.asianText);
      text.remove_prefix(1);
    } else {
      document_.append(automation::BStrView(pair, 1), heldFormat_.formatIndex, heldFormat_.asianText);
    }
  }
  if (!text.empty() && isHighSurrogate(text.back())) {
    heldHighSurrogate_ = text.back();
    heldFormat_ = format;
    text.remove_suffix(1);
  }
  if (!text.empty()) queueText(text, format);
}

void Reader::queueText(automation::BStrView text, ItemFormat format) {
  if (format != pendingFormat_) flushText();
  pendingFormat_ = format;
  if (text == kParagraphText) {
    pendingUnits_ += kParagraphUnit;
    return;
  }
  if (unitsAreItems(text)) {
    queueUnits(text, format);
    return;
  }
  // Line breaks and surrogates within the text: the document splits it into items.
  flushText();
  document_.append(text, format.formatIndex, format.asianText);
}

void Reader::queueUnits(automation::BStrView units, ItemFormat format) {
  if (format != pendingFormat_) flushText();
  pendingFormat_ = format;
  // Kept small, so that a long run costs no second copy of itself.
  constexpr std::size_t collectUnits = 4096;
  if (pendingUnits_.size() + units.size() <= collectUnits) {
    pendingUnits_ += units;
    return;
  }
  flushText();
  makeRoomForText(units.size());
  document_.appendUnits(units, format.formatIndex, format.asianText);
}

void Reader::makeRoomForText(std::size_t units) {
  if (tokenizer_ == nullptr) return;
  const std::size_t held = document_.unitCount();
  if (document_.unitCapacity() - held < units) {
    document_.reserveUnits(expectedTotal(held + units, document_.unitCapacity()));
  }
  const std::size_t runs = document_.formatRuns().runs();
  if (document_.formatRunCapacity() <= runs) {
    document_.reserveFormatRuns(expectedTotal(runs + 1, document_.formatRunCapacity()));
  }
}

std::size_t Reader::expectedTotal(std::size_t needed, std::size_t capacity) const {
  const std::size_t consumed = tokenizer_->position();
  const std::size_t remaining = inputSize_ - consumed;
  // Too little of the body read to tell: grow as usual until there is.
  constexpr std::size_t sample = 4096;
  std::size_t expected = 0;
  if (consumed - bodyStart_ >= sample) {
    const double perInputUnit = static_cast<double>(needed) / static_cast<double>(consumed - bodyStart_);
    expected = static_cast<std::size_t>(std::min(1.0, perInputUnit) * static_cast<double>(remaining));
  }
  // A little over the estimate, and at least an eighth more than now (half as much again
  // without an estimate) so that growth stays amortised constant; never more than the rest of
  // the input can hold.
  const std::size_t least = capacity + (expected > 0 ? capacity / 8 : capacity / 2);
  const std::size_t target = std::max(needed + expected + expected / 16 + 256, least);
  return std::min(target, needed + remaining);
}

void Reader::flushText() {
  if (pendingUnits_.empty()) return;
  makeRoomForText(pendingUnits_.size());
  document_.appendUnits(pendingUnits_, pendingFormat_.formatIndex, pendingFormat_.asianText);
  pendingUnits_.clear();
}

void Reader::releaseHeldSurrogate() {
  if (heldHighSurrogate_ == 0) return;
  flushText();
  document_.append(automation::BStrView(&heldHighSurrogate_, 1), heldFormat_.formatIndex, heldFormat_.asianText);
  heldHighSurrogate_ = 0;
}

void Reader::decodePending() {
  if (bytes_.empty()) return;
  decoded_.clear();
  bytes_.decodeInto(decoded_, codePages_);
  characters(decoded_);
}

void Reader::commitFont() {
  if (!fontOpen_) return;
  decodePending();
  fontEntry_.name = FontName(std::move(fontName_));
  fonts_.define(fontNumber_, std::move(fontEntry_));
  fontEntry_ = FontEntry{};
  fontName_.clear();
  fontOpen_ = false;
  tablesChanged();
}

std::uint32_t Reader::textCodePage() {
  if (state().destination == Destination::FontTable) {
    return codePageOfFont(fontOpen_ ? &fontEntry_ : nullptr, ansiCodePage_);
  }
  if (formatStale_) refreshFormat();
  return currentCodePage_;
}

const FontEntry* Reader::font(std::int32_t number) const {
  if (number == -1) number = defaultFont_;
  return number == -1 ? nullptr : fonts_.find(number);
}

void Reader::tablesChanged() {
  resolved_.clear();
  current_ = nullptr;
  changed();
}

void Reader::refreshFormat() {
  const CharacterProperties& p = state().characters;
  const std::optional<ResolvedFormats::Key> key = ResolvedFormats::keyOf(p);
  if (!key) {
    unkept_ = Resolved{};
    current_ = &unkept_;
    resolveMode(p, *current_);
  } else if (current_ == nullptr || current_ == &unkept_ || !(current_->key == *key)) {
    current_ = resolved_.find(*key);
    if (current_ == nullptr) {
      // Bounded by the text read so far, so that a document whose every character has a
      // format of its own costs a resolution per change rather than an entry per character.
      // Past the bound, entries already made stay and new ones are not kept.
      const std::size_t bound = std::max<std::size_t>(256, document_.length() / 16);
      if (resolved_.size() < bound) {
        current_ = &resolved_.add(*key);
      } else {
        unkept_ = Resolved{*key};
        current_ = &unkept_;
      }
      resolveMode(p, *current_);
    }
  }
  currentCodePage_ = current_->codePage;
  currentAsian_ = current_->asianText;
  formatStale_ = false;
}

void Reader::resolveMode(const CharacterProperties& p, Resolved& out) const {
  const FontEntry* textFont = font(p.doubleByte ? p.asianFont : p.westernFont);
  out.codePage = codePageOfFont(textFont, ansiCodePage_);
  const ExtensionProperties& e = p.extension;
  out.asianText = e.asianText ? *e.asianText : p.doubleByte || (textFont != nullptr && marksAsianText(textFont->charset));
}

Format Reader::resolveFormat(const CharacterProperties& p) const {
  const ExtensionProperties& e = p.extension;
  Format f;
  f.bold = p.bold;
  f.italic = p.italic;
  f.underline = p.underline;
  f.emboss = p.emboss;
  f.shadow = p.shadow;
  f.attribute4 = e.attribute4;
  f.attribute3 = e.attribute3;
  f.size = e.size ? *e.size : static_cast<float>(p.halfPoints) / 2.0f;
  const float scriptOffset = p.script == CharacterProperties::Script::Super ? superscriptOffset
                             : p.script == CharacterProperties::Script::Sub ? subscriptOffset
                                                                              : 0.0f;
  if (e.offset) {
    f.offset = *e.offset;
  } else if (p.baselineHalfPoints != 0) {
    // \up and \dn are in half-points; the format holds percent of the font size
    const float percent = static_cast<float>(p.baselineHalfPoints) / 2.0f / f.size * 100.0f;
    f.offset = std::isfinite(percent) ? percent : scriptOffset;
  } else {
    f.offset = scriptOffset;
  }
  f.reducedScript = p.script != CharacterProperties::Script::None && f.offset != 0;
  f.strikethrough = p.strike;
  f.fontColour = e.colour ? *e.colour : colours_.colour(p.colourIndex);
  const FontEntry* western = font(p.westernFont);
  const FontEntry* asian = font(p.asianFont);
  f.westernFont = western != nullptr ? fontSpec(*western) : asian != nullptr ? fontSpec(*asian) : unstatedFont_;
  f.asianFont = asian != nullptr ? fontSpec(*asian) : western != nullptr ? fontSpec(*western) : unstatedFont_;
  return f;
}

void Reader::dropClosingParagraph() {
  // The \par that ends a document closes its last paragraph, which the end mark stands for:
  // writers end their RTF so, and reading it as one more, empty paragraph would add a line to
  // every segment that passes through the box.
  const std::size_t length = document_.length();
  if (lastIsParagraphWord_ && length > 0 && document_.item(length - 1).text == kParagraphText) {
    document_.erase(length - 1, 1);
  }
}

}  // namespace zeltapj::richtext::rtf
