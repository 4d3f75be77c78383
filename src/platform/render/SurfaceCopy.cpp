#include "platform/render/SurfaceCopy.h"
#include <algorithm>
#include <cstring>
#include <vector>
#include "platform/render/CpuFeatures.h"
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Eight pixels at a time where the processor has AVX2 (chosen when the
// program runs; the build itself assumes no more than SSE2).
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BG_SURFACE_COPY_AVX2 1
#include <immintrin.h>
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

#if defined(BG_SURFACE_COPY_AVX2)
// The same arithmetic as the four-pixel helpers above, on eight pixels
// (every step works within 128-bit halves, so the pixels keep their order).
#define BG_AVX2 __attribute__((target("avx2")))
BG_AVX2 inline __m256i load8(const uint32_t* src, int i, int n, bool flipX) {
    if (!flipX) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    return _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + n - 8 - i)),
                                       _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
}
BG_AVX2 inline void store8(uint32_t* dst, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), v); }
BG_AVX2 inline __m256i div255x16(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_set1_epi16(257));
}
BG_AVX2 inline __m256i alphaLanes8(__m256i px16) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
BG_AVX2 inline __m256i blendPlainHalf8(__m256i s16, __m256i d16) {
    const __m256i a = alphaLanes8(s16);
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s16, a), 8),
                            _mm256_srli_epi16(_mm256_mullo_epi16(d16, _mm256_sub_epi16(_mm256_set1_epi16(255), a)), 8));
}
BG_AVX2 inline __m256i blendPlain8(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i mixed =
        _mm256_packus_epi16(blendPlainHalf8(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero)),
                            blendPlainHalf8(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero)));
    const __m256i a32 = _mm256_srli_epi32(s, 24);
    const __m256i full = _mm256_cmpeq_epi32(a32, _mm256_set1_epi32(255)), clear = _mm256_cmpeq_epi32(a32, zero);
    const __m256i between = _mm256_andnot_si256(_mm256_or_si256(full, clear), mixed);
    return _mm256_or_si256(_mm256_or_si256(_mm256_and_si256(full, s), _mm256_and_si256(clear, d)), between);
}
BG_AVX2 inline __m256i blendTintedHalf8(__m256i s16, __m256i d16, __m256i tint16) {
    const __m256i t = div255x16(_mm256_mullo_epi16(s16, tint16));
    const __m256i a = alphaLanes8(t);
    return _mm256_add_epi16(div255x16(_mm256_mullo_epi16(t, a)),
                            div255x16(_mm256_mullo_epi16(d16, _mm256_sub_epi16(_mm256_set1_epi16(255), a))));
}

// Pixels [0, the last multiple of eight) of a blended row; returns how many.
BG_AVX2 int rowBlendAvx2(uint32_t* dst, const uint32_t* src, int n, bool flipX, SurfaceCopy::Tint t) {
    const __m256i amask = _mm256_set1_epi32(static_cast<int>(0xff000000u)), zero = _mm256_setzero_si256();
    int i = 0;
    if (t.Plain()) {
        for (; i + 8 <= n; i += 8) {
            const __m256i s = load8(src, i, n, flipX);
            const __m256i a = _mm256_and_si256(s, amask);
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, amask)) == -1) {
                store8(dst + i, s);
                continue;
            }
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)) == -1) continue;
            store8(dst + i, blendPlain8(s, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i))));
        }
        return i;
    }
    const __m256i tint16 = _mm256_setr_epi16(t.b, t.g, t.r, t.a, t.b, t.g, t.r, t.a, t.b, t.g, t.r, t.a, t.b, t.g,
                                             t.r, t.a);
    for (; i + 8 <= n; i += 8) {
        const __m256i s = load8(src, i, n, flipX);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, amask), zero)) == -1) continue;
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        store8(dst + i, _mm256_packus_epi16(
                            blendTintedHalf8(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), tint16),
                            blendTintedHalf8(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), tint16)));
    }
    return i;
}
#undef BG_AVX2

bool useAvx2 = true;  // tests compare both ways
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
#if defined(BG_SURFACE_COPY_AVX2)
    // What the eight-pixel loop leaves (under eight) goes on below, read
    // from the row's far end when mirrored just as the loops there do.
    if (useAvx2 && n >= 8 && CpuFeatures::Avx2()) i = rowBlendAvx2(dst, src, n, flipX, t);
#endif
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

