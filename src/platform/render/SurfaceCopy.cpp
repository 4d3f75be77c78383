#include "platform/render/SurfaceCopy.h"
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The arithmetic follows SDL's blitters to the bit, so a picture looks the
// same whichever path drew it:
//  - blended, untinted (its per-pixel alpha blitter): alpha 0 leaves the
//    display, 255 replaces it, anything between gives, per channel,
//    (s * a >> 8) + (d * (255 - a) >> 8);
//  - tinted or faded (its generic blitter): s' = s * tint / 255, a' =
//    a * tint.a / 255, then s' * a' / 255 + d * (255 - a') / 255, with
//    every division truncating;
//  - not blended: s * tint / 255 (s itself when the tint is white).
// x / 255 for x up to 255 * 255 is exactly (x + 1) * 257 >> 16.

namespace {
inline uint32_t div255(uint32_t x) { return ((x + 1) * 257) >> 16; }

inline uint32_t channel(uint32_t p, int shift) { return (p >> shift) & 0xffu; }

inline uint32_t blendPlain(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    uint32_t out = 0;
    for (int sh = 0; sh <= 16; sh += 8)
        out |= (((channel(s, sh) * a) >> 8) + ((channel(d, sh) * (255 - a)) >> 8)) << sh;
    return out;
}

inline uint32_t blendTinted(uint32_t s, uint32_t d, SurfaceCopy::Tint t) {
    const uint32_t a = div255((s >> 24) * t.a), inv = 255 - a;
    const uint32_t r = div255(div255(channel(s, 16) * t.r) * a), g = div255(div255(channel(s, 8) * t.g) * a),
                   b = div255(div255(channel(s, 0) * t.b) * a);
    return ((r + div255(channel(d, 16) * inv)) << 16) | ((g + div255(channel(d, 8) * inv)) << 8) |
           (b + div255(channel(d, 0) * inv));
}

inline uint32_t copyTinted(uint32_t s, SurfaceCopy::Tint t) {
    return (div255(channel(s, 16) * t.r) << 16) | (div255(channel(s, 8) * t.g) << 8) | div255(channel(s, 0) * t.b);
}

// The i-th pixel of a row read left to right, or right to left.
inline uint32_t at(const uint32_t* src, int i, int n, bool flipX) { return src[flipX ? n - 1 - i : i]; }

#if defined(__SSE2__)
// Pixels i..i+3 of the row as they are put down.
inline __m128i load4(const uint32_t* src, int i, int n, bool flipX) {
    if (!flipX) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    return _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + n - 4 - i)),
                             _MM_SHUFFLE(0, 1, 2, 3));
}
inline void store4(uint32_t* dst, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), v); }

inline __m128i div255x8(__m128i x) { return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_set1_epi16(257)); }
// Each pixel's alpha (16-bit lane 3 of four) in all four of its lanes.
inline __m128i alphaLanes(__m128i px16) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

inline __m128i blendPlain4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128(), k255 = _mm_set1_epi16(255);
    auto half = [&](__m128i s16, __m128i d16) {
        const __m128i a = alphaLanes(s16);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, a), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(k255, a)), 8));
    };
    const __m128i mixed = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                           half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    const __m128i a32 = _mm_srli_epi32(s, 24);
    const __m128i full = _mm_cmpeq_epi32(a32, _mm_set1_epi32(255)), clear = _mm_cmpeq_epi32(a32, zero);
    const __m128i between = _mm_andnot_si128(_mm_or_si128(full, clear), mixed);
    return _mm_or_si128(_mm_or_si128(_mm_and_si128(full, s), _mm_and_si128(clear, d)), between);
}

