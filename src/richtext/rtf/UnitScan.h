// UnitScan: the fast loops that find where a run of RTF text ends, eight units at a time.
#pragma once

#include <bit>
#include <cstddef>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define ZELTAPJ_UNIT_SCAN_SSE2 1
#endif

namespace zeltapj::richtext::rtf {

// The number of units from the start that are literal text to the tokenizer: none of
// '\\', '{', '}', CR and LF.
[[nodiscard]] inline std::size_t literalLength(const char16_t* units, std::size_t size) {
  std::size_t i = 0;
#ifdef ZELTAPJ_UNIT_SCAN_SSE2
  const __m128i backslash = _mm_set1_epi16(u'\\');
  const __m128i open = _mm_set1_epi16(u'{');
  const __m128i close = _mm_set1_epi16(u'}');
  const __m128i cr = _mm_set1_epi16(u'\r');
  const __m128i lf = _mm_set1_epi16(u'\n');
  for (; i + 8 <= size; i += 8) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(c, backslash), _mm_cmpeq_epi16(c, open)),
                                     _mm_or_si128(_mm_cmpeq_epi16(c, close), _mm_or_si128(_mm_cmpeq_epi16(c, cr), _mm_cmpeq_epi16(c, lf))));
    if (const int mask = _mm_movemask_epi8(hit); mask != 0) return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(mask))) / 2;
  }
#endif
  for (; i < size; ++i) {
    const char16_t c = units[i];
    if (c == u'\\' || c == u'{' || c == u'}' || c == u'\r' || c == u'\n') break;
  }
  return i;
}

// The number of units from the start that are characters of their own in body text: none
// is NUL or from 0x80 to 0xFF (which stand for bytes of the code page). `surrogates` is set
// when one of them is a surrogate.
[[nodiscard]] inline std::size_t characterLength(const char16_t* units, std::size_t size, bool& surrogates) {
  std::size_t i = 0;
  bool found = false;
#ifdef ZELTAPJ_UNIT_SCAN_SSE2
  const __m128i zero = _mm_setzero_si128();
  const __m128i byteMask = _mm_set1_epi16(static_cast<short>(0xFF80));
  const __m128i byteValue = _mm_set1_epi16(0x0080);
  const __m128i surrogateMask = _mm_set1_epi16(static_cast<short>(0xF800));
  const __m128i surrogateValue = _mm_set1_epi16(static_cast<short>(0xD800));
  for (; i + 8 <= size; i += 8) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
    const __m128i stop = _mm_or_si128(_mm_cmpeq_epi16(c, zero), _mm_cmpeq_epi16(_mm_and_si128(c, byteMask), byteValue));
    if (_mm_movemask_epi8(stop) != 0) break;
    found = found || _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(c, surrogateMask), surrogateValue)) != 0;
  }
#endif
  for (; i < size; ++i) {
    const char16_t c = units[i];
    if (c == 0 || (c & 0xFF80) == 0x80) break;
    found = found || (c & 0xF800) == 0xD800;
  }
  surrogates = found;
  return i;
}

}  // namespace zeltapj::richtext::rtf