bool SurfaceCopy::SetWideRows(bool on) {
#if defined(BG_SURFACE_COPY_AVX2)
    useAvx2 = on;
    return on && CpuFeatures::Avx2();
#else
    (void)on;
    return false;
#endif
}

// The linear stretch: 16.16 fixed-point steps through the source, each
// destination pixel centred on its source position (rounded as SDL rounds
// it), blended from its four neighbours with 7-bit weights, first down the
// columns, then along the row; pixels before the first source centre or
// past the last take the edge columns and rows as they are.
namespace {
struct Steps {
    int start = 0, step = 0, leftPad = 0, rightPad = 0;
};
Steps steps(int srcN, int dstN) {
    Steps s;
    s.step = static_cast<int>((static_cast<uint32_t>(srcN) << 16) / static_cast<uint32_t>(dstN));
    // The first centre, half a step in, rounded to 16.16, less half a pixel.
    s.start = static_cast<int>((static_cast<int64_t>(s.step) * 0x8000 + 0x8000) >> 16) - 0x8000;
    int sum = s.start;
    for (int i = 0; i < dstN; ++i, sum += s.step) {
        if (sum < 0) ++s.leftPad;
        else if (static_cast<int>(static_cast<uint32_t>(sum) >> 16) > srcN - 2) ++s.rightPad;
    }
    return s;
}
inline int frac7(int fp) { return (fp >> 9) & 127; }
// One source column of a row pair, each channel weighted down the column
// (wTop + wBottom == 128) and kept unrounded, in 16 bits a channel.
inline uint64_t column(uint32_t top, uint32_t bottom, uint32_t wTop, uint32_t wBottom) {
    uint64_t out = 0;
    for (int c = 0; c < 4; ++c)
        out |= static_cast<uint64_t>(((top >> (8 * c)) & 0xffu) * wTop + ((bottom >> (8 * c)) & 0xffu) * wBottom)
               << (16 * c);
    return out;
}
#if !defined(__SSE2__)
// Two columns weighted along the row (wLeft + wRight == 128), back to bytes.
inline uint32_t across(uint64_t left, uint64_t right, uint32_t wLeft, uint32_t wRight) {
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c)
        out |= static_cast<uint32_t>((((left >> (16 * c)) & 0xffffu) * wLeft + ((right >> (16 * c)) & 0xffffu) * wRight) >>
                                     14)
               << (8 * c);
    return out;
}
#endif
}  // namespace

void SurfaceCopy::Stretch(uint32_t* dst, int dstPitch, int dw, int dh, const uint32_t* src, int srcPitch, int sw,
                          int sh) {
    Stretch(dst, dstPitch, dw, dh, src, srcPitch, sw, sh, {0, 0, dw, dh});
}