inline __m128i blendTinted4(__m128i s, __m128i d, __m128i tint16) {
    const __m128i zero = _mm_setzero_si128(), k255 = _mm_set1_epi16(255);
    auto half = [&](__m128i s16, __m128i d16) {
        const __m128i t = div255x8(_mm_mullo_epi16(s16, tint16));  // tinted colour and alpha
        const __m128i a = alphaLanes(t);
        return _mm_add_epi16(div255x8(_mm_mullo_epi16(t, a)), div255x8(_mm_mullo_epi16(d16, _mm_sub_epi16(k255, a))));
    };
    return _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                            half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
}

inline __m128i copyTinted4(__m128i s, __m128i tint16) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), tint16)),
                            div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), tint16)));
}
#endif

void rowCopy(uint32_t* dst, const uint32_t* src, int n, bool flipX, SurfaceCopy::Tint t) {
    if (t.White()) {
        if (!flipX) {
            std::memcpy(dst, src, static_cast<size_t>(n) * 4);
            return;
        }
        int i = 0;
#if defined(__SSE2__)
        for (; i + 4 <= n; i += 4) store4(dst + i, load4(src, i, n, true));
#endif
        for (; i < n; ++i) dst[i] = at(src, i, n, true);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i tint16 = _mm_setr_epi16(t.b, t.g, t.r, 255, t.b, t.g, t.r, 255);
    for (; i + 4 <= n; i += 4) store4(dst + i, copyTinted4(load4(src, i, n, flipX), tint16));
#endif
    for (; i < n; ++i) dst[i] = copyTinted(at(src, i, n, flipX), t);
}

void rowBlend(uint32_t* dst, const uint32_t* src, int n, bool flipX, SurfaceCopy::Tint t) {
    int i = 0;
    if (t.Plain()) {
#if defined(__SSE2__)
        const __m128i amask = _mm_set1_epi32(static_cast<int>(0xff000000u));
        for (; i + 4 <= n; i += 4) {
            const __m128i s = load4(src, i, n, flipX);
            const __m128i a = _mm_and_si128(s, amask);
            const int full = _mm_movemask_epi8(_mm_cmpeq_epi32(a, amask));
            if (full == 0xffff) {
                store4(dst + i, s);
                continue;
            }
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_setzero_si128())) == 0xffff) continue;
            store4(dst + i, blendPlain4(s, _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i))));
        }
#endif
        for (; i < n; ++i) dst[i] = blendPlain(at(src, i, n, flipX), dst[i]);
        return;
    }
#if defined(__SSE2__)
    const __m128i tint16 = _mm_setr_epi16(t.b, t.g, t.r, t.a, t.b, t.g, t.r, t.a);
    const __m128i amask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; i + 4 <= n; i += 4) {
        const __m128i s = load4(src, i, n, flipX);
        // Clear pixels stay clear under any tint; the rest are worked out.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, amask), _mm_setzero_si128())) == 0xffff) continue;
        store4(dst + i, blendTinted4(s, _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i)), tint16));
    }
#endif
    for (; i < n; ++i) dst[i] = blendTinted(at(src, i, n, flipX), dst[i], t);
}
}  // namespace

void SurfaceCopy::Copy(uint32_t* dst, int dstPitch, const uint32_t* src, int srcPitch, int w, int h, bool flipX,
                       bool flipY, bool blend, Tint tint) {
    if (w <= 0 || h <= 0) return;
    if (blend && tint.a == 0) return;
    for (int y = 0; y < h; ++y) {
        const uint32_t* s = src + static_cast<long>(flipY ? h - 1 - y : y) * srcPitch;
        uint32_t* d = dst + static_cast<long>(y) * dstPitch;
        if (blend)
            rowBlend(d, s, w, flipX, tint);
        else
            rowCopy(d, s, w, flipX, tint);
    }
}

uint32_t SurfaceCopy::BlendPixel(uint32_t src, uint32_t dst, Tint tint) {
    return tint.Plain() ? blendPlain(src, dst) : blendTinted(src, dst, tint);
}

uint32_t SurfaceCopy::CopyPixel(uint32_t src, Tint tint) { return tint.White() ? src : copyTinted(src, tint); }
