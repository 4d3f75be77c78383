#include "platform/render/PartBlitter.h"
#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <thread>
#include <unordered_map>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#include "platform/core/ProcessReset.h"
#include "platform/core/Time.h"
#include "platform/render/CpuFeatures.h"
#include "platform/render/Display.h"
#include "platform/render/OcclusionMask.h"
#include "platform/render/Renderer2D.h"

namespace {
// Copies beyond this are all dropped and read again as they are drawn.
constexpr size_t kSourceBudget = size_t{16} << 20;
// A copy not drawn for this many frames (ten seconds at 60 per second) is
// dropped.
constexpr long kIdleFrames = 600;

// A texture's pixels, premultiplied ARGB (0xAARRGGBB), row after row.
// Every copy has a margin of kPad texels that repeat its edge (what
// clamping to the edge reads), so bilinear reads near the border need no
// bounds checks.
constexpr int kPad = 2;

struct Source {
    std::vector<uint32_t> px;  // (w + 2 kPad) x (h + 2 kPad), the picture at (kPad, kPad)
    int w = 0, h = 0, stride = 0;
    const uint32_t* origin() const { return px.data() + kPad * stride + kPad; }
    // The texels that are not fully transparent lie in [x0, x1) x [y0, y1)
    // (empty when x0 >= x1): only that box is worth visiting.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Summed counts of opaque texels: entry (x, y) of a (w + 1) wide table
    // counts those in [0, x) x [0, y), modulo 65536 (half the memory of
    // full counts; a box's count is exact from its four corners while the
    // box holds fewer texels than that). Empty when none is opaque.
    std::vector<uint16_t> opaqueSat;
    // The picture's rows in bands of kBand, each with the widest run of
    // columns [solid0, solid1) opaque in all of its rows and the columns
    // [reach0, reach1) that hold any opaque texel in them (runs empty when
    // from >= to): a few bytes that answer most questions of cover without
    // reaching into the counts, which are big and seldom cached.
    struct Band {
        int solid0 = 0, solid1 = 0, reach0 = 0, reach1 = 0;
    };
    std::vector<Band> bands;
    // The visible texels' reach along the diagonals (kSlants): for
    // direction (u, v), the lowest and highest u x + v y over the texels
    // (x, y) that are not fully transparent. With the box above they bound
    // the picture's outline by an octagon, so a row visits little of a
    // turned part's clear corners. (More directions cut some 4 % more of
    // the boss's part pixels, for more than that in work on every row.)
    struct Reach {
        int lo = 0, hi = -1;
    };
    Reach slants[2];
    long lastUsed = 0;  // Time::frameCount when last drawn or asked to cover
};
struct Slant {
    int u, v;
};
constexpr Slant kSlants[2] = {{1, 1}, {1, -1}};
constexpr int kSlantCount = 2;
constexpr int kBandShift = 3;
constexpr int kBand = 1 << kBandShift;

struct State {
    bool enabled = true;
    std::unordered_map<SDL_Texture*, Source> sources;
    size_t bytes = 0;
    int drawn = 0;
    long pixels = 0;
    SDL_Renderer* kindOf = nullptr;  // renderer the software flag was read for
    bool software = false;
    PartBlitter::Path path = PartBlitter::BestPath();
    PartBlitter::Splitting splitting = PartBlitter::Splitting::Auto;
    bool outline = true;  // see SetOutlineBounds
    long frame = -1;  // Time::frameCount of the pixels below
    long framePixels = 0, lastFramePixels = 0;
    bool busy = false;  // see Busy
    long nextSweep = 0;  // frame of the next look for idle copies
};
// Frames that visit this many part pixels count as busy (see Busy): the
// boss alone brings some 400000, a battle's usual figures a quarter.
constexpr long kBusyParts = 150000;
// Frames that visit this many part pixels (a crowd far beyond the usual
// battle's hundred thousand) share big quads' rows with a second thread.
// Only big quads: most of a crowd's parts are small and mostly hidden by
// the parts in front, and handing a few hundred pixels over costs more than
// it saves (measured: sharing every quad of over 3000 pixels made the
// 200-enemy frame slower, not faster).
#if !defined(BLADEGUARD_WEB)
constexpr long kBusyFrame = 400000;
constexpr long kBigQuad = 40000;
#endif
// Never destroyed: the renderer forgets freed textures here, also while
// other statics free theirs as the program exits.
State& S() {
    static State& s = *new State;
    return s;
}
BG_ON_PROCESS_RESET(ProcessReset::kEngine) {
    S().drawn = 0;
    S().pixels = 0;
    S().enabled = true;
    S().path = PartBlitter::BestPath();
    S().splitting = PartBlitter::Splitting::Auto;
    S().outline = true;
    S().frame = -1;
    S().framePixels = S().lastFramePixels = 0;
    S().busy = false;
    S().nextSweep = 0;
}

bool softwareRenderer(SDL_Renderer* r) {
    State& s = S();
    if (r != s.kindOf) {
        s.kindOf = r;
        SDL_RendererInfo info;
        s.software = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }
    return s.software;
}

uint32_t premultiply(uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    auto ch = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (ch((p >> 16) & 0xff) << 16) | (ch((p >> 8) & 0xff) << 8) | ch(p & 0xff);
}

size_t bytesOf(const Source& src) {
    return src.px.size() * 4 + src.opaqueSat.size() * 2 + src.bands.size() * sizeof(Source::Band);
}

// The bands of a picture (see Source::Band), from its straight ARGB pixels.
void findBands(Source& src, const std::vector<uint32_t>& raw) {
    const int w = src.w, h = src.h;
    src.bands.assign(static_cast<size_t>((h + kBand - 1) >> kBandShift), {});
    std::vector<uint8_t> solid(static_cast<size_t>(w));
    for (size_t b = 0; b < src.bands.size(); ++b) {
        std::fill(solid.begin(), solid.end(), 1);
        Source::Band& band = src.bands[b];
        band.reach0 = w;
        const int r0 = static_cast<int>(b) << kBandShift, r1 = std::min(h, r0 + kBand);
        for (int r = r0; r < r1; ++r) {
            const uint32_t* row = raw.data() + static_cast<size_t>(r) * static_cast<size_t>(w);
            for (int c = 0; c < w; ++c) {
                if (row[c] >> 24 != 255) {
                    solid[static_cast<size_t>(c)] = 0;
                    continue;
                }
                band.reach0 = std::min(band.reach0, c);
                band.reach1 = std::max(band.reach1, c + 1);
            }
        }
        for (int c = 0; c < w;) {
            if (!solid[static_cast<size_t>(c)]) {
                ++c;
                continue;
            }
            int e = c + 1;
            while (e < w && solid[static_cast<size_t>(e)]) ++e;
            if (e - c > band.solid1 - band.solid0) band.solid0 = c, band.solid1 = e;
            c = e;
        }
    }
}

// Reads a texture's pixels through a render target of the same size: the
// software renderer keeps them where only it can see them.
const Source* sourceOf(SDL_Renderer* r, SDL_Texture* tex) {
    State& s = S();
    // A texture read here carries a mark, so a new texture that SDL happens
    // to place at a freed one's address (not every owner says when one
    // goes) is read afresh instead of showing the old pixels.
    static char mark;
    auto it = s.sources.find(tex);
    if (it != s.sources.end()) {
        if (SDL_GetTextureUserData(tex) == &mark) {
            it->second.lastUsed = Time::frameCount;
            return &it->second;
        }
        PartBlitter::Forget(tex);
    }
    if (s.bytes > kSourceBudget) PartBlitter::Reset();
    int w = 0, h = 0;
    if (SDL_QueryTexture(tex, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0 || w > 4096 || h > 4096)
        return nullptr;
    SDL_Texture* scratch = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!scratch) return nullptr;
    Source src;
    src.w = w;
    src.h = h;
    src.stride = w + 2 * kPad;
    std::vector<uint32_t> raw(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 cr = 255, cg = 255, cb = 255, ca = 255;
    SDL_GetTextureBlendMode(tex, &blend);
    SDL_GetTextureColorMod(tex, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(tex, &ca);
    bool ok = SDL_SetRenderTarget(r, scratch) == 0;
    if (ok) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        ok = SDL_RenderCopy(r, tex, nullptr, nullptr) == 0 &&
             SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, raw.data(), w * 4) == 0;
        SDL_SetRenderTarget(r, nullptr);
        SDL_SetTextureBlendMode(tex, blend);
        SDL_SetTextureColorMod(tex, cr, cg, cb);
        SDL_SetTextureAlphaMod(tex, ca);
    }
    SDL_DestroyTexture(scratch);
    if (!ok) return nullptr;
    src.px.assign(static_cast<size_t>(src.stride) * static_cast<size_t>(h + 2 * kPad), 0);
    src.x0 = w;
    src.y0 = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p =
                premultiply(raw[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]);
            src.px[static_cast<size_t>(y + kPad) * static_cast<size_t>(src.stride) + static_cast<size_t>(x + kPad)] = p;
            if (!p) continue;
            src.x0 = std::min(src.x0, x);
            src.x1 = std::max(src.x1, x + 1);
            src.y0 = std::min(src.y0, y);
            src.y1 = std::max(src.y1, y + 1);
        }
    // A row's reach along each slant is at its first or last visible texel.
    for (Source::Reach& reach : src.slants) reach = {INT32_MAX, INT32_MIN};
    for (int y = 0; y < h; ++y) {
        const uint32_t* line = raw.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
        int first = 0, last = w - 1;
        while (first < w && (line[first] >> 24) == 0) ++first;
        if (first == w) continue;
        while ((line[last] >> 24) == 0) --last;
        for (int i = 0; i < kSlantCount; ++i) {
            const Slant d = kSlants[i];
            Source::Reach& reach = src.slants[i];
            for (int x : {first, last}) {
                reach.lo = std::min(reach.lo, d.u * x + d.v * y);
                reach.hi = std::max(reach.hi, d.u * x + d.v * y);
            }
        }
    }
    const int stride = src.stride;
    uint32_t* px = src.px.data();
    for (int y = kPad; y < h + kPad; ++y)
        for (int i = 0; i < kPad; ++i) {
            px[y * stride + i] = px[y * stride + kPad];
            px[y * stride + w + kPad + i] = px[y * stride + w + kPad - 1];
        }
    for (int i = 0; i < kPad; ++i) {
        std::memcpy(px + i * stride, px + kPad * stride, static_cast<size_t>(stride) * 4);
        std::memcpy(px + (h + kPad + i) * stride, px + (h + kPad - 1) * stride, static_cast<size_t>(stride) * 4);
    }
    bool anyOpaque = false;
    for (uint32_t p : raw) anyOpaque = anyOpaque || (p >> 24) == 255;
    if (anyOpaque) {
        const size_t satW = static_cast<size_t>(w) + 1;
        src.opaqueSat.assign(satW * static_cast<size_t>(h + 1), 0);
        for (int y = 0; y < h; ++y) {
            uint16_t rowSum = 0;
            for (int x = 0; x < w; ++x) {
                rowSum = static_cast<uint16_t>(
                    rowSum +
                    ((raw[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] >> 24) == 255));
                src.opaqueSat[(static_cast<size_t>(y) + 1) * satW + static_cast<size_t>(x) + 1] = static_cast<uint16_t>(
                    src.opaqueSat[static_cast<size_t>(y) * satW + static_cast<size_t>(x) + 1] + rowSum);
            }
        }
    }
    if (anyOpaque) findBands(src, raw);
    SDL_SetTextureUserData(tex, &mark);
    src.lastUsed = Time::frameCount;
    s.bytes += bytesOf(src);
    return &s.sources.emplace(tex, std::move(src)).first->second;
}

