// IconvCodePages: decoding and encoding through iconv, one undecodable byte at a time.
#include "platform/posix/IconvCodePages.h"

#include "automation/Error.h"

#include <iconv.h>
#include <cerrno>
#include <cstddef>
#include <string>
#include <utility>

namespace zeltapj::platform::posix {

namespace {

constexpr char16_t kReplacement = u'\uFFFD';
const auto kInvalid = reinterpret_cast<iconv_t>(-1);

// glibc's name for each Windows code page this converter offers.
const char* iconvName(std::uint32_t codePage) {
  switch (codePage) {
    case 437: return "CP437";
    case 850: return "CP850";
    case 852: return "CP852";
    case 866: return "CP866";
    case 874: return "CP874";
    case 932: return "CP932";
    case 936: return "CP936";
    case 949: return "CP949";
    case 950: return "CP950";
    case 1250: return "CP1250";
    case 1251: return "CP1251";
    case 1252: return "CP1252";
    case 1253: return "CP1253";
    case 1254: return "CP1254";
    case 1255: return "CP1255";
    case 1256: return "CP1256";
    case 1257: return "CP1257";
    case 1258: return "CP1258";
    case 1361: return "JOHAB";
    case 10000: return "MACINTOSH";
    case 20127: return "ANSI_X3.4-1968";
    case 28591: return "ISO-8859-1";
    case 65001: return "UTF-8";
    default: return nullptr;
  }
}

[[noreturn]] void unknownCodePage(std::uint32_t codePage) {
  throw automation::Error(automation::errc::InvalidProcedureCall,
                          automation::fromUtf8("Code page " + std::to_string(codePage) +
                                               " is not supported"));
}

void appendUtf16Le(automation::BStr& text, const char* bytes, std::size_t count) {
  for (std::size_t i = 0; i + 1 < count; i += 2) {
    const auto low = static_cast<unsigned char>(bytes[i]);
    const auto high = static_cast<unsigned char>(bytes[i + 1]);
    text.push_back(static_cast<char16_t>(low | (high << 8)));
  }
}

// One conversion through a converter, a buffer at a time: the input while there is some, then
// what a stateful converter still holds back. The converter starts from its initial state.
class IconvPass {
 public:
  IconvPass(iconv_t cd, char* input, std::size_t size) : cd_(cd), in_(input), inLeft_(size) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
  }

  struct Step {
    std::size_t written;  // bytes put in the buffer
    std::size_t result;   // iconv's
    int error;            // its errno, 0 when it succeeded
  };
  [[nodiscard]] bool done() const { return flushed_; }
  Step next() {
    char* out = buffer_;
    std::size_t outLeft = sizeof buffer_;
    std::size_t result;
    if (inLeft_ > 0) {
      result = iconv(cd_, &in_, &inLeft_, &out, &outLeft);
    } else {
      result = iconv(cd_, nullptr, nullptr, &out, &outLeft);
      flushed_ = result != failed;
    }
    return {static_cast<std::size_t>(out - buffer_), result, result == failed ? errno : 0};
  }
  [[nodiscard]] const char* buffer() const { return buffer_; }
  // Passes over the next input byte.
  void skipByte() {
    ++in_;
    --inLeft_;
  }
  // Leaves the rest of the input unconverted.
  void dropInput() { inLeft_ = 0; }

  static constexpr std::size_t failed = static_cast<std::size_t>(-1);

 private:
  iconv_t cd_;
  char* in_;
  std::size_t inLeft_;
  bool flushed_ = false;
  char buffer_[1024];
};

}  // namespace

IconvCodePages::~IconvCodePages() {
  for (auto* cache : {&decoders_, &encoders_}) {
    for (auto& [page, cd] : *cache) iconv_close(static_cast<iconv_t>(cd));
  }
}

bool IconvCodePages::supports(std::uint32_t codePage) const {
  return iconvName(codePage) != nullptr && converter(codePage, true) != nullptr;
}

void* IconvCodePages::converter(std::uint32_t codePage, bool toUtf16) const {
  auto& cache = toUtf16 ? decoders_ : encoders_;
  if (auto found = cache.find(codePage); found != cache.end()) return found->second;
  const char* name = iconvName(codePage);
  if (name == nullptr) return nullptr;
  iconv_t cd = toUtf16 ? iconv_open("UTF-16LE", name) : iconv_open(name, "UTF-16LE");
  if (cd == kInvalid) return nullptr;
  cache.emplace(codePage, cd);
  return cd;
}

automation::BStr IconvCodePages::decode(std::uint32_t codePage, std::string_view bytes) const {
  auto* cd = static_cast<iconv_t>(converter(codePage, true));
  if (cd == nullptr) unknownCodePage(codePage);
  automation::BStr text;
  text.reserve(bytes.size());
  if (codePage == 1255 || codePage == 1258) {
    // glibc joins a base letter and the marks after it into one precomposed (for Hebrew even
    // a presentation-form) character; Windows keeps them apart, and so must we, or text read
    // here would no longer match the same text elsewhere. Both pages are single-byte, so
    // converting byte by byte gives the composer nothing to join.
    for (std::size_t i = 0; i < bytes.size(); ++i) decodeRun(cd, bytes.substr(i, 1), text);
  } else {
    decodeRun(cd, bytes, text);
  }
  return text;
}

void IconvCodePages::decodeRun(void* converter, std::string_view bytes, automation::BStr& text) {
  IconvPass pass(static_cast<iconv_t>(converter), const_cast<char*>(bytes.data()), bytes.size());
  while (!pass.done()) {
    const IconvPass::Step step = pass.next();
    appendUtf16Le(text, pass.buffer(), step.written);
    if (step.error == EILSEQ) {
      // Skip only the byte that failed: the next one may start a valid character.
      text.push_back(kReplacement);
      pass.skipByte();
    } else if (step.error == EINVAL) {
      // A multi-byte character cut off by the end of the input.
      text.push_back(kReplacement);
      pass.dropInput();
    } else if (step.error != 0 && step.error != E2BIG) {
      break;
    }
  }
}

bool IconvCodePages::tryEncode(std::uint32_t codePage, automation::BStrView text,
                               std::string& bytes) const {
  auto* cd = static_cast<iconv_t>(converter(codePage, false));
  if (cd == nullptr) unknownCodePage(codePage);

  std::string input;
  input.reserve(text.size() * 2);
  for (char16_t unit : text) {
    input.push_back(static_cast<char>(unit & 0xFF));
    input.push_back(static_cast<char>(unit >> 8));
  }
  std::string encoded;
  IconvPass pass(cd, input.data(), input.size());
  while (!pass.done()) {
    const IconvPass::Step step = pass.next();
    encoded.append(pass.buffer(), step.written);
    if (step.error == E2BIG) continue;
    // EILSEQ: a character the page cannot hold; EINVAL: a surrogate without its partner.
    if (step.error != 0) return false;
    // glibc counts characters it could only approximate; a faithful encoding has none.
    if (step.result != 0) return false;
  }
  bytes = std::move(encoded);
  return true;
}

}  // namespace zeltapj::platform::posix