void SurfaceCopy::Stretch(uint32_t* dst, int dstPitch, int dw, int dh, const uint32_t* src, int srcPitch, int sw,
                          int sh, Window part) {
    if (dw <= 0 || dh <= 0 || sw < 2 || sh < 2) return;
    part.x = std::max(part.x, 0);
    part.y = std::max(part.y, 0);
    part.w = std::min(part.w, dw - part.x);
    part.h = std::min(part.h, dh - part.y);
    if (part.w <= 0 || part.h <= 0) return;
    const Steps sx = steps(sw, dw), sy = steps(sh, dh);
    // Where each pixel of a row reads (the left of its two columns) and
    // their weights: the pads take the edge columns whole. Kept from call
    // to call (one per thread), as a crowd's health bars stretch hundreds a frame.
    struct Tap {
        int x;
        uint32_t wl, wr;
    };
    thread_local std::vector<Tap> taps;
    taps.resize(static_cast<size_t>(dw));
    {
        const int middle = dw - sx.leftPad - sx.rightPad;
        int o = 0;
        for (int k = 0; k < sx.leftPad; ++k) taps[o++] = {0, 128, 0};
        int fx = sx.start + sx.leftPad * sx.step;
        for (int k = 0; k < middle; ++k, fx += sx.step) {
            const uint32_t w0 = static_cast<uint32_t>(frac7(fx));
            taps[o++] = {static_cast<int>(static_cast<uint32_t>(fx) >> 16), 128 - w0, w0};
        }
        for (int k = 0; k < sx.rightPad; ++k) taps[o++] = {sw - 2, 0, 128};
    }
    // One row of source columns weighted down (16 bits a channel,
    // unrounded): those the window's pixels read.
    thread_local std::vector<uint64_t> cols;
    cols.resize(static_cast<size_t>(sw) + 1);
    const int c0 = taps[static_cast<size_t>(part.x)].x, c1 = taps[static_cast<size_t>(part.x + part.w - 1)].x + 2;
    for (int i = part.y; i < part.y + part.h; ++i) {
        const int fy = sy.start + i * sy.step;
        const bool padded = i < sy.leftPad || i > dh - 1 - sy.rightPad;
        const int row = padded ? (i < sy.leftPad ? 0 : sh - 1) : static_cast<int>(static_cast<uint32_t>(fy) >> 16);
        const uint32_t h0 = padded ? 0 : static_cast<uint32_t>(frac7(fy)), h1 = 128 - h0;
        const uint32_t* r0 = src + static_cast<long>(row) * srcPitch;
        const uint32_t* r1 = padded ? r0 : r0 + srcPitch;
        uint32_t* out = dst + static_cast<long>(i - part.y) * dstPitch - part.x;
        // Down the columns (row 0 weighted h1, row 1 h0), then along the
        // row, rounding down once at the end as SDL's vector code does.
        int x = c0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128(), wTop = _mm_set1_epi16(static_cast<short>(h1)),
                      wBottom = _mm_set1_epi16(static_cast<short>(h0));
        for (; x + 4 <= c1; x += 4) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + x));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r1 + x));
            const __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), wTop),
                                             _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), wBottom));
            const __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), wTop),
                                             _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), wBottom));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(&cols[static_cast<size_t>(x)]), lo);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(&cols[static_cast<size_t>(x) + 2]), hi);
        }
#endif
        for (; x < c1; ++x) cols[static_cast<size_t>(x)] = column(r0[x], r1[x], h1, h0);
#if defined(__SSE2__)
        for (int o = part.x; o < part.x + part.w; ++o) {
            const Tap& t = taps[static_cast<size_t>(o)];
            // Columns x and x + 1 side by side, their channels interleaved,
            // each pair weighted and summed at once.
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&cols[static_cast<size_t>(t.x)]));
            const __m128i pairs = _mm_unpacklo_epi16(v, _mm_srli_si128(v, 8));
            const __m128i sum = _mm_madd_epi16(pairs, _mm_set1_epi32(static_cast<int>(t.wr << 16 | t.wl)));
            const __m128i px = _mm_srli_epi32(sum, 14);
            const __m128i packed = _mm_packs_epi32(px, px);
            out[o] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed)));
        }
#else
        for (int o = part.x; o < part.x + part.w; ++o) {
            const Tap& t = taps[static_cast<size_t>(o)];
            out[o] = across(cols[static_cast<size_t>(t.x)], cols[static_cast<size_t>(t.x) + 1], t.wl, t.wr);
        }
#endif
    }
}

void SurfaceCopy::Fill(uint32_t* dst, int dstPitch, int w, int h, Tint c) {
    if (w <= 0 || h <= 0) return;
    const uint32_t a = c.a, inv = 255 - a;
    const uint32_t r = a == 255 ? c.r : div255(c.r * a), g = a == 255 ? c.g : div255(c.g * a),
                   b = a == 255 ? c.b : div255(c.b * a);
    const uint32_t solid = (r << 16) | (g << 8) | b;
    for (int y = 0; y < h; ++y) {
        uint32_t* d = dst + static_cast<long>(y) * dstPitch;
        if (a == 255) {
            for (int x = 0; x < w; ++x) d[x] = solid;
            continue;
        }
        int x = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128(), inv16 = _mm_set1_epi16(static_cast<short>(inv));
        const __m128i add = _mm_set1_epi32(static_cast<int>(solid));
        for (; x + 4 <= w; x += 4) {
            const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
            const __m128i lo = div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(px, zero), inv16));
            const __m128i hi = div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(px, zero), inv16));
            // Byte sums stay within 255 (the two parts weigh 255 together).
            store4(d + x, _mm_add_epi8(_mm_packus_epi16(lo, hi), add));
        }
#endif
        for (; x < w; ++x) {
            const uint32_t p = d[x];
            d[x] = ((div255(channel(p, 16) * inv) + r) << 16) | ((div255(channel(p, 8) * inv) + g) << 8) |
                   (div255(channel(p, 0) * inv) + b);
        }
    }
}