struct Tint {
    uint32_t a = 256, r = 256, g = 256, b = 256;  // premultiplied multipliers, 0..256
    bool white = true;                            // r == g == b == a
    bool identity = true;                         // all 256
};

// Mixes two premultiplied pixels, f/256 of b (f in 0..256), two channels
// at a time.
inline uint32_t mix(uint32_t a, uint32_t b, uint32_t f) {
    const uint32_t g = 256 - f;
    const uint32_t rb = (((a & 0xff00ffu) * g + (b & 0xff00ffu) * f) >> 8) & 0xff00ffu;
    const uint32_t ag = ((((a >> 8) & 0xff00ffu) * g + ((b >> 8) & 0xff00ffu) * f) >> 8) & 0xff00ffu;
    return rb | (ag << 8);
}

// Every channel times m/256 (m in 0..256).
inline uint32_t scale(uint32_t p, uint32_t m) {
    return ((((p & 0xff00ffu) * m) >> 8) & 0xff00ffu) | (((((p >> 8) & 0xff00ffu) * m) >> 8) & 0xff00ffu) << 8;
}

inline uint32_t tinted(uint32_t p, const Tint& t) {
    if (t.identity) return p;
    if (t.white) return scale(p, t.a);
    return ((((p >> 24) * t.a) >> 8) << 24) | (((((p >> 16) & 0xff) * t.r) >> 8) << 16) |
           (((((p >> 8) & 0xff) * t.g) >> 8) << 8) | (((p & 0xff) * t.b) >> 8);
}

// Source over destination, the source premultiplied.
inline uint32_t over(uint32_t src, uint32_t dst) {
    const uint32_t a = src >> 24;
    if (a == 255) return src;
    return src + scale(dst, 256 - a);
}

// The span of x where f0 + k x lies in [from, to], intersected with [lo, hi]
// (invK = 1 / k, 0 when k is 0: then f0 decides for the whole row).
inline void narrow(double f0, double invK, double from, double to, double& lo, double& hi) {
    if (invK == 0) {
        if (f0 < from || f0 > to) hi = lo - 1;
        return;
    }
    double a = (from - f0) * invK, b = (to - f0) * invK;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
}

inline int ceilInt(double v) {
    const int i = static_cast<int>(v);
    return i + (v > i ? 1 : 0);
}

// 16.16 fixed point, rounded to the nearest.
// (Halves may round either way; without the library call.)
inline int64_t fixed64(double v) {
    const double f = v * 65536.0 + 0.5;
    const auto i = static_cast<int64_t>(f);
    return i - (f < static_cast<double>(i) ? 1 : 0);
}
inline int32_t fixed(double v) { return static_cast<int32_t>(fixed64(v)); }

// What one quad's pixels share: the tint and the target's spare byte.
struct Kernel {
    Tint tint;
    uint32_t keepX = 0;
};

// The upper-left texel of the four a sample mixes. Clamp: the row reaches
// past the texture's margin, so indices are held to it.
template <bool Clamp>
inline const uint32_t* texelsAt(const Source& src, int32_t sf, int32_t tf) {
    int ix = sf >> 16, iy = tf >> 16;
    if constexpr (Clamp) {
        ix = std::clamp(ix, -kPad, src.w + kPad - 2);
        iy = std::clamp(iy, -kPad, src.h + kPad - 2);
    }
    return src.origin() + iy * src.stride + ix;
}

// One row of a quad: pixels [xs, xe) of `row`, texel coordinates (16.16,
// less half a texel) starting at (sf, tf) and stepping (ds, dt). Four
// clear texels draw nothing and four equal ones need no mixing. The vector
// loop below mixes two pixels at a time without those branches (they cost
// it more in mispredictions than they save), and rounds alike.
template <bool Clamp>
void spanPlain(uint32_t* row, int xs, int xe, int32_t sf, int32_t tf, int32_t ds, int32_t dt, const Source& src,
               const Kernel& k) {
    const int stride = src.stride;
    const Tint t = k.tint;  // copies: the row stores could alias them
    const uint32_t keepX = k.keepX;
    for (int x = xs; x < xe; ++x, sf += ds, tf += dt) {
        const uint32_t* r0 = texelsAt<Clamp>(src, sf, tf);
        uint64_t top, bot;  // the texel pairs above and below the sample point
        std::memcpy(&top, r0, 8);
        std::memcpy(&bot, r0 + stride, 8);
        if ((top | bot) == 0) continue;  // clear all round: nothing to do
        const uint32_t p00 = static_cast<uint32_t>(top);
        uint32_t p;
        if (top == bot && p00 == static_cast<uint32_t>(top >> 32)) {
            p = p00;  // a flat area needs no mixing
        } else {
            const uint32_t fx = (static_cast<uint32_t>(sf) >> 8) & 0xff, fy = (static_cast<uint32_t>(tf) >> 8) & 0xff;
            p = mix(mix(p00, r0[stride], fy), mix(r0[1], r0[stride + 1], fy), fx);  // as the vector loops round
        }
        p = tinted(p, t);
        if (p == 0) continue;
        row[x] = over(p, row[x]) | keepX;
    }
}

