// FontSpec: a font as a format holds it, a face name with its character set.
#pragma once

#include "automation/BStr.h"

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace zeltapj::richtext {

// A font's face name, held as one shared, immutable copy: formats that name the same font
// refer to one string however many there are, so that memory stays linear in the input
// whatever its fonts. Copying is a reference count; comparing two copies of one name is a
// pointer comparison, and the hash is computed once when the name is made.
class FontName {
 public:
  FontName() = default;
  FontName(automation::BStrView text) : shared_(make(text)) {}  // NOLINT: converts like a BStr
  FontName(const automation::BStr& text) : shared_(make(text)) {}  // NOLINT
  FontName(const char16_t* text) : shared_(make(text)) {}  // NOLINT
  // Takes the text over (leaving it empty), so that a long name is not copied.
  FontName(automation::BStr&& text) : shared_(take(std::move(text))) {}  // NOLINT
  FontName(const FontName& other) noexcept : shared_(other.shared_) { retain(shared_); }
  FontName(FontName&& other) noexcept : shared_(std::exchange(other.shared_, nullptr)) {}
  FontName& operator=(const FontName& other) noexcept {
    retain(other.shared_);
    release(std::exchange(shared_, other.shared_));
    return *this;
  }
  FontName& operator=(FontName&& other) noexcept {
    if (this != &other) release(std::exchange(shared_, std::exchange(other.shared_, nullptr)));
    return *this;
  }
  ~FontName() { release(shared_); }

  [[nodiscard]] automation::BStrView view() const { return shared_ ? automation::BStrView(shared_->text) : automation::BStrView(); }
  [[nodiscard]] const automation::BStr& str() const { return shared_ ? shared_->text : noText(); }
  operator automation::BStrView() const { return view(); }  // NOLINT
  operator const automation::BStr&() const { return str(); }  // NOLINT
  [[nodiscard]] bool empty() const { return view().empty(); }
  [[nodiscard]] std::size_t size() const { return view().size(); }
  [[nodiscard]] std::size_t hash() const { return shared_ ? shared_->hash : emptyHash(); }
  // Whether both refer to the same shared copy (equal names need not).
  [[nodiscard]] bool sharesWith(const FontName& other) const { return shared_ == other.shared_; }

  friend bool operator==(const FontName& a, const FontName& b) {
    if (a.shared_ == b.shared_) return true;
    return a.hash() == b.hash() && a.view() == b.view();
  }
  template <typename Text>
    requires(!std::same_as<Text, FontName> && std::convertible_to<const Text&, automation::BStrView>)
  friend bool operator==(const FontName& a, const Text& b) {
    return a.view() == automation::BStrView(b);
  }

 private:
  // Counted in place, so that a name is one pointer wide: a format holds two of them.
  struct Shared {
    mutable std::atomic<std::size_t> references;
    std::size_t hash;
    automation::BStr text;
  };
  static const Shared* make(automation::BStrView text) {
    if (text.empty()) return nullptr;
    return new Shared{1, std::hash<automation::BStrView>{}(text), automation::BStr(text)};
  }
  static const Shared* take(automation::BStr&& text) {
    if (text.empty()) return nullptr;
    text.shrink_to_fit();
    const std::size_t hash = std::hash<automation::BStrView>{}(text);
    return new Shared{1, hash, std::exchange(text, automation::BStr())};
  }
  static void retain(const Shared* shared) {
    if (shared != nullptr) shared->references.fetch_add(1, std::memory_order_relaxed);
  }
  static void release(const Shared* shared) {
    if (shared != nullptr && shared->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      delete shared;
    }
  }
  static const automation::BStr& noText() {
    static const automation::BStr none;
    return none;
  }
  static std::size_t emptyHash() {
    static const std::size_t value = std::hash<automation::BStrView>{}(automation::BStrView());
    return value;
  }

  const Shared* shared_ = nullptr;
};

struct FontSpec {
  FontName name;
  std::int16_t charset = 0;  // the RTF/GDI character set number (\fcharset)

  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// For tables keyed by font: the name's hash, made once, with the character set.
struct FontSpecHash {
  std::size_t operator()(const FontSpec& font) const noexcept {
    return font.name.hash() ^ (static_cast<std::size_t>(static_cast<std::uint16_t>(font.charset)) << 1);
  }
};

}  // namespace zeltapj::richtext
