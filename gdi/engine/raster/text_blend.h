// Glyph coverage put on colour pixels. A pixel takes the text colour where it is fully
// covered, keeps its word where it is not covered at all, and between the two blends each
// channel as round((s a + d (255 - a)) / 255). CoverPixel is the rule pixel by pixel; CoverRow
// does a whole row of it without branches, four pixels per step where the processor has
// 128-bit integer lanes, and CoverRowScalar both channel halves of a word at once.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zefx::gdi {

inline uint32_t BlendChannels(uint32_t dst, uint32_t src, uint32_t a) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        uint32_t t = s * a + d * (255 - a) + 128;
        out |= ((t + (t >> 8)) >> 8) << shift;
    }
    return out;
}

// `text` has its top byte clear.
inline void CoverPixel(uint32_t &px, uint32_t cover, uint32_t text) {
    if (cover == 255)
        px = text;
    else if (cover)
        px = BlendChannels(px, text, cover);
}

// The same over n pixels. The blend gives the text colour exactly at full coverage, so only
// the uncovered pixels, which keep their whole word, need telling apart.
inline void CoverRowScalar(uint32_t *__restrict px, const uint8_t *__restrict cover, int32_t n, uint32_t text) {
    const uint32_t textRB = text & 0x00FF00FF, textG = text & 0x0000FF00;
    for (int32_t x = 0; x < n; x++) {
        const uint32_t a = cover[x], d = px[x];
        // Red and blue in the two 16-bit halves: each sum stays below 2^16.
        uint32_t rb = textRB * a + (d & 0x00FF00FF) * (255 - a) + 0x00800080;
        rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
        // Green scaled by 256, where the same steps keep it in its own byte.
        uint32_t g = textG * a + (d & 0x0000FF00) * (255 - a) + 0x00008000;
        g = ((g + ((g >> 8) & 0x0000FF00)) >> 8) & 0x0000FF00;
        px[x] = a ? (rb | g) : d;
    }
}

#if defined(__SSE2__)
// Four pixels at a time, each channel a 16-bit lane: s a + d (255 - a) + 128 is below 2^16.
inline void CoverRow(uint32_t *__restrict px, const uint8_t *__restrict cover, int32_t n, uint32_t text) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
    const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(text)), zero);
    const __m128i keepColour = _mm_set1_epi32(0x00FFFFFF);
    int32_t x = 0;
    for (; x + 4 <= n; x += 4) {
        int32_t four;
        std::memcpy(&four, cover + x, 4);
        // Most of a glyph's box is wholly outside or wholly inside its outline.
        if (four == 0) continue;
        if (four == -1) {
            _mm_storeu_si128(reinterpret_cast<__m128i *>(px + x), _mm_set1_epi32(static_cast<int>(text)));
            continue;
        }
        const __m128i a8 = _mm_cvtsi32_si128(four);
        const __m128i a16 = _mm_unpacklo_epi8(a8, zero);   // a0 a1 a2 a3
        const __m128i pairs = _mm_unpacklo_epi16(a16, a16);  // a0 a0 a1 a1 a2 a2 a3 a3
        const __m128i aLo = _mm_unpacklo_epi32(pairs, pairs), aHi = _mm_unpackhi_epi32(pairs, pairs);
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(px + x));
        auto blend = [&](__m128i d16, __m128i a) {
            __m128i t = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(src, a), _mm_mullo_epi16(d16, _mm_sub_epi16(full, a))), half);
            return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        };
        __m128i out = _mm_packus_epi16(blend(_mm_unpacklo_epi8(d, zero), aLo), blend(_mm_unpackhi_epi8(d, zero), aHi));
        out = _mm_and_si128(out, keepColour);
        // Uncovered pixels keep their whole word.
        const __m128i none8 = _mm_cmpeq_epi8(a8, zero);
        const __m128i none16 = _mm_unpacklo_epi8(none8, none8);
        const __m128i none = _mm_unpacklo_epi16(none16, none16);
        out = _mm_or_si128(_mm_and_si128(none, d), _mm_andnot_si128(none, out));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(px + x), out);
    }
    CoverRowScalar(px + x, cover + x, n - x, text);
}
#else
inline void CoverRow(uint32_t *__restrict px, const uint8_t *__restrict cover, int32_t n, uint32_t text) {
    CoverRowScalar(px, cover, n, text);
}
#endif

}  // namespace zefx::gdi