#if defined(__SSE2__)
template <bool Clamp>
void spanSse2(uint32_t* row, int xs, int xe, int32_t sf, int32_t tf, int32_t ds, int32_t dt, const Source& src,
              const Kernel& k) {
    const int stride = src.stride;
    const Tint t = k.tint;
    const bool identity = t.identity;
    const __m128i zero = _mm_setzero_si128();
    const __m128i tintv = _mm_setr_epi16(static_cast<short>(t.b), static_cast<short>(t.g), static_cast<short>(t.r),
                                         static_cast<short>(t.a), 0, 0, 0, 0);
    const __m128i k256 = _mm_set1_epi16(256);
    const __m128i xMask = _mm_cvtsi32_si128(static_cast<int>(k.keepX));
    const uint32_t* texels = src.origin();
    int x = xs;
    if constexpr (!Clamp) {
        // Two pixels at a time: the mixing, the tint and the blend share
        // their registers.
        const __m128i tint2 = _mm_unpacklo_epi64(tintv, tintv);
        const __m128i xMask2 = _mm_unpacklo_epi32(xMask, xMask);
        for (; x + 1 < xe; x += 2, sf += 2 * ds, tf += 2 * dt) {
            const int32_t sf1 = sf + ds, tf1 = tf + dt;
            const uint32_t* p0 = texels + (tf >> 16) * stride + (sf >> 16);
            const uint32_t* p1 = texels + (tf1 >> 16) * stride + (sf1 >> 16);
            const __m128i top =
                _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p0))),
                                              reinterpret_cast<const double*>(p1)));
            const __m128i bot = _mm_castpd_si128(
                _mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p0 + stride))),
                             reinterpret_cast<const double*>(p1 + stride)));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(top, bot), zero)) == 0xffff) continue;
            const short fy0 = static_cast<short>((static_cast<uint32_t>(tf) >> 8) & 0xff);
            const short fy1 = static_cast<short>((static_cast<uint32_t>(tf1) >> 8) & 0xff);
            const short fx0 = static_cast<short>((static_cast<uint32_t>(sf) >> 8) & 0xff);
            const short fx1 = static_cast<short>((static_cast<uint32_t>(sf1) >> 8) & 0xff);
            const __m128i wy0 = _mm_set1_epi16(fy0), wy1 = _mm_set1_epi16(fy1);
            const __m128i v0 =
                _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(top, zero), _mm_sub_epi16(k256, wy0)),
                                             _mm_mullo_epi16(_mm_unpacklo_epi8(bot, zero), wy0)),
                               8);
            const __m128i v1 =
                _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(top, zero), _mm_sub_epi16(k256, wy1)),
                                             _mm_mullo_epi16(_mm_unpackhi_epi8(bot, zero), wy1)),
                               8);
            const short gx0 = static_cast<short>(256 - fx0), gx1 = static_cast<short>(256 - fx1);
            const __m128i h0 = _mm_mullo_epi16(v0, _mm_setr_epi16(gx0, gx0, gx0, gx0, fx0, fx0, fx0, fx0));
            const __m128i h1 = _mm_mullo_epi16(v1, _mm_setr_epi16(gx1, gx1, gx1, gx1, fx1, fx1, fx1, fx1));
            __m128i px = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(h0, h1), _mm_unpackhi_epi64(h0, h1)), 8);
            if (!identity) px = _mm_srli_epi16(_mm_mullo_epi16(px, tint2), 8);
            // Premultiplied: out = src + dst (256 - alpha) / 256, which keeps
            // the destination under a clear pixel and covers it under an
            // opaque one.
            const __m128i alpha =
                _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
            const __m128i d = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + x)), zero);
            const __m128i out = _mm_add_epi16(px, _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(k256, alpha)), 8));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(row + x), _mm_or_si128(_mm_packus_epi16(out, out), xMask2));
        }
    }
    for (; x < xe; ++x, sf += ds, tf += dt) {
        const uint32_t* r0 = texelsAt<Clamp>(src, sf, tf);
        const uint32_t fx = (static_cast<uint32_t>(sf) >> 8) & 0xff, fy = (static_cast<uint32_t>(tf) >> 8) & 0xff;
        uint64_t top, bot;  // the texel pairs above and below the sample point
        std::memcpy(&top, r0, 8);
        std::memcpy(&bot, r0 + stride, 8);
        if ((top | bot) == 0) continue;  // clear all round: nothing to do
        __m128i px;                      // the source pixel, four 16-bit channels
        if (top == bot && static_cast<uint32_t>(top) == static_cast<uint32_t>(top >> 32)) {
            // A flat area needs no mixing.
            px = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(static_cast<uint32_t>(top))), zero);
        } else {
            const __m128i a = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0)), zero);
            const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + stride)), zero);
            const __m128i wy = _mm_set1_epi16(static_cast<short>(fy));
            const __m128i v =
                _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, _mm_sub_epi16(k256, wy)), _mm_mullo_epi16(b, wy)), 8);
            const short gx = static_cast<short>(256 - fx), wx = static_cast<short>(fx);
            const __m128i hx = _mm_mullo_epi16(v, _mm_setr_epi16(gx, gx, gx, gx, wx, wx, wx, wx));
            px = _mm_srli_epi16(_mm_add_epi16(hx, _mm_srli_si128(hx, 8)), 8);
        }
        if (!identity) px = _mm_srli_epi16(_mm_mullo_epi16(px, tintv), 8);
        const int a8 = _mm_extract_epi16(px, 3);
        if (a8 == 0) continue;  // premultiplied: nothing to add
        __m128i out = px;
        if (a8 != 255) {
            // Premultiplied: out = src + dst (256 - alpha) / 256.
            const __m128i alpha = _mm_shufflelo_epi16(px, _MM_SHUFFLE(3, 3, 3, 3));
            const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(row[x])), zero);
            out = _mm_add_epi16(px, _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(k256, alpha)), 8));
        }
        row[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_or_si128(_mm_packus_epi16(out, out), xMask)));
    }
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#define BG_PART_AVX2 1
// The texel pair at `at` (a pixel's two upper or lower texels) and the
// one at `next`, in the low and high halves: plain SSE2, so both wide
// loops take it inline.
__attribute__((always_inline)) inline __m128i twoPairs(const uint32_t* at, const uint32_t* next) {
    return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at))),
                                         reinterpret_cast<const double*>(next)));
}

// Four pixels at a time where the processor has AVX2 (chosen as the
// program runs; the build targets plain SSE2). The same mixes in the same
// order as the SSE2 pairs, so the same pixels; rows within the margin only,
// and the last pixels of a row go to the SSE2 loop.
__attribute__((target("avx2"))) void spanAvx2(uint32_t* row, int xs, int xe, int32_t sf, int32_t tf, int32_t ds,
                                              int32_t dt, const Source& src, const Kernel& k) {
    const int stride = src.stride;
    const Tint t = k.tint;
    const bool identity = t.identity;
    const uint32_t* texels = src.origin();
    const __m256i k256 = _mm256_set1_epi16(256);
    const __m128i k256x = _mm_set1_epi32(256), low8 = _mm_set1_epi32(0xff), stridev = _mm_set1_epi32(stride);
    const __m256i tint4 = _mm256_setr_epi16(
        static_cast<short>(t.b), static_cast<short>(t.g), static_cast<short>(t.r), static_cast<short>(t.a),
        static_cast<short>(t.b), static_cast<short>(t.g), static_cast<short>(t.r), static_cast<short>(t.a),
        static_cast<short>(t.b), static_cast<short>(t.g), static_cast<short>(t.r), static_cast<short>(t.a),
        static_cast<short>(t.b), static_cast<short>(t.g), static_cast<short>(t.r), static_cast<short>(t.a));
    const __m128i xMask4 = _mm_set1_epi32(static_cast<int>(k.keepX));
    // Byte shuffles that spread one pixel's weight (the low 16 bits of its
    // 32-bit lane) over a 128-bit lane: pixels 0 and 2 for the low halves
    // of the texel pairs, 1 and 3 for the high ones.
    const __m256i spreadLo = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 8, 9, 8, 9, 8, 9, 8, 9,
                                              8, 9, 8, 9, 8, 9, 8, 9);
    const __m256i spreadHi = _mm256_setr_epi8(4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 12, 13, 12, 13, 12, 13,
                                              12, 13, 12, 13, 12, 13, 12, 13, 12, 13);
    __m128i sv = _mm_add_epi32(_mm_set1_epi32(sf), _mm_setr_epi32(0, ds, 2 * ds, 3 * ds));
    __m128i tv = _mm_add_epi32(_mm_set1_epi32(tf), _mm_setr_epi32(0, dt, 2 * dt, 3 * dt));
    const __m128i ds4 = _mm_set1_epi32(4 * ds), dt4 = _mm_set1_epi32(4 * dt);
    int x = xs;
    for (; x + 3 < xe; x += 4, sv = _mm_add_epi32(sv, ds4), tv = _mm_add_epi32(tv, dt4)) {
        const __m128i idx = _mm_add_epi32(_mm_mullo_epi32(_mm_srai_epi32(tv, 16), stridev), _mm_srai_epi32(sv, 16));
        const uint32_t* p0 = texels + _mm_cvtsi128_si32(idx);
        const uint32_t* p1 = texels + _mm_extract_epi32(idx, 1);
        const uint32_t* p2 = texels + _mm_extract_epi32(idx, 2);
        const uint32_t* p3 = texels + _mm_extract_epi32(idx, 3);
        // 128-bit lanes: pixels 0 and 1, then 2 and 3.
        const __m256i top = _mm256_set_m128i(twoPairs(p2, p3), twoPairs(p0, p1));
        const __m256i bot = _mm256_set_m128i(twoPairs(p2 + stride, p3 + stride), twoPairs(p0 + stride, p1 + stride));
        const __m256i any = _mm256_or_si256(top, bot);
        if (_mm256_testz_si256(any, any)) continue;  // clear all round
        const __m128i fy = _mm_and_si128(_mm_srli_epi32(tv, 8), low8), fx = _mm_and_si128(_mm_srli_epi32(sv, 8), low8);
        const __m256i fy2 = _mm256_broadcastsi128_si256(fy);
        const __m256i fyLo = _mm256_shuffle_epi8(fy2, spreadLo), fyHi = _mm256_shuffle_epi8(fy2, spreadHi);
        const __m256i zero = _mm256_setzero_si256();
        const __m256i vLo = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(top, zero), _mm256_sub_epi16(k256, fyLo)),
                             _mm256_mullo_epi16(_mm256_unpacklo_epi8(bot, zero), fyLo)),
            8);
        const __m256i vHi = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(top, zero), _mm256_sub_epi16(k256, fyHi)),
                             _mm256_mullo_epi16(_mm256_unpackhi_epi8(bot, zero), fyHi)),
            8);
        // Left texel by 256 - fx, right one by fx.
        const __m256i fx2 = _mm256_broadcastsi128_si256(fx), gx2 = _mm256_broadcastsi128_si256(_mm_sub_epi32(k256x, fx));
        const __m256i wLo = _mm256_blend_epi16(_mm256_shuffle_epi8(gx2, spreadLo), _mm256_shuffle_epi8(fx2, spreadLo), 0xf0);
        const __m256i wHi = _mm256_blend_epi16(_mm256_shuffle_epi8(gx2, spreadHi), _mm256_shuffle_epi8(fx2, spreadHi), 0xf0);
        const __m256i hLo = _mm256_mullo_epi16(vLo, wLo), hHi = _mm256_mullo_epi16(vHi, wHi);
        __m256i px =
            _mm256_srli_epi16(_mm256_add_epi16(_mm256_unpacklo_epi64(hLo, hHi), _mm256_unpackhi_epi64(hLo, hHi)), 8);
        if (!identity) px = _mm256_srli_epi16(_mm256_mullo_epi16(px, tint4), 8);
        const __m256i alpha =
            _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(px, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m256i d = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)));
        const __m256i out =
            _mm256_add_epi16(px, _mm256_srli_epi16(_mm256_mullo_epi16(d, _mm256_sub_epi16(k256, alpha)), 8));
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(out, out), _MM_SHUFFLE(3, 1, 2, 0));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x),
                         _mm_or_si128(_mm256_castsi256_si128(packed), xMask4));
    }
    if (x < xe)
        spanSse2<false>(row, x, xe, sf + ds * (x - xs), tf + dt * (x - xs), ds, dt, src, k);
}

// Eight pixels at a time where the processor has AVX-512 (byte and word
// lanes): the AVX2 loop's mixes in the same order on twice the lanes, so
// the same pixels. Each 128-bit lane holds two pixels, as there; the
// weights reach their lanes by one word permute each instead of the byte
// shuffles and blends.
#if defined(__GNUC__) && !defined(__clang__)
// GCC 12's own intrinsics start some results from a self-initialised
// "undefined" register, which its uninitialised-use check flags.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// The texel pairs at eight offsets from `base`, pixel j's in 64-bit lane j.
// Loaded one by one: the gather instruction was slower here.
__attribute__((target("avx512f,avx512bw,avx512vl,avx2"), always_inline)) inline __m512i eightPairs(const uint32_t* base,
                                                                                                 const int* at) {
    const __m256i lo = _mm256_set_m128i(twoPairs(base + at[2], base + at[3]), twoPairs(base + at[0], base + at[1]));
    const __m256i hi = _mm256_set_m128i(twoPairs(base + at[6], base + at[7]), twoPairs(base + at[4], base + at[5]));
    return _mm512_inserti64x4(_mm512_castsi256_si512(lo), hi, 1);
}

__attribute__((target("avx512f,avx512bw,avx512vl,avx2"))) void spanAvx512(uint32_t* row, int xs, int xe, int32_t sf,
                                                                           int32_t tf, int32_t ds, int32_t dt,
                                                                           const Source& src, const Kernel& k) {
    const int stride = src.stride;
    const Tint t = k.tint;
    const bool identity = t.identity;
    const uint32_t* texels = src.origin();
    const __m512i k256 = _mm512_set1_epi16(256);
    const __m256i k256d = _mm256_set1_epi32(256), low8 = _mm256_set1_epi32(0xff), stridev = _mm256_set1_epi32(stride);
    const __m512i tint8 = _mm512_set4_epi32(static_cast<int>(t.a << 16 | t.r), static_cast<int>(t.g << 16 | t.b),
                                            static_cast<int>(t.a << 16 | t.r), static_cast<int>(t.g << 16 | t.b));
    const __m256i xMask8 = _mm256_set1_epi32(static_cast<int>(k.keepX));
    // Word indices into (fy) or (fx, gx) held as 32-bit lanes, pixel j's
    // value in word 2j (gx's from word 16): 128-bit lane l mixes pixels
    // 2l (Lo) and 2l + 1 (Hi).
    const __m512i spreadLo = _mm512_set_epi16(12, 12, 12, 12, 12, 12, 12, 12, 8, 8, 8, 8, 8, 8, 8, 8, 4, 4, 4, 4, 4, 4,
                                              4, 4, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m512i spreadHi = _mm512_set_epi16(14, 14, 14, 14, 14, 14, 14, 14, 10, 10, 10, 10, 10, 10, 10, 10, 6, 6, 6, 6,
                                              6, 6, 6, 6, 2, 2, 2, 2, 2, 2, 2, 2);
    // Left texel by 256 - fx (gx), right one by fx.
    const __m512i weighLo = _mm512_set_epi16(12, 12, 12, 12, 28, 28, 28, 28, 8, 8, 8, 8, 24, 24, 24, 24, 4, 4, 4, 4, 20,
                                             20, 20, 20, 0, 0, 0, 0, 16, 16, 16, 16);
    const __m512i weighHi = _mm512_set_epi16(14, 14, 14, 14, 30, 30, 30, 30, 10, 10, 10, 10, 26, 26, 26, 26, 6, 6, 6, 6,
                                             22, 22, 22, 22, 2, 2, 2, 2, 18, 18, 18, 18);
    const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i sv = _mm256_add_epi32(_mm256_set1_epi32(sf), _mm256_mullo_epi32(steps, _mm256_set1_epi32(ds)));
    __m256i tv = _mm256_add_epi32(_mm256_set1_epi32(tf), _mm256_mullo_epi32(steps, _mm256_set1_epi32(dt)));
    const __m256i ds8 = _mm256_set1_epi32(8 * ds), dt8 = _mm256_set1_epi32(8 * dt);
    const __m512i zero = _mm512_setzero_si512();
    // The row's last pixels take one step with the lanes past its end
    // switched off: they read the first pixel's texels (a row's texels
    // beyond its end may lie outside the picture's margin), and the
    // display under them is neither read nor written.
    for (int x = xs; x < xe; x += 8, sv = _mm256_add_epi32(sv, ds8), tv = _mm256_add_epi32(tv, dt8)) {
        const int left = xe - x;
        const auto live = static_cast<__mmask8>(left >= 8 ? 0xff : (1u << left) - 1);
        __m256i idx = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(tv, 16), stridev), _mm256_srai_epi32(sv, 16));
        if (left < 8) idx = _mm256_mask_blend_epi32(live, _mm256_broadcastd_epi32(_mm256_castsi256_si128(idx)), idx);
        // Lane pairs: pixel j's two texels in 64-bit lane j.
        alignas(32) int at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), idx);
        const __m512i top = eightPairs(texels, at), bot = eightPairs(texels + stride, at);
        if (!_mm512_test_epi64_mask(_mm512_or_si512(top, bot), _mm512_or_si512(top, bot))) continue;  // clear all round
        const __m256i fy = _mm256_and_si256(_mm256_srli_epi32(tv, 8), low8), fx = _mm256_and_si256(_mm256_srli_epi32(sv, 8), low8);
        const __m512i fy2 = _mm512_castsi256_si512(fy);
        const __m512i fyLo = _mm512_permutexvar_epi16(spreadLo, fy2), fyHi = _mm512_permutexvar_epi16(spreadHi, fy2);
        const __m512i vLo = _mm512_srli_epi16(
            _mm512_add_epi16(_mm512_mullo_epi16(_mm512_unpacklo_epi8(top, zero), _mm512_sub_epi16(k256, fyLo)),
                             _mm512_mullo_epi16(_mm512_unpacklo_epi8(bot, zero), fyLo)),
            8);
        const __m512i vHi = _mm512_srli_epi16(
            _mm512_add_epi16(_mm512_mullo_epi16(_mm512_unpackhi_epi8(top, zero), _mm512_sub_epi16(k256, fyHi)),
                             _mm512_mullo_epi16(_mm512_unpackhi_epi8(bot, zero), fyHi)),
            8);
        const __m512i fg = _mm512_inserti64x4(_mm512_castsi256_si512(fx), _mm256_sub_epi32(k256d, fx), 1);
        const __m512i wLo = _mm512_permutexvar_epi16(weighLo, fg), wHi = _mm512_permutexvar_epi16(weighHi, fg);
        const __m512i hLo = _mm512_mullo_epi16(vLo, wLo), hHi = _mm512_mullo_epi16(vHi, wHi);
        __m512i px =
            _mm512_srli_epi16(_mm512_add_epi16(_mm512_unpacklo_epi64(hLo, hHi), _mm512_unpackhi_epi64(hLo, hHi)), 8);
        if (!identity) px = _mm512_srli_epi16(_mm512_mullo_epi16(px, tint8), 8);
        const __m512i alpha =
            _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(px, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m256i under =
            left < 8 ? _mm256_maskz_loadu_epi32(live, row + x) : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
        const __m512i d = _mm512_cvtepu8_epi16(under);
        const __m512i out =
            _mm512_add_epi16(px, _mm512_srli_epi16(_mm512_mullo_epi16(d, _mm512_sub_epi16(k256, alpha)), 8));
        // Every channel is at most 255 (premultiplied: colour within
        // alpha), so narrowing is the other loops' saturating pack.
        const __m256i done = _mm256_or_si256(_mm512_cvtusepi16_epi8(out), xMask8);
        if (left < 8) _mm256_mask_storeu_epi32(row + x, live, done);
        else _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), done);
    }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#endif

using SpanFn = void (*)(uint32_t*, int, int, int32_t, int32_t, int32_t, int32_t, const Source&, const Kernel&);
struct Spans {
    SpanFn inside, clamped;
};
Spans spansFor(PartBlitter::Path path) {
#if defined(BG_PART_AVX2)
    if (path == PartBlitter::Path::Avx512 && CpuFeatures::Avx512()) return {spanAvx512, spanSse2<true>};
    if ((path == PartBlitter::Path::Avx2 || path == PartBlitter::Path::Avx512) && CpuFeatures::Avx2())
        return {spanAvx2, spanSse2<true>};
#endif
#if defined(__SSE2__)
    if (path != PartBlitter::Path::Plain) return {spanSse2<false>, spanSse2<true>};
#endif
    (void)path;
    return {spanPlain<false>, spanPlain<true>};
}
}  // namespace

namespace {
// One quad made ready to draw: everything its rows share.
struct Quad {
    const Source* src = nullptr;
    SDL_Surface* dst = nullptr;
    SDL_Rect vp{};
    Kernel k;
    Vector2 c0;  // corner 0, display pixels
    double e1x = 0, e1y = 0, e3x = 0, e3y = 0, invDet = 0;
    double s0 = 0, su = 0, sv = 0, t0 = 0, tu = 0, tv = 0;  // (alpha, beta) -> texels
    double dadx = 0, dbdx = 0, invA = 0, invB = 0;
    double aFrom = 0, aTo = 1, bFrom = 0, bTo = 1;  // the part of the quad worth visiting
    // The same for the picture's slanted reach (Source::slants), as
    // bounds on u S + v T of the row's sample points (S, T), which step
    // by `step` a pixel; none when the quad's uvs leave the picture (its
    // clamped edges then show beyond the texels).
    struct SlantBound {
        double from = 0, to = 0, step = 0, inv = 0;
        int u = 0, v = 0;
    };
    SlantBound slants[kSlantCount];
    int slantCount = 0;
    int32_t ds = 0, dt = 0;
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
    int y0 = 0, y1 = 0;  // rows to visit
    int x0 = 0, x1 = 0;  // and the columns they stay in
};

enum class Setup {
    Elsewhere,  // not this path's: SDL draws it
    Nothing,    // this path's, and no pixel shows
    Ready,
};

Setup setUp(SDL_Texture* tex, const Vector2 c[4], const Vector2 uv[4], Color color, Quad& q) {
    State& s = S();
    SDL_Renderer* r = Display::Renderer();
    if (!s.enabled || !tex || !r || !softwareRenderer(r) || SDL_GetRenderTarget(r)) return Setup::Elsewhere;
    // Only parallelograms map affinely; anything else stays with SDL.
    constexpr float e = 0.05f;
    const Vector2 skew = c[0] + c[2] - c[1] - c[3];
    const Vector2 uvSkew = uv[0] + uv[2] - uv[1] - uv[3];
    if (std::fabs(skew.x) > e || std::fabs(skew.y) > e || std::fabs(uvSkew.x) > 1e-4f || std::fabs(uvSkew.y) > 1e-4f)
        return Setup::Elsewhere;
    // Texel coordinates run in 16.16 fixed point: uvs far outside the
    // picture (tiling) stay with SDL.
    for (int i = 0; i < 4; ++i)
        if (uv[i].x < -1.f || uv[i].x > 2.f || uv[i].y < -1.f || uv[i].y > 2.f) return Setup::Elsewhere;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r, &sx, &sy);
    if (sx != 1.f || sy != 1.f) return Setup::Elsewhere;
    SDL_Surface* dst = Display::SoftwareSurface();
    if (!dst || dst->format->BytesPerPixel != 4 ||
        !(dst->format->format == SDL_PIXELFORMAT_RGB888 || dst->format->format == SDL_PIXELFORMAT_ARGB8888))
        return Setup::Elsewhere;

    const Source* src = sourceOf(r, tex);
    if (!src) return Setup::Elsewhere;
    q.src = src;
    q.dst = dst;

    // Screen -> (alpha, beta), the quad's own coordinates, 0..1 along
    // corner 0->1 and 0->3.
    q.c0 = c[0];
    q.e1x = c[1].x - c[0].x, q.e1y = c[1].y - c[0].y;
    q.e3x = c[3].x - c[0].x, q.e3y = c[3].y - c[0].y;
    const double det = q.e1x * q.e3y - q.e1y * q.e3x;
    if (std::fabs(det) < 0.25) return Setup::Nothing;  // thinner than a pixel: nothing shows
    q.invDet = 1 / det;
    Tint& t = q.k.tint;
    // Rounded to the nearest, halves up (what lround does with these), in
    // double, where v * 256 + 0.5 is exact: without the library call.
    auto quantum = [](float v) {
        if (!(v > 0.f)) return 0u;  // NaN too
        return static_cast<uint32_t>(static_cast<double>(std::min(v, 1.f) * 256.f) + 0.5);
    };
    t.a = quantum(color.a);
    if (t.a == 0) return Setup::Nothing;
    t.r = quantum(color.r) * t.a >> 8;
    t.g = quantum(color.g) * t.a >> 8;
    t.b = quantum(color.b) * t.a >> 8;
    t.white = t.r == t.a && t.g == t.a && t.b == t.a;
    t.identity = t.white && t.a == 256;

    // (alpha, beta) -> texel coordinates.
    const double tw = src->w, th = src->h;
    q.s0 = uv[0].x * tw, q.t0 = uv[0].y * th;
    q.su = (uv[1].x - uv[0].x) * tw, q.tu = (uv[1].y - uv[0].y) * th;
    q.sv = (uv[3].x - uv[0].x) * tw, q.tv = (uv[3].y - uv[0].y) * th;
    q.dadx = q.e3y / det, q.dbdx = -q.e1y / det;
    const double dsdx = q.dadx * q.su + q.dbdx * q.sv, dtdx = q.dadx * q.tu + q.dbdx * q.tv;
    if (std::fabs(dsdx) > 8192 || std::fabs(dtdx) > 8192) return Setup::Nothing;  // a sliver: less than a pixel shows
    if (src->x0 >= src->x1) return Setup::Nothing;                                // a fully transparent picture
    // Only the part of the quad over the picture's visible texels is
    // visited (bilinear reach included): art has clear margins.
    auto trim = [](double origin, double span, double lo, double hi, double& from, double& to) {
        if (std::fabs(span) < 1e-9) return;
        double p = (lo - origin) / span, q2 = (hi - origin) / span;
        if (p > q2) std::swap(p, q2);
        from = std::max(from, p);
        to = std::min(to, q2);
    };
    const double bx0 = src->x0 - 0.5, bx1 = src->x1 + 0.5, by0 = src->y0 - 0.5, by1 = src->y1 + 0.5;
    if (std::fabs(q.tu) < 1e-6 && std::fabs(q.sv) < 1e-6) {
        trim(q.s0, q.su, bx0, bx1, q.aFrom, q.aTo);
        trim(q.t0, q.tv, by0, by1, q.bFrom, q.bTo);
    } else if (std::fabs(q.su) < 1e-6 && std::fabs(q.tv) < 1e-6) {
        trim(q.t0, q.tu, by0, by1, q.aFrom, q.aTo);
        trim(q.s0, q.sv, bx0, bx1, q.bFrom, q.bTo);
    }
    if (q.aFrom > q.aTo || q.bFrom > q.bTo) return Setup::Nothing;
    bool uvsInside = true;
    for (int i = 0; i < 4; ++i)
        uvsInside = uvsInside && uv[i].x >= 0.f && uv[i].x <= 1.f && uv[i].y >= 0.f && uv[i].y <= 1.f;
    if (uvsInside && s.outline) {
        // A sample point (S, T) (texel coordinates less half a texel, as
        // the rows step them) mixes texel (x, y) only while S is in
        // [x - 1, x + 1) and T in [y - 1, y + 1): u S + v T then lies within
        // |u| + |v| of u x + v y. The slack covers the rows' fixed-point
        // stepping, which drifts by less than 0.05 of a texel.
        constexpr double kSlack = 0.1;
        const double dS = q.dadx * q.su + q.dbdx * q.sv, dT = q.dadx * q.tu + q.dbdx * q.tv;
        for (int i = 0; i < kSlantCount; ++i) {
            const Slant d = kSlants[i];
            const Source::Reach texels = src->slants[i];
            const double reach = std::abs(d.u) + std::abs(d.v) + kSlack;
            Quad::SlantBound& b = q.slants[q.slantCount++];
            b.u = d.u, b.v = d.v;
            b.from = texels.lo - reach, b.to = texels.hi + reach;
            b.step = d.u * dS + d.v * dT;
            b.inv = std::fabs(b.step) < 1e-12 ? 0 : 1 / b.step;
        }
    }

    // Pixels the quad may touch, inside the clip and the target.
    q.vp = {0, 0, dst->w, dst->h};
    SDL_RenderGetViewport(r, &q.vp);
    const PartBlitter::Area area = PartBlitter::DrawableArea(r, dst, q.vp);
    q.clipX0 = area.x0, q.clipY0 = area.y0, q.clipX1 = area.x1, q.clipY1 = area.y1;
    float minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    float minX = c[0].x, maxX = c[0].x;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
    }
    q.y0 = std::max(q.clipY0, static_cast<int>(std::floor(minY)));
    q.y1 = std::min(q.clipY1, static_cast<int>(std::ceil(maxY)));
    q.x0 = std::max(q.clipX0, static_cast<int>(std::floor(minX)) - 1);
    q.x1 = std::min(q.clipX1, static_cast<int>(std::ceil(maxX)) + 1);
    if (q.y0 >= q.y1 || q.x0 >= q.x1) return Setup::Nothing;
    q.k.keepX = dst->format->format == SDL_PIXELFORMAT_RGB888 ? 0xff000000u : 0u;
    q.ds = fixed(dsdx), q.dt = fixed(dtdx);
    q.invA = std::fabs(q.dadx) < 1e-12 ? 0 : 1 / q.dadx, q.invB = std::fabs(q.dbdx) < 1e-12 ? 0 : 1 / q.dbdx;
    return Setup::Ready;
}

// Pixels [xs, xe) of row y that the quad covers, as rows are drawn.
struct RowSpan {
    int xs = 0, xe = 0;
    int32_t sf = 0, tf = 0;  // texel coordinates of pixel xs (16.16, less half a texel)
};
bool rowSpan(const Quad& q, int y, RowSpan& out) {
    const double yc = y + 0.5 - q.c0.y;
    // alpha and beta at x = 0 of this row (x measured from corner 0).
    const double a0 = (-q.c0.x * q.e3y - yc * q.e3x) * q.invDet;
    const double b0 = (q.e1x * yc + q.e1y * q.c0.x) * q.invDet;
    double lo = q.x0, hi = q.x1;  // pixel centres x + 0.5 in [lo, hi)
    narrow(a0, q.invA, q.aFrom, q.aTo, lo, hi);
    narrow(b0, q.invB, q.bFrom, q.bTo, lo, hi);
    if (lo > hi) return false;
    if (q.slantCount) {
        // The sample point at x = 0 of the row, as the rows step it.
        const double S0 = q.s0 + a0 * q.su + b0 * q.sv - 0.5, T0 = q.t0 + a0 * q.tu + b0 * q.tv - 0.5;
        for (int i = 0; i < q.slantCount; ++i) {
            const Quad::SlantBound& b = q.slants[i];
            narrow(b.u * S0 + b.v * T0, b.inv, b.from, b.to, lo, hi);
        }
        if (lo > hi) return false;
    }
    // The span's ends are within the clip, which is inside the target.
    out.xs = std::max(q.x0, ceilInt(lo - 0.5));
    out.xe = std::min(q.x1, ceilInt(hi - 0.5));
    if (out.xs >= out.xe) return false;
    // Texel coordinates of the first pixel's centre, less half a texel
    // so the integer part is the upper-left texel of the four mixed. They
    // are stepped from the row's pixel 0, wherever the span starts, so a
    // pixel gets the same colour however the clip or the hidden cells cut
    // the row (a redraw of part of the display matches the frame around it).
    const double a = a0 + q.dadx * 0.5, b = b0 + q.dbdx * 0.5;
    out.sf = static_cast<int32_t>(fixed64(q.s0 + a * q.su + b * q.sv - 0.5) + int64_t{q.ds} * out.xs);
    out.tf = static_cast<int32_t>(fixed64(q.t0 + a * q.tu + b * q.tv - 0.5) + int64_t{q.dt} * out.xs);
    return true;
}

// Draws rows [yBegin, yEnd) of the quad, leaving out the cells that
// `hidden` marks (opaque pictures drawn later cover them). Returns the
// pixels visited.
constexpr int kCellShift = 3;
static_assert(OcclusionMask::kCell == 1 << kCellShift);

// The first cell in [from, to) whose bit is `set` (to when none is).
inline int nextCell(const std::vector<uint64_t>& bits, int from, int to, bool set) {
    while (from < to) {
        uint64_t word = bits[static_cast<size_t>(from >> 6)];
        if (!set) word = ~word;
        word &= ~uint64_t{0} << (from & 63);
        if (word) return std::min(to, (from & ~63) + __builtin_ctzll(word));
        from = (from & ~63) + 64;
    }
    return to;
}

long drawRows(const Quad& q, int yBegin, int yEnd, const OcclusionMask* hidden, const Spans& spans) {
    const Source& src = *q.src;
    const int w = src.w, h = src.h;
    long visited = 0;
    // The display columns of cells the quad's rows may touch.
    const int col0 = (q.x0 + q.vp.x) >> kCellShift, cols = ((q.x1 - 1 + q.vp.x) >> kCellShift) - col0 + 1;
    thread_local std::vector<uint64_t> covered;
    if (hidden) covered.assign(static_cast<size_t>(cols + 63) / 64, 0);
    int coveredRow = -1;
    for (int y = yBegin; y < yEnd; ++y) {
        if (hidden) {
            // The covered cells of the quad's columns, read once per row of
            // cells; a row of cells hidden all along is passed over whole.
            const int cellRow = (y + q.vp.y) >> kCellShift;
            if (cellRow != coveredRow) {
                coveredRow = cellRow;
                hidden->RowBits(cellRow, col0, cols, covered.data());
                bool open = false;
                for (int i = 0; i * 64 < cols; ++i) {
                    const int n = std::min(64, cols - i * 64);
                    const uint64_t all = n == 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1;
                    open = open || covered[static_cast<size_t>(i)] != all;
                }
                if (!open) {
                    y = ((cellRow + 1) << kCellShift) - q.vp.y - 1;
                    continue;
                }
            }
        }
        RowSpan rs;
        if (!rowSpan(q, y, rs)) continue;
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(q.dst->pixels) + (y + q.vp.y) * q.dst->pitch) + q.vp.x;
        auto run = [&](int xs, int xe) {
            const int32_t sf = rs.sf + q.ds * (xs - rs.xs), tf = rs.tf + q.dt * (xs - rs.xs);
            // When the whole run stays within the margin no texel index needs
            // a bounds check; further out, indices clamp to the margin.
            const int32_t sEnd = sf + q.ds * (xe - xs - 1), tEnd = tf + q.dt * (xe - xs - 1);
            const bool inside = std::min(sf, sEnd) >> 16 >= -kPad && std::max(sf, sEnd) >> 16 <= w + kPad - 2 &&
                                std::min(tf, tEnd) >> 16 >= -kPad && std::max(tf, tEnd) >> 16 <= h + kPad - 2;
            (inside ? spans.inside : spans.clamped)(row, xs, xe, sf, tf, q.ds, q.dt, src, q.k);
            visited += xe - xs;
        };
        if (!hidden) {
            run(rs.xs, rs.xe);
            continue;
        }
        // Runs of cells that may show; the mask is in display pixels.
        const int first = ((rs.xs + q.vp.x) >> kCellShift) - col0, last = ((rs.xe - 1 + q.vp.x) >> kCellShift) - col0;
        for (int cell = first; cell <= last;) {
            cell = nextCell(covered, cell, last + 1, false);  // the first open one
            if (cell > last) break;
            const int end = nextCell(covered, cell, last + 1, true);
            run(std::max(rs.xs, ((col0 + cell) << kCellShift) - q.vp.x),
                std::min(rs.xe, ((col0 + end) << kCellShift) - q.vp.x));
            cell = end;
        }
    }
    return visited;
}

#if !defined(BLADEGUARD_WEB)  // the browser build has no threads (see Threads)
// A second thread for the rows of big quads in busy frames. Rows are
// handed out a row of display cells at a time to whichever thread asks
// next, the calling thread included, and the call returns once every row
// is drawn: each pixel is written by one thread exactly as the single
// thread writes it, and nothing drawn after the quad can start early.
// The worker spins a little between quads (a frame's parts come close
// together) and sleeps once the frame's parts are done.
class RowWorker {
public:
    static RowWorker& Get() {
        static RowWorker w;
        return w;
    }
    ~RowWorker() {
        if (!thread_.joinable()) return;
        quit_.store(true);
        posted_.fetch_add(1);
        posted_.notify_one();
        thread_.join();
    }

    long Run(const Quad& q, const OcclusionMask* hidden, const Spans& spans) {
        if (!thread_.joinable()) thread_ = std::thread([this] { Serve(); });
        const uint32_t seq = ++seq_;
        Job& j = slots_[seq & 1];
        j.q = &q;
        j.hidden = hidden;
        j.spans = spans;
        j.firstCell = (q.y0 + q.vp.y) >> kCellShift;
        j.chunks = ((q.y1 - 1 + q.vp.y) >> kCellShift) - j.firstCell + 1;
        j.pixels.store(0);
        ticket_.store(uint64_t{seq} << 32);
        posted_.store(seq);
        posted_.notify_one();
        long mine = 0;
        for (;;) {
            const uint64_t t = ticket_.fetch_add(1);
            const auto chunk = static_cast<int>(static_cast<uint32_t>(t));
            if (chunk >= j.chunks) break;
            mine += DrawChunk(j, chunk);
        }
        while (active_.load() != 0) relax();
        ++split_;
        return mine + j.pixels.load();
    }
    long Splits() const { return split_; }

private:
    struct Job {
        const Quad* q = nullptr;
        const OcclusionMask* hidden = nullptr;
        Spans spans{};
        int firstCell = 0, chunks = 0;  // rows of display cells
        std::atomic<long> pixels{0};
    };

    static void relax() {
#if defined(__SSE2__)
        _mm_pause();
#endif
    }

    static long DrawChunk(const Job& j, int chunk) {
        const Quad& q = *j.q;
        const int top = ((j.firstCell + chunk) << kCellShift) - q.vp.y;
        return drawRows(q, std::max(q.y0, top), std::min(q.y1, top + OcclusionMask::kCell), j.hidden, j.spans);
    }

    void Serve() {
        uint32_t seen = 0;
        for (;;) {
            uint32_t now = posted_.load();
            for (int spins = 0; now == seen; now = posted_.load()) {
                if (++spins < kSpins) {
                    relax();
                } else {
                    posted_.wait(seen);
                    spins = 0;
                }
            }
            seen = now;
            if (quit_.load()) return;
            for (;;) {
                // Counted as busy before taking a row, so the caller cannot
                // finish (and reuse the job) between the two.
                active_.fetch_add(1);
                const uint64_t t = ticket_.fetch_add(1);
                Job& j = slots_[(t >> 32) & 1];
                const auto chunk = static_cast<int>(static_cast<uint32_t>(t));
                if (chunk >= j.chunks) {
                    active_.fetch_sub(1);
                    break;
                }
                j.pixels.fetch_add(DrawChunk(j, chunk));
                active_.fetch_sub(1);
            }
        }
    }

    static constexpr int kSpins = 20000;  // some 50 microseconds
    Job slots_[2];
    std::atomic<uint64_t> ticket_{0};  // job number << 32 | next row of cells
    std::atomic<uint32_t> posted_{0};
    std::atomic<int> active_{0};
    std::atomic<bool> quit_{false};
    uint32_t seq_ = 0;
    long split_ = 0;
    std::thread thread_;
};

// Whether this quad's rows are worth sharing: a busy frame (the last one
// visited many part pixels) and a quad of several rows of cells.
bool worthSplitting(const Quad& q) {
    const State& s = S();
    if (s.splitting == PartBlitter::Splitting::Never) return false;
    if (q.y1 - q.y0 < 2 * OcclusionMask::kCell) return false;
    if (s.splitting == PartBlitter::Splitting::Always) return true;
    return s.lastFramePixels >= kBusyFrame && static_cast<long>(q.y1 - q.y0) * (q.x1 - q.x0) >= kBigQuad;
}

#endif

// Copies of pictures not drawn since `before` (a part at a size its
// figure no longer has, a figure gone) are dropped; one drawn again is read
// afresh.
void dropIdle(long before) {
    State& s = S();
    for (auto it = s.sources.begin(); it != s.sources.end();) {
        if (it->second.lastUsed >= before) {
            ++it;
            continue;
        }
        s.bytes -= std::min(s.bytes, bytesOf(it->second));
        it = s.sources.erase(it);
    }
}

}  // namespace

bool PartBlitter::Draw(SDL_Texture* tex, const Vector2 c[4], const Vector2 uv[4], Color color,
                       const OcclusionMask* hidden) {
    Quad q;
    const Setup setup = setUp(tex, c, uv, color, q);
    if (setup == Setup::Elsewhere) return false;
    State& s = S();
    ++s.drawn;
    if (setup == Setup::Nothing) return true;
    if (hidden && hidden->Empty()) hidden = nullptr;

    // What SDL still has queued goes first, then these pixels on top.
    SDL_Renderer* r = Display::Renderer();
    Renderer2D::Flush();
    SDL_RenderFlush(r);
    const bool lock = SDL_MUSTLOCK(q.dst);
    if (lock && SDL_LockSurface(q.dst) != 0) return true;
    if (Time::frameCount != s.frame) {
        s.frame = Time::frameCount;
        s.lastFramePixels = s.framePixels;
        s.framePixels = 0;
        if (s.frame >= s.nextSweep || s.frame < s.nextSweep - kIdleFrames) {  // (the clock went back: a new run)
            dropIdle(s.frame - kIdleFrames);
            s.nextSweep = s.frame + kIdleFrames / 4;
        }
    }
    const Spans spans = spansFor(s.path);
#if !defined(BLADEGUARD_WEB)
    const long visited =
        worthSplitting(q) ? RowWorker::Get().Run(q, hidden, spans) : drawRows(q, q.y0, q.y1, hidden, spans);
#else
    const long visited = drawRows(q, q.y0, q.y1, hidden, spans);
#endif
    s.pixels += visited;
    s.framePixels += visited;
    if (lock) SDL_UnlockSurface(q.dst);
    return true;
}

bool PartBlitter::Cover(OcclusionMask& mask, SDL_Texture* tex, const Vector2 c[4], const Vector2 uv[4], Color color) {
    Quad q;
    if (setUp(tex, c, uv, color, q) != Setup::Ready || q.k.tint.a != 256) return false;
    const Source& src = *q.src;
    if (src.opaqueSat.empty()) return false;
    // A cell counts when every pixel centre in it mixes four opaque texels:
    // the pixel is then the quad's alone, whatever lay under it. The texel
    // coordinates are those of the rows' 16.16 stepping, which drifts by
    // less than 0.05 of a texel over a row of 4096 pixels.
    constexpr int kCell = OcclusionMask::kCell;
    constexpr double kSlack = 0.05;
    const int sw = src.w, satW = sw + 1;
    auto opaqueBox = [&](int ix0, int iy0, int ix1, int iy1) {  // texels [ix0, ix1] x [iy0, iy1], all opaque
        if (ix0 < 0 || iy0 < 0 || ix1 >= sw || iy1 >= src.h) return false;
        // Most boxes inside a part lie within the solid runs of the bands
        // they cross, and many outside reach past a band's opaque columns;
        // only the rest are counted.
        bool inBands = true;
        for (int b = iy0 >> kBandShift; b <= iy1 >> kBandShift; ++b) {
            const Source::Band& band = src.bands[static_cast<size_t>(b)];
            if (ix0 < band.reach0 || ix1 >= band.reach1) return false;
            inBands = inBands && ix0 >= band.solid0 && ix1 < band.solid1;
        }
        if (inBands) return true;
        const long area = static_cast<long>(ix1 - ix0 + 1) * (iy1 - iy0 + 1);
        if (area >= 65536) return false;  // beyond what the counts tell apart
        const uint16_t* sat = src.opaqueSat.data();
        const auto at = [&](int x, int y) {
            return sat[static_cast<size_t>(y) * static_cast<size_t>(satW) + static_cast<size_t>(x)];
        };
        const auto n = static_cast<uint16_t>(at(ix1 + 1, iy1 + 1) - at(ix0, iy1 + 1) - at(ix1 + 1, iy0) + at(ix0, iy0));
        return n == static_cast<uint16_t>(area);
    };
    // Cells wholly inside the quad's rows, columns and the clip, in
    // display pixels.
    const int px0 = q.x0 + q.vp.x, px1 = q.x1 + q.vp.x, py0 = q.y0 + q.vp.y, py1 = q.y1 + q.vp.y;
    const int col0 = std::max((px0 + kCell - 1) / kCell, (q.clipX0 + q.vp.x + kCell - 1) / kCell);
    const int col1 = std::min(px1 / kCell, (q.clipX1 + q.vp.x) / kCell);
    const int row0 = std::max((py0 + kCell - 1) / kCell, (q.clipY0 + q.vp.y + kCell - 1) / kCell);
    const int row1 = std::min(py1 / kCell, (q.clipY1 + q.vp.y) / kCell);
    // alpha, beta and the texel coordinates are affine in the pixel: at a
    // cell's first pixel centre and stepped from there; over the cell they
    // reach their lowest and highest at its corners.
    constexpr double kEdge = 1e-4;  // of the quad's sides
    const double dadx = q.e3y * q.invDet, dady = -q.e3x * q.invDet, dbdx = -q.e1y * q.invDet, dbdy = q.e1x * q.invDet;
    struct Affine {
        double at0, dx, dy, lo, hi;  // value at pixel (0, 0)'s centre; the cell's reach below and above its first pixel
    };
    auto affine = [&](double v0, double vx, double vy) {
        const double span = kCell - 1;
        return Affine{v0, vx, vy, std::min(0.0, vx * span) + std::min(0.0, vy * span),
                      std::max(0.0, vx * span) + std::max(0.0, vy * span)};
    };
    const double x0c = 0.5 - q.vp.x - q.c0.x,
                 y0c = 0.5 - q.vp.y - q.c0.y;  // display pixel (0, 0)'s centre from corner 0
    const double a00 = dadx * x0c + dady * y0c, b00 = dbdx * x0c + dbdy * y0c;
    const Affine A = affine(a00, dadx, dady), B = affine(b00, dbdx, dbdy);
    const Affine Sx =
        affine(q.s0 + a00 * q.su + b00 * q.sv - 0.5, dadx * q.su + dbdx * q.sv, dady * q.su + dbdy * q.sv);
    const Affine Tx =
        affine(q.t0 + a00 * q.tu + b00 * q.tv - 0.5, dadx * q.tu + dbdx * q.tv, dady * q.tu + dbdy * q.tv);
    // A turned quad fills little of its box: each row's cells are first
    // narrowed to the columns where alpha and beta can be in range, solved
    // from their steps and widened by a cell each way, so rounding never
    // drops a cell the test below would take. The cells tested, and so the
    // mask, are the same as over the whole row.
    auto within = [](double at, double dx, double lo, double hi, double& from, double& to) {
        if (std::fabs(dx) >= 1e-12) narrow(at, 1 / dx, lo, hi, from, to);
    };
    bool any = false;
    for (int row = row0; row < row1; ++row) {
        int runStart = -1;
        const double py = row * kCell;
        double from = col0 * kCell, to = col1 * kCell;
        within(A.at0 + A.dy * py, A.dx, q.aFrom + kEdge - A.lo, q.aTo - kEdge - A.hi, from, to);
        within(B.at0 + B.dy * py, B.dx, q.bFrom + kEdge - B.lo, q.bTo - kEdge - B.hi, from, to);
        if (!(from <= to)) continue;
        const int first = std::max(col0, static_cast<int>(std::floor(from / kCell)) - 1);
        const int last = std::min(col1, static_cast<int>(std::ceil(to / kCell)) + 1);
        for (int col = first; col <= last; ++col) {
            bool covered = false;
            // Cells covered already (by parts above) need no test, and a
            // part that adds none leaves the mask as it is.
            if (col < last && !mask.CellCovered(col, row)) {
                const double px = col * kCell;
                const double a = A.at0 + A.dx * px + A.dy * py, b = B.at0 + B.dx * px + B.dy * py;
                if (a + A.lo >= q.aFrom + kEdge && a + A.hi <= q.aTo - kEdge && b + B.lo >= q.bFrom + kEdge &&
                    b + B.hi <= q.bTo - kEdge) {
                    const double st = Sx.at0 + Sx.dx * px + Sx.dy * py, tt = Tx.at0 + Tx.dx * px + Tx.dy * py;
                    covered = opaqueBox(static_cast<int>(std::floor(st + Sx.lo - kSlack)),
                                        static_cast<int>(std::floor(tt + Tx.lo - kSlack)),
                                        static_cast<int>(std::floor(st + Sx.hi + kSlack)) + 1,
                                        static_cast<int>(std::floor(tt + Tx.hi + kSlack)) + 1);
                }
            }
            if (covered && runStart < 0) runStart = col;
            if (!covered && runStart >= 0) {
                mask.Cover({runStart * kCell, row * kCell, (col - runStart) * kCell, kCell});
                runStart = -1;
                any = true;
            }
        }
    }
    return any;
}

PartBlitter::Path PartBlitter::BestPath() {
#if defined(BG_PART_AVX2)
    if (CpuFeatures::Avx512()) return Path::Avx512;
    if (CpuFeatures::Avx2()) return Path::Avx2;
#endif
#if defined(__SSE2__)
    return Path::Sse2;
#else
    return Path::Plain;
#endif
}
void PartBlitter::SetPath(Path path) { S().path = path; }
PartBlitter::Path PartBlitter::CurrentPath() { return S().path; }

void PartBlitter::SetSplitting(Splitting when) { S().splitting = when; }
void PartBlitter::SetOutlineBounds(bool on) { S().outline = on; }
long PartBlitter::SplitQuads() {
#if !defined(BLADEGUARD_WEB)
    return RowWorker::Get().Splits();
#else
    return 0;
#endif
}

void PartBlitter::SetEnabled(bool on) { S().enabled = on; }
bool PartBlitter::Enabled() { return S().enabled; }

PartBlitter::Area PartBlitter::DrawableArea(SDL_Renderer* renderer, const SDL_Surface* surface,
                                            const SDL_Rect& viewport) {
    Area a;
    a.x0 = std::max(0, -viewport.x);
    a.y0 = std::max(0, -viewport.y);
    a.x1 = std::min(viewport.w, surface->w - viewport.x);
    a.y1 = std::min(viewport.h, surface->h - viewport.y);
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect c;
        SDL_RenderGetClipRect(renderer, &c);
        a.x0 = std::max(a.x0, c.x);
        a.y0 = std::max(a.y0, c.y);
        a.x1 = std::min(a.x1, c.x + c.w);
        a.y1 = std::min(a.y1, c.y + c.h);
    }
    return a;
}

void PartBlitter::Forget(SDL_Texture* texture) {
    State& s = S();
    auto it = s.sources.find(texture);
    if (it == s.sources.end()) return;
    s.bytes -= std::min(s.bytes, bytesOf(it->second));
    s.sources.erase(it);
}

void PartBlitter::Reset() {
    State& s = S();
    s.sources.clear();
    s.bytes = 0;
    s.kindOf = nullptr;
}

bool PartBlitter::Busy() {
    State& s = S();
    // The frame before the one being drawn: until this frame's first part,
    // its pixels are still the current count.
    const long last = s.frame == Time::frameCount ? s.lastFramePixels
                      : s.frame == Time::frameCount - 1 ? s.framePixels
                                                        : 0;
    // Half the mark to fall back: leaving out the hidden parts lowers the
    // count it is judged by.
    if (last >= kBusyParts) s.busy = true;
    else if (last < kBusyParts / 2) s.busy = false;
    return s.busy;
}

int PartBlitter::Drawn() { return S().drawn; }
long PartBlitter::Pixels() { return S().pixels; }
void PartBlitter::ResetStats() {
    S().drawn = 0;
    S().pixels = 0;
}
size_t PartBlitter::SourceBytes() { return S().bytes; }
