#include "platform/render/PictureCache.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/AssetPaths.h"
#include "platform/render/RasterWorker.h"
#include "platform/render/SvgFixups.h"
#include "platform/render/TextureSpans.h"
#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <algorithm>
#include <cstring>
#include <cctype>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>
#include <vector>
#include "platform/core/Log.h"
#include "platform/core/Threads.h"
#include "platform/core/Time.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer2D.h"

struct PictureData {
    enum class Kind { Svg, Png, Solid, Missing };
    Kind kind = Kind::Missing;
    std::string path;
    std::string bytes;  // the SVG source, kept to rasterise other sizes
    Vector2 native{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    float ppu = 100.f;
    Color color = Color::white();
    struct Tex {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;  // drawn frame it was last handed out in
        size_t bytes = 0;
        int w = 0, h = 0;
        bool prefetched = false;  // made ahead and not drawn yet: not dropped for being unused
        bool cameBack = false;    // made again after going for being left behind
    };
    // By size: a bucket of the 1.25x ladder (positive), an exact pixel size
    // (kExactKey | w << 20 | h), or 0 for fixed-size art.
    std::map<int64_t, Tex> textures;
    // Exact sizes asked for recently: drawn frame last asked in, and in how
    // many drawn frames in a row. A size asked for in kSteadyFrames frames
    // running is steady (a layer, a button) and gets its own texture; a size
    // that keeps changing (a tween, a zoom, even a slow one) keeps using the
    // bucket texture.
    struct Seen {
        long lastFrame = 0;
        int run = 0;
    };
    std::map<int64_t, Seen> seen;
    // Sizes that went for being left behind, and the drawn frame they went
    // in: one made again soon after is a size the picture keeps coming back
    // to (an effect swelling through the same steps on every spawn).
    std::map<int64_t, long> leftBehind;
    // Sizes being rasterised in the background.
    std::set<int64_t> rastering;
    // A big picture's tiles, by raster size (the exact key); a tile is
    // kTile pixels square (smaller at the right and bottom edges) and known
    // by row * columns + column. A tile without a texture shows nothing.
    struct Tile {
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        long lastUsed = 0;
    };
    struct TileSet {
        int w = 0, h = 0;
        std::map<int, Tile> tiles;
        long lastUsed = 0;       // drawn frame it was last drawn in
        int rastering = 0;  // rows of its tiles being rasterised in the background
        // The parts of it shown in the last frame it was drawn in and in
        // this one (a repeated layer shows twice), in its raster's pixels:
        // which way a view moves tells which tiles come next.
        std::vector<Rect> lastViews, views;
        long viewsFrame = 0;
        int columns() const;
        int rows() const;
    };
    std::map<int64_t, TileSet> tileSets;
    int tileable = -1;  // the SVG can be rasterised in parts (it has a view box); -1: not known yet
    ~PictureData();
};

namespace {
constexpr long kUnusedFrames = 180;  // a texture not drawn for 180 drawn frames goes
constexpr long kLeftFrames = 30;     // ... or for 30 while its picture is drawn at another size
// ... except a small size, kept like a picture out of sight (kUnusedFrames):
// the effects' swell steps and the shadows come back at the same sizes on
// every spawn and were made again each time. Small is kSmallBytes, or
// kComebackBytes for a size that went for being left behind and was made
// again within kComebackFrames. Those kept past kLeftFrames hold
// kComebackAllowance at most between them, the most recently drawn first;
// big sizes left behind still go.
constexpr size_t kSmallBytes = size_t{64} << 10;
constexpr long kComebackFrames = 600;
constexpr size_t kComebackBytes = size_t{256} << 10;
constexpr size_t kComebackAllowance = size_t{1} << 20;
constexpr int64_t kExactKey = int64_t{1} << 41;
constexpr int kSteadyFrames = 8;
// Tiles are this many pixels square; pictures drawn bigger than half a
// screenful are drawn in them (the display's area, or 1280 x 720 headless).
constexpr int kTile = 128;
constexpr int kTiledMaxSide = 16384;  // beyond it (and the exact keys' 20 bits) whole rasters, capped
// Rasterised pictures may hold this much; beyond it the least recently drawn
// textures go, never one drawn in the current frame.
constexpr size_t kDefaultBudget = size_t{32} << 20;

struct CacheState {
    std::unordered_map<std::string, std::shared_ptr<PictureData>> byPath;
    std::vector<std::weak_ptr<PictureData>> procedural;
    std::string root;
    int rasters = 0;
    long drawFrame = 1;  // counts drawn frames (skipped headless frames do not count)
    size_t bytes = 0;
    size_t budget = kDefaultBudget;
    // Size-step rasters that an exact raster replaced: dropped once a
    // drawn frame does not use them; kept (and forgotten here) when still
    // drawn `until` that frame, since something else draws at that step.
    struct Superseded {
        std::weak_ptr<PictureData> picture;
        int64_t key;
        long until;
    };
    std::vector<Superseded> superseded;
    // Background rasters by ticket: for which picture and size.
    struct Queued {
        std::weak_ptr<PictureData> picture;
        int64_t key;
        bool tiles = false;  // a part of a tile set, cut in tiles; its top-left pixel
        int x = 0, y = 0;
    };
    std::unordered_map<uint64_t, Queued> queued;
    std::set<uint64_t> prefetches;  // tickets of Prefetch rasters
    bool background = true;
};
CacheState& C() {
    static CacheState c;
    return c;
}

void destroyTexture(SDL_Texture* t) {
    if (!t) return;
    Renderer2D::Flush();  // the pending batch may still point at it
    Renderer2D::Forget(t);
    if (Display::Renderer()) SDL_DestroyTexture(t);
}

void dropTexture(PictureData::Tex& t) {
    destroyTexture(t.texture);
    C().bytes -= std::min(C().bytes, t.bytes);
    t.texture = nullptr;
    t.bytes = 0;
}

void dropTile(PictureData::Tile& t) {
    destroyTexture(t.texture);
    C().bytes -= std::min(C().bytes, t.bytes);
    t.texture = nullptr;
    t.bytes = 0;
}

void dropTileSet(PictureData::TileSet& set) {
    for (auto& [i, t] : set.tiles) dropTile(t);
    set.tiles.clear();
}

bool readFile(const std::string& path, std::string& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::ostringstream ss;
    ss << f.rdbuf();
    out = ss.str();
    return true;
}

// The value of the tag's attribute `name` (quoted either way), which must
// follow white space: "stroke-width" is not "width".
bool attribute(const std::string& tag, const char* name, std::string& value) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    const size_t n = std::strlen(name);
    for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !space(tag[at - 1])) continue;
        size_t p = at + n;
        while (p < tag.size() && space(tag[p])) ++p;
        if (p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && space(tag[p])) ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        const size_t end = tag.find_first_of("\"'", p + 1);
        if (end == std::string::npos) continue;
        value = tag.substr(p + 1, end - p - 1);
        return true;
    }
    return false;
}

// Reads the width and height of the root <svg> element (plain numbers or
// px), falling back to the view box. Read by hand: effects load their
// pictures in the middle of a fight, and compiling a pattern for each of
// the three attributes cost more than the rest of the load.
bool svgSize(const std::string& src, Vector2& out) {
    auto open = src.find("<svg");
    if (open == std::string::npos) return false;
    auto close = src.find('>', open);
    std::string tag = src.substr(open, close == std::string::npos ? std::string::npos : close - open);
    auto attr = [&](const char* name, std::string& v) { return attribute(tag, name, v); };
    std::string w, h, vb;
    float fw = 0, fh = 0;
    if (attr("width", w) && attr("height", h) && w.find('%') == std::string::npos) {
        fw = std::strtof(w.c_str(), nullptr);
        fh = std::strtof(h.c_str(), nullptr);
    }
    if ((fw <= 0 || fh <= 0) && attr("viewBox", vb)) {
        std::istringstream is(vb);
        float x, y;
        is >> x >> y >> fw >> fh;
    }
    if (fw <= 0 || fh <= 0) return false;
    out = {fw, fh};
    return true;
}

// A texture of an ARGB8888 surface (freed here) whose spans are known.
SDL_Texture* textureOf(SDL_Surface* surf, TextureSpans spans) {
    if (!surf) return nullptr;
    if (spans.opaque()) {
        // Without alpha, a copy onto a display of the same layout is a plain
        // memory copy on the software renderer (a sky is a screenful).
        if (SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGB888, 0)) {
            SDL_FreeSurface(surf);
            surf = conv;
        }
    }
    SDL_Texture* t = Renderer2D::TextureFromSurface(surf);
    SDL_FreeSurface(surf);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        Renderer2D::SetSpans(t, std::move(spans));
    }
    return t;
}

SDL_Texture* makeTexture(SDL_Surface* surf, bool classify = false) {
    if (!surf) return nullptr;
    // ARGB8888 is the layout the software blitters have fast paths for;
    // accelerated renderers take it too.
    if (surf->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
        if (conv) {
            SDL_FreeSurface(surf);
            surf = conv;
        }
    }
    TextureSpans spans = classify ? TextureSpans::Classify(surf) : TextureSpans();
    return textureOf(surf, std::move(spans));
}

// Takes a new texture into the picture's set at `key`, drawn in `frame`.
void install(const std::shared_ptr<PictureData>& pd, int64_t key, SDL_Texture* tex, long frame) {
    CacheState& c = C();
    PictureData& d = *pd;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const size_t bytes = static_cast<size_t>(tw) * static_cast<size_t>(th) * 4;
    d.textures[key] = {tex, frame, bytes, tw, th};
    c.bytes += bytes;
    if (auto left = d.leftBehind.find(key); left != d.leftBehind.end()) {
        d.textures[key].cameBack = true;
        d.leftBehind.erase(left);
    }
    if (key & kExactKey) {
        // The size step this size was drawn from until now is no longer
        // needed for it: it goes at the end of the first frame that does
        // not draw it, instead of being held for three seconds.
        const int64_t step = PictureCache::SizeBucket(static_cast<float>(std::max(tw, th)));
        if (d.textures.count(step)) c.superseded.push_back({pd, step, frame + kSteadyFrames});
    }
}

// The svg text to rasterise for a size: a steady size is drawn as asked,
// whatever its shape; the size steps keep the art's own shape.
std::string svgFor(const PictureData& d, int64_t key, int w, int h) {
    std::string sized = key & kExactKey ? SvgFixups::WithRasterSize(d.bytes, w, h) : std::string();
    return sized.empty() ? d.bytes : sized;
}

// Takes a rasterised tile (or the news that nothing shows there) into its
// set, unless the set has it already.
void installTile(PictureData::TileSet& set, int row, int column, RasterWorker::Piece& piece, long frame) {
    const int index = row * set.columns() + column;
    if (set.tiles.count(index)) {
        SDL_FreeSurface(piece.surface);
        return;
    }
    PictureData::Tile& t = set.tiles[index];
    t.lastUsed = frame;
    if (!piece.surface) return;
    const size_t bytes = static_cast<size_t>(piece.surface->w) * static_cast<size_t>(piece.surface->h) * 4;
    t.texture = textureOf(piece.surface, std::move(piece.spans));
    if (!t.texture) return;
    t.bytes = bytes;
    C().bytes += bytes;
}

// Takes up the background rasters that are done.
void takeFinished(long frame) {
    CacheState& c = C();
    for (RasterWorker::Done& done : RasterWorker::TakeFinished()) {
        const bool ahead = c.prefetches.erase(done.ticket) > 0;
        auto q = c.queued.find(done.ticket);
        std::shared_ptr<PictureData> pd;
        int64_t key = 0;
        CacheState::Queued job;
        if (q != c.queued.end()) {
            job = q->second;
            pd = q->second.picture.lock();
            key = q->second.key;
            c.queued.erase(q);
        }
        if (!pd || !Display::Renderer()) {
            SDL_FreeSurface(done.surface);
            for (auto& piece : done.pieces) SDL_FreeSurface(piece.surface);
            continue;
        }
        if (job.tiles) {
            ++c.rasters;
            auto set = pd->tileSets.find(key);
            if (set != pd->tileSets.end()) {
                // Counted as drawn in the coming frame, which draws it: the
                // stand-in drawn meanwhile must not make it look unused.
                set->second.rastering = std::max(0, set->second.rastering - 1);
                set->second.lastUsed = std::max(set->second.lastUsed, frame);
            }
            if (done.pieces.empty()) Log::Error("picture " + pd->path + ": cannot draw the SVG");
            for (auto& piece : done.pieces) {
                if (set == pd->tileSets.end()) {
                    SDL_FreeSurface(piece.surface);
                    continue;
                }
                installTile(set->second, (job.y + piece.y) / kTile, (job.x + piece.x) / kTile, piece, frame);
            }
            continue;
        }
        pd->rastering.erase(key);
        ++c.rasters;
        if (!done.surface) {
            Log::Error("picture " + pd->path + ": cannot draw the SVG");
            continue;
        }
        if (pd->textures.count(key)) {  // made meanwhile on the drawing thread
            SDL_FreeSurface(done.surface);
            continue;
        }
        if (SDL_Texture* tex = textureOf(done.surface, std::move(done.spans))) {
            install(pd, key, tex, frame);
            if (ahead) pd->textures[key].prefetched = true;
        }
    }
}

void cancelBackground() {
    RasterWorker::Cancel();
    CacheState& c = C();
    for (auto& [ticket, q] : c.queued)
        if (auto d = q.picture.lock()) {
            d->rastering.clear();
            for (auto& [k, set] : d->tileSets) set.rastering = 0;
        }
    c.queued.clear();
    c.prefetches.clear();
}

// A magenta and dark checker: impossible to mistake for real art.
SDL_Texture* placeholderTexture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    auto* px = static_cast<Uint32*>(s->pixels);
    Uint32 mag = SDL_MapRGBA(s->format, 255, 0, 255, 255), dark = SDL_MapRGBA(s->format, 60, 0, 60, 255);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) px[y * (s->pitch / 4) + x] = ((x / 4 + y / 4) % 2) ? dark : mag;
    return makeTexture(s);
}

SDL_Texture* whiteTexture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    return makeTexture(s);
}

}  // namespace

PictureData::~PictureData() {
    for (auto& [k, t] : textures) dropTexture(t);
    for (auto& [k, set] : tileSets) dropTileSet(set);
}

int PictureData::TileSet::columns() const { return (w + kTile - 1) / kTile; }
int PictureData::TileSet::rows() const { return (h + kTile - 1) / kTile; }

// ---- Picture ----

Picture Picture::Load(const std::string& path) { return PictureCache::Get(path); }

Picture Picture::Solid(Color color, int width, int height) {
    auto d = std::make_shared<PictureData>();
    d->kind = PictureData::Kind::Solid;
    d->color = color;
    d->native = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
    d->path = "<solid>";
    C().procedural.push_back(d);
    return Picture(d);
}

bool Picture::missing() const { return d_ && d_->kind == PictureData::Kind::Missing; }
bool Picture::solid() const { return d_ && d_->kind == PictureData::Kind::Solid; }
const std::string& Picture::path() const {
    static const std::string none;
    return d_ ? d_->path : none;
}
Vector2 Picture::nativeSize() const { return d_ ? d_->native : Vector2{0, 0}; }
Vector2 Picture::pivot() const { return d_ ? d_->pivot : Vector2{0.5f, 0.5f}; }
void Picture::SetPivot(Vector2 p) const {
    if (d_) d_->pivot = p;
}
float Picture::pixelsPerUnit() const { return d_ ? d_->ppu : 100.f; }
void Picture::SetPixelsPerUnit(float ppu) const {
    if (d_ && ppu > 0) d_->ppu = ppu;
}
Color Picture::solidColor() const { return d_ && solid() ? d_->color : Color::white(); }

SDL_Texture* Picture::TextureFor(float pw, float ph) const {
    if (!d_ || !Display::Renderer()) return nullptr;
    PictureData& d = *d_;
    CacheState& c = C();
    const long frame = c.drawFrame;
    int64_t key = 0;
    int w = 0, h = 0;  // the raster size of a new SVG texture
    if (d.kind == PictureData::Kind::Svg) {
        // A picture drawn far larger than the display (the landscape while
        // the camera closes in on a fallen hero) is rasterised at most at
        // twice the display's area and stretched from there: the display
        // only ever shows a part of it, and a full-size raster of a zoomed
        // sky is tens of megabytes made for a second of zoom.
        const float area = std::fabs(pw * ph);
        const float cap = 2.f * static_cast<float>(std::max(Display::Width() * Display::Height(), 1 << 19));
        if (area > cap) {
            const float shrink = std::sqrt(cap / area);
            pw *= shrink;
            ph *= shrink;
        }
        const int ew = static_cast<int>(std::lround(std::fabs(pw))), eh = static_cast<int>(std::lround(std::fabs(ph)));
        const int64_t exact = (ew > 0 && eh > 0 && ew < 4096 && eh < 4096)
                                  ? (kExactKey | (int64_t{ew} << 20) | int64_t{eh})
                                  : 0;
        bool steady = false;
        if (exact) {
            auto hit = d.textures.find(exact);
            if (hit != d.textures.end()) {
                hit->second.lastUsed = frame;
                hit->second.prefetched = false;
                return hit->second.texture;
            }
            PictureData::Seen& seen = d.seen[exact];
            if (seen.lastFrame != frame) {
                seen.run = seen.lastFrame == frame - 1 ? seen.run + 1 : 1;
                seen.lastFrame = frame;
            }
            // The first raster of a picture is made at the size asked: most
            // art (layers, buttons, figures standing) stays at its first
            // size, and a size step made first would be made again, and held
            // beside the exact one, eight frames later.
            steady = seen.run >= kSteadyFrames || d.textures.empty();
        }
        if (steady) {
            key = exact;
            w = ew;
            h = eh;
        } else {
            key = PictureCache::SizeBucket(std::max(std::fabs(pw), std::fabs(ph)));
            const float scale = static_cast<float>(key) / std::max(d.native.x, d.native.y);
            w = std::max(1, static_cast<int>(std::lround(d.native.x * scale)));
            h = std::max(1, static_cast<int>(std::lround(d.native.y * scale)));
        }
    }
    auto it = d.textures.find(key);
    if (it != d.textures.end()) {
        it->second.lastUsed = frame;
        it->second.prefetched = false;
        return it->second.texture;
    }
    // The texture nearest the size asked, drawn stretched in its place.
    auto standIn = [&d, frame, pw, ph]() {
        const float want = std::max(std::fabs(pw), std::fabs(ph));
        PictureData::Tex* best = nullptr;
        float bestOff = 0;
        for (auto& [k, t] : d.textures) {
            const float off =
                std::fabs(std::log(static_cast<float>(std::max(1, std::max(t.w, t.h))) / std::max(1.f, want)));
            if (!best || off < bestOff) {
                best = &t;
                bestOff = off;
            }
        }
        best->lastUsed = frame;
        best->prefetched = false;
        return best->texture;
    };
    // Half a screenful or more at a size that keeps changing (the ground
    // while the camera zooms) is not worth a raster per size step: megabytes
    // each, drawn for a few frames. Its texture is stretched until the size
    // settles, and then the exact raster comes.
    if (d.kind == PictureData::Kind::Svg && !(key & kExactKey) && !d.textures.empty() &&
        int64_t{w} * h > int64_t{Display::Width()} * Display::Height() / 2)
        return standIn();
    SDL_Texture* tex = nullptr;
    switch (d.kind) {
        case PictureData::Kind::Solid:
            tex = whiteTexture();
            Renderer2D::MarkSolid(tex);
            break;
        case PictureData::Kind::Missing: tex = placeholderTexture(); break;
        case PictureData::Kind::Png: {
            std::string file = PictureCache::ArtRoot() + "/" + d.path + ".png";
            tex = makeTexture(IMG_Load(file.c_str()), true);
            break;
        }
        case PictureData::Kind::Svg: {
            if (c.background && Threads::Available() && !d.textures.empty() && !Display::IsHeadless()) {
                // The picture has a texture already: it stands in, stretched,
                // while the new size is rasterised in the background. One
                // raster per picture at a time: a zooming banner asks for a
                // new size step every few frames, and queueing each of them
                // would make (and hold) dozens of big textures nobody draws
                // by the time they land.
                if (d.rastering.empty() && d.rastering.insert(key).second)
                    c.queued[RasterWorker::Submit(svgFor(d, key, w, h), w, h)] = {d_, key};
                return standIn();
            }
            SDL_Surface* surf = RasterWorker::Raster(svgFor(d, key, w, h), w, h);
            ++c.rasters;
            if (!surf) Log::Error("picture " + d.path + ": cannot draw the SVG: " + IMG_GetError());
            tex = makeTexture(surf, true);
            break;
        }
    }
    if (!tex) return nullptr;
    install(d_, key, tex, frame);
    return tex;
}

namespace {
// The tiles [c0, c1] x [r0, r1] of a set as one part of the raster: its
// top-left pixel and size, and the SVG text that draws just that part.
struct TileBox {
    int c0, c1, r0, r1;
    int x() const { return c0 * kTile; }
    int y() const { return r0 * kTile; }
};
std::string partSvg(const PictureData& d, const PictureData::TileSet& set, const TileBox& b, int& w, int& h) {
    w = std::min(set.w, (b.c1 + 1) * kTile) - b.x();
    h = std::min(set.h, (b.r1 + 1) * kTile) - b.y();
    return SvgFixups::WithRasterRegion(d.bytes, set.w, set.h, b.x(), b.y(), w, h);
}

// The box round the tiles in `b` that the set lacks; false when it has them all.
bool lacking(const PictureData::TileSet& set, TileBox& b) {
    TileBox m{b.c1 + 1, b.c0 - 1, b.r1 + 1, b.r0 - 1};
    const int columns = set.columns();
    for (int r = b.r0; r <= b.r1; ++r)
        for (int col = b.c0; col <= b.c1; ++col)
            if (!set.tiles.count(r * columns + col)) {
                m.c0 = std::min(m.c0, col);
                m.c1 = std::max(m.c1, col);
                m.r0 = std::min(m.r0, r);
                m.r1 = std::max(m.r1, r);
            }
    if (m.c0 > m.c1) return false;
    b = m;
    return true;
}

// Rasterises the tiles of the box now, on the drawing thread, in one
// raster (the picture's first frame, a tile a view reaches before its
// background raster is in).
void rasterTilesNow(PictureData& d, PictureData::TileSet& set, const TileBox& b, long frame) {
    int w = 0, h = 0;
    SDL_Surface* surf = RasterWorker::Raster(partSvg(d, set, b, w, h), w, h);
    ++C().rasters;
    if (!surf) {
        // Logged once: the tiles are taken as empty rather than tried again
        // every frame.
        Log::Error("picture " + d.path + ": cannot draw the SVG: " + IMG_GetError());
        for (int r = b.r0; r <= b.r1; ++r)
            for (int col = b.c0; col <= b.c1; ++col) set.tiles[r * set.columns() + col].lastUsed = frame;
        return;
    }
    for (RasterWorker::Piece& piece : RasterWorker::Cut(surf, kTile))
        installTile(set, (b.y() + piece.y) / kTile, (b.x() + piece.x) / kTile, piece, frame);
}

// Queued a row of tiles at a time: a row's raster and its tiles are a
// fraction of a screenful, where the whole box's raster and its tiles side by
// side would be two screenfuls at once.
void queueTiles(const std::shared_ptr<PictureData>& pd, int64_t key, PictureData::TileSet& set, const TileBox& b) {
    for (int r = b.r0; r <= b.r1; ++r) {
        const TileBox row{b.c0, b.c1, r, r};
        int w = 0, h = 0;
        std::string svg = partSvg(*pd, set, row, w, h);
        ++set.rastering;
        C().queued[RasterWorker::SubmitCut(std::move(svg), w, h, kTile)] = {pd, key, true, row.x(), row.y()};
    }
}

// The tiles of a set that `shown` (pixels of the set's raster) touches.
TileBox tilesUnder(const PictureData::TileSet& set, const Rect& shown) {
    auto cell = [](float v, int count) {
        return std::clamp(static_cast<int>(std::floor(v / kTile)), 0, count - 1);
    };
    // A hair inside the far edges, so a view ending exactly on a tile's
    // edge does not ask for the tile beyond.
    return {cell(shown.xMin(), set.columns()), cell(shown.xMax() - 1e-3f, set.columns()), cell(shown.yMin(), set.rows()),
            cell(shown.yMax() - 1e-3f, set.rows())};
}
}  // namespace

bool Picture::TilesFor(float pw, float ph, const Rect& shown, std::vector<Tile>& out) const {
    out.clear();
    if (!d_ || !Display::Renderer() || d_->kind != PictureData::Kind::Svg) return false;
    PictureData& d = *d_;
    CacheState& c = C();
    const long frame = c.drawFrame;
    const int ew = static_cast<int>(std::lround(std::fabs(pw))), eh = static_cast<int>(std::lround(std::fabs(ph)));
    if (ew <= 0 || eh <= 0 || ew >= kTiledMaxSide || eh >= kTiledMaxSide) return false;
    const int64_t halfScreen = std::max<int64_t>(int64_t{Display::Width()} * Display::Height() / 2, int64_t{1} << 18);
    if (int64_t{ew} * eh <= halfScreen) return false;
    if (d.tileable < 0) d.tileable = SvgFixups::WithRasterRegion(d.bytes, 2, 2, 0, 0, 1, 1).empty() ? 0 : 1;
    if (!d.tileable) return false;

    // A size drawn kSteadyFrames frames running (or the first one) gets
    // tiles of its own; while the size keeps changing (a zoom) the tiles of
    // the nearest size are stretched.
    const int64_t key = kExactKey | (int64_t{ew} << 20) | int64_t{eh};
    PictureData::Seen& seen = d.seen[key];
    if (seen.lastFrame != frame) {
        seen.run = seen.lastFrame == frame - 1 ? seen.run + 1 : 1;
        seen.lastFrame = frame;
    }
    auto found = d.tileSets.find(key);
    if (found == d.tileSets.end() && (seen.run >= kSteadyFrames || d.tileSets.empty())) {
        PictureData::TileSet fresh;
        fresh.w = ew;
        fresh.h = eh;
        found = d.tileSets.emplace(key, std::move(fresh)).first;
    }
    auto nearest = [&d, ew](const PictureData::TileSet* except) {
        PictureData::TileSet* best = nullptr;
        float bestOff = 0;
        for (auto& [k, set] : d.tileSets) {
            if (&set == except) continue;
            const float off = std::fabs(std::log(static_cast<float>(set.w) / static_cast<float>(ew)));
            if (!best || off < bestOff) {
                best = &set;
                bestOff = off;
            }
        }
        return best;
    };
    auto under = [&shown, pw, ph](const PictureData::TileSet& set) {
        const float sx = static_cast<float>(set.w) / std::fabs(pw), sy = static_cast<float>(set.h) / std::fabs(ph);
        return tilesUnder(set, {shown.x * sx, shown.y * sy, shown.width * sx, shown.height * sy});
    };
    const Rect whole{0, 0, std::fabs(pw), std::fabs(ph)};
    if (shown.Intersect(whole).Empty()) return true;

    PictureData::TileSet* set = found != d.tileSets.end() ? &found->second : nearest(nullptr);
    if (found != d.tileSets.end()) {
        TileBox lack = under(*set);
        if (lacking(*set, lack)) {
            PictureData::TileSet* standIn = nearest(set);
            if (standIn && c.background && Threads::Available() && !Display::IsHeadless()) {
                // The size it has stands in while the new one is made.
                if (!set->rastering) queueTiles(d_, key, *set, lack);
                set = standIn;
            } else {
                rasterTilesNow(d, *set, lack, frame);
            }
        }
    }
    // A stand-in lacks the tiles when the view grew past what it covered
    // (a zoom out): those are made at its size.
    TileBox box = under(*set);
    TileBox lack = box;
    if (lacking(*set, lack)) rasterTilesNow(d, *set, lack, frame);
    if (found != d.tileSets.end() && set == &found->second && !set->rastering && c.background &&
        Threads::Available() && !Display::IsHeadless()) {
        // A view moving towards an edge of the tiles it shows (a layer
        // scrolling with the camera, a shake) and near it: the next row or
        // column is made in the background, so it is there when it scrolls
        // in and the frame pays no raster. A view standing still (the sky)
        // asks for nothing beyond what it shows.
        const float sx = static_cast<float>(set->w) / std::fabs(pw), sy = static_cast<float>(set->h) / std::fabs(ph);
        const Rect view = Rect{shown.x * sx, shown.y * sy, shown.width * sx, shown.height * sy}.Intersect(
            {0, 0, static_cast<float>(set->w), static_cast<float>(set->h)});
        if (set->viewsFrame != frame) {
            set->lastViews = set->viewsFrame == frame - 1 ? std::move(set->views) : std::vector<Rect>();
            set->views.clear();
            set->viewsFrame = frame;
        }
        set->views.push_back(view);
        Vector2 move{0, 0};
        float moveOff = -1;
        for (const Rect& before : set->lastViews) {
            const float off = std::fabs(before.x - view.x) + std::fabs(before.y - view.y);
            if (moveOff < 0 || off < moveOff) {
                moveOff = off;
                move = {view.x - before.x, view.y - before.y};
            }
        }
        // Room for a dozen frames of the move, and at least a quarter tile.
        const float nearX = std::max(kTile / 4.f, 12 * std::fabs(move.x));
        const float nearY = std::max(kTile / 4.f, 12 * std::fabs(move.y));
        const TileBox sides[] = {
            {box.c0 - 1, box.c0 - 1, box.r0, box.r1}, {box.c1 + 1, box.c1 + 1, box.r0, box.r1},
            {box.c0, box.c1, box.r0 - 1, box.r0 - 1}, {box.c0, box.c1, box.r1 + 1, box.r1 + 1}};
        const bool close[] = {move.x < 0 && view.xMin() - box.c0 * kTile < nearX,
                              move.x > 0 && (box.c1 + 1) * kTile - view.xMax() < nearX,
                              move.y < 0 && view.yMin() - box.r0 * kTile < nearY,
                              move.y > 0 && (box.r1 + 1) * kTile - view.yMax() < nearY};
        for (int i = 0; i < 4; ++i) {
            TileBox next = sides[i];
            if (!close[i] || next.c0 < 0 || next.r0 < 0 || next.c1 >= set->columns() || next.r1 >= set->rows())
                continue;
            if (lacking(*set, next)) {
                queueTiles(d_, key, *set, next);
                break;
            }
        }
    }

    set->lastUsed = frame;
    // While the new size comes in row by row, the rows it has under the view
    // are drawn from it and the stand-in fills only the rest; the stand-in's
    // tiles that the new rows cover are no longer drawn, and go at the end
    // of the frame. The two sizes are never held whole side by side.
    std::vector<std::pair<float, float>> covered;  // rows of the new size in use: top and bottom, drawn pixels
    if (found != d.tileSets.end() && set != &found->second) {
        PictureData::TileSet& fresh = found->second;
        const TileBox fb = under(fresh);
        const int columns = fresh.columns();
        for (int r = fb.r0; r <= fb.r1; ++r) {
            bool complete = true;
            for (int col = fb.c0; col <= fb.c1 && complete; ++col) complete = fresh.tiles.count(r * columns + col) > 0;
            if (!complete) continue;
            fresh.lastUsed = frame;
            const int y = r * kTile, h = std::min(kTile, fresh.h - y);
            covered.push_back({static_cast<float>(y), static_cast<float>(y + h)});
            for (int col = fb.c0; col <= fb.c1; ++col) {
                PictureData::Tile& t = fresh.tiles[r * columns + col];
                t.lastUsed = frame;
                if (!t.texture) continue;
                const int x = col * kTile, w = std::min(kTile, fresh.w - x);
                out.push_back({t.texture, {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                                           static_cast<float>(h)}});
            }
        }
    }
    // At its own size (within half a pixel, as a whole raster is copied
    // 1:1) the tiles go on whole pixels; stretched, they are scaled.
    const bool own = std::fabs(std::fabs(pw) - static_cast<float>(set->w)) < 0.51f &&
                     std::fabs(std::fabs(ph) - static_cast<float>(set->h)) < 0.51f;
    const float sx = own ? 1.f : std::fabs(pw) / static_cast<float>(set->w);
    const float sy = own ? 1.f : std::fabs(ph) / static_cast<float>(set->h);
    const int columns = set->columns();
    std::vector<std::pair<float, float>> rest;
    for (int r = box.r0; r <= box.r1; ++r)
        for (int col = box.c0; col <= box.c1; ++col) {
            auto it = set->tiles.find(r * columns + col);
            if (it == set->tiles.end()) continue;
            const int x = col * kTile, y = r * kTile;
            const int w = std::min(kTile, set->w - x), h = std::min(kTile, set->h - y);
            const float top = y * sy, bottom = (y + h) * sy;
            // What of the tile's height the new rows leave.
            rest.assign(1, {top, bottom});
            for (const auto& [c0, c1] : covered) {
                std::vector<std::pair<float, float>> left;
                for (const auto& [a, b] : rest) {
                    if (c1 <= a || c0 >= b) {
                        left.push_back({a, b});
                        continue;
                    }
                    if (a < c0) left.push_back({a, c0});
                    if (c1 < b) left.push_back({c1, b});
                }
                rest.swap(left);
            }
            if (rest.empty()) continue;
            it->second.lastUsed = frame;
            if (!it->second.texture) continue;
            for (const auto& [a, b] : rest) {
                const float v0 = (a - top) / (bottom - top), v1 = (b - top) / (bottom - top);
                out.push_back({it->second.texture, {x * sx, a, w * sx, b - a}, {0, v0, 1, v1 - v0}});
            }
        }
    return true;
}

// ---- PictureCache ----

Picture PictureCache::Get(const std::string& path) {
    CacheState& c = C();
    auto it = c.byPath.find(path);
    if (it != c.byPath.end()) return Picture(it->second);
    auto d = std::make_shared<PictureData>();
    d->path = path;
    c.byPath[path] = d;  // cached even when missing, so it is reported once
    // Art paths are relative and stay inside the art folder.
    if (path.empty() || path[0] == '/' || path.find("..") != std::string::npos) {
        Log::Error("picture path refused: " + path);
        return Picture(d);
    }
    std::string base = ArtRoot() + "/" + path;
    std::string bytes;
    if (readFile(base + ".svg", bytes)) {
        Vector2 size;
        if (!svgSize(bytes, size)) {
            Log::Error("picture " + path + ": the SVG has no width and height");
            return Picture(d);
        }
        d->kind = PictureData::Kind::Svg;
        d->native = size;
        SvgFixups::NormalizeGradients(bytes);
        d->bytes = std::move(bytes);
        return Picture(d);
    }
    if (SDL_Surface* s = IMG_Load((base + ".png").c_str())) {
        d->kind = PictureData::Kind::Png;
        d->native = {static_cast<float>(s->w), static_cast<float>(s->h)};
        SDL_FreeSurface(s);
        return Picture(d);
    }
    Log::Error("picture not found: " + path + " (looked in " + ArtRoot() + ")");
    return Picture(d);
}

void PictureCache::SetArtRoot(const std::string& dir) { C().root = dir; }
std::string PictureCache::ArtRoot() {
    const std::string& r = C().root;
    return r.empty() ? AssetPaths::Folder("art") : r;
}

int PictureCache::SizeBucket(float longest) {
    float b = 16.f;
    while (b < longest && b < 4096.f) b *= 1.25f;
    return static_cast<int>(std::ceil(b));
}

void PictureCache::ReleaseTextures() {
    CacheState& c = C();
    cancelBackground();
    auto drop = [](PictureData& d) {
        for (auto& [k, t] : d.textures) dropTexture(t);
        d.textures.clear();
        for (auto& [k, set] : d.tileSets) dropTileSet(set);
        d.tileSets.clear();
    };
    for (auto& [p, d] : c.byPath) drop(*d);
    for (auto& w : c.procedural)
        if (auto d = w.lock()) drop(*d);
}

// Drawn art stays cached across runs (it is costly to make); art that was
// missing is looked for, and reported, again in the next run.
BG_ON_PROCESS_RESET(ProcessReset::kEngine) {
    auto& m = C().byPath;
    std::erase_if(m, [](const auto& e) { return e.second->kind == PictureData::Kind::Missing; });
}

void PictureCache::Clear() {
    ReleaseTextures();
    C().byPath.clear();
}

void PictureCache::EndFrame(bool drew) {
    CacheState& c = C();
    const long now = c.drawFrame;
    if (drew) ++c.drawFrame;
    if (!c.queued.empty()) takeFinished(c.drawFrame);
    auto forEach = [&c](auto fn) {
        for (auto& [p, d] : c.byPath) fn(*d);
        size_t keep = 0;
        for (auto& w : c.procedural)
            if (auto d = w.lock()) {
                fn(*d);
                c.procedural[keep++] = w;
            }
        c.procedural.resize(keep);
    };
    if (drew && !c.superseded.empty()) {
        std::erase_if(c.superseded, [now](const CacheState::Superseded& s) {
            auto d = s.picture.lock();
            if (!d) return true;
            auto it = d->textures.find(s.key);
            if (it == d->textures.end()) return true;
            if (it->second.lastUsed < now) {
                dropTexture(it->second);
                d->textures.erase(it);
                return true;
            }
            return now >= s.until;
        });
    }
    if (drew) {
        // A tile set drawn in this frame makes the picture's other sizes
        // useless (the landscape before a zoom, once the zoomed size is in):
        // they go now rather than when the budget or their age says so.
        // One still being rasterised stays whole.
        forEach([now](PictureData& d) {
            if (d.tileSets.size() < 2) return;
            const bool drawn = std::any_of(d.tileSets.begin(), d.tileSets.end(),
                                           [now](const auto& e) { return e.second.lastUsed == now; });
            if (!drawn) return;
            for (auto it = d.tileSets.begin(); it != d.tileSets.end();) {
                if (it->second.rastering) {
                    ++it;
                    continue;
                }
                if (it->second.lastUsed >= now) {
                    // A stand-in while the new size is made keeps only the
                    // tiles it shows (a zoom in shows fewer of them).
                    auto& tiles = it->second.tiles;
                    for (auto t = tiles.begin(); t != tiles.end();) {
                        if (t->second.lastUsed >= now) {
                            ++t;
                            continue;
                        }
                        dropTile(t->second);
                        t = tiles.erase(t);
                    }
                    ++it;
                    continue;
                }
                dropTileSet(it->second);
                it = d.tileSets.erase(it);
            }
        });
    }
    if (c.bytes > c.budget) {
        // Least recently drawn first; what this frame drew stays.
        struct Victim {
            long used;
            PictureData* d;
            int64_t key;
            int tile;  // -1: a whole raster
        };
        std::vector<Victim> all;
        forEach([&all, now](PictureData& d) {
            for (auto& [k, t] : d.textures)
                if (t.lastUsed < now) all.push_back({t.lastUsed, &d, k, -1});
            for (auto& [k, set] : d.tileSets)
                for (auto& [i, t] : set.tiles)
                    if (t.texture && t.lastUsed < now) all.push_back({t.lastUsed, &d, k, i});
        });
        std::sort(all.begin(), all.end(), [](const Victim& a, const Victim& b) { return a.used < b.used; });
        for (const Victim& v : all) {
            if (c.bytes <= c.budget) break;
            if (v.tile >= 0) {
                auto& tiles = v.d->tileSets[v.key].tiles;
                auto it = tiles.find(v.tile);
                dropTile(it->second);
                tiles.erase(it);
                continue;
            }
            auto it = v.d->textures.find(v.key);
            dropTexture(it->second);
            v.d->textures.erase(it);
        }
    }
    if (!drew || now % 30 != 0) return;
    // Small sizes left behind: the most recently drawn are kept within the
    // allowance.
    struct Kept {
        long used;
        const PictureData::Tex* tex;
    };
    std::vector<Kept> small;
    forEach([now, &small](PictureData& d) {
        for (auto& [k, t] : d.textures) {
            const long idle = now - t.lastUsed;
            const bool isSmall = t.bytes <= kSmallBytes || (t.cameBack && t.bytes <= kComebackBytes);
            if (isSmall && idle > kLeftFrames && idle <= kUnusedFrames) small.push_back({t.lastUsed, &t});
        }
    });
    std::sort(small.begin(), small.end(), [](const Kept& a, const Kept& b) { return a.used > b.used; });
    std::set<const PictureData::Tex*> kept;
    size_t keptBytes = 0;
    for (const Kept& k : small) {
        if (keptBytes + k.tex->bytes > kComebackAllowance) break;
        keptBytes += k.tex->bytes;
        kept.insert(k.tex);
    }
    forEach([now, &kept](PictureData& d) {
        // A picture drawn in this frame at another size has no use for a
        // size it left half a second ago (a figure grown and shrunk again
        // by a zoom, an effect past its swell) unless it is a small one kept
        // above; a picture not drawn at all keeps its textures for
        // kUnusedFrames, to be shown again as it was.
        const bool drawn = std::any_of(d.textures.begin(), d.textures.end(),
                                       [now](const auto& e) { return e.second.lastUsed == now; });
        for (auto it = d.textures.begin(); it != d.textures.end();) {
            const long idle = now - it->second.lastUsed;
            const bool left = drawn && idle > kLeftFrames && !kept.count(&it->second);
            if ((idle > kUnusedFrames || left) && !it->second.prefetched) {
                if (left && idle <= kUnusedFrames) d.leftBehind[it->first] = now;
                dropTexture(it->second);
                it = d.textures.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = d.leftBehind.begin(); it != d.leftBehind.end();)
            it = now - it->second > kComebackFrames ? d.leftBehind.erase(it) : std::next(it);
        for (auto it = d.seen.begin(); it != d.seen.end();)
            it = now - it->second.lastFrame > 1 ? d.seen.erase(it) : std::next(it);
        // Tiles scrolled out of view a while ago go, and so does a size of
        // which none is left.
        for (auto it = d.tileSets.begin(); it != d.tileSets.end();) {
            PictureData::TileSet& set = it->second;
            for (auto t = set.tiles.begin(); t != set.tiles.end();) {
                if (now - t->second.lastUsed <= kUnusedFrames) {
                    ++t;
                    continue;
                }
                dropTile(t->second);
                t = set.tiles.erase(t);
            }
            const bool gone = set.tiles.empty() && !set.rastering && now - set.lastUsed > kUnusedFrames;
            it = gone ? d.tileSets.erase(it) : std::next(it);
        }
    });
}

void PictureCache::SetTextureBudget(size_t bytes) { C().budget = bytes; }

void PictureCache::SetBackgroundRasters(bool on) {
    if (!on) cancelBackground();
    C().background = on;
}
bool PictureCache::BackgroundRasters() { return C().background; }

void PictureCache::Prefetch(const Picture& picture, float pw, float ph) {
    CacheState& c = C();
    if (!picture.d_ || !c.background || !Threads::Available() || !Display::Renderer() || Display::IsHeadless()) return;
    PictureData& d = *picture.d_;
    if (d.kind != PictureData::Kind::Svg || !d.textures.empty() || !d.rastering.empty()) return;
    const int w = static_cast<int>(std::lround(std::fabs(pw))), h = static_cast<int>(std::lround(std::fabs(ph)));
    if (w <= 0 || h <= 0 || w >= 4096 || h >= 4096) return;
    const int64_t key = kExactKey | (int64_t{w} << 20) | int64_t{h};
    d.rastering.insert(key);
    const uint64_t ticket = RasterWorker::Submit(svgFor(d, key, w, h), w, h);
    c.queued[ticket] = {picture.d_, key};
    c.prefetches.insert(ticket);
}
int PictureCache::BackgroundPending() { return static_cast<int>(C().queued.size()); }
size_t PictureCache::TextureBudget() { return C().budget; }

int PictureCache::PictureCount() { return static_cast<int>(C().byPath.size()); }
int PictureCache::TextureCount() {
    int n = 0;
    for (auto& [p, d] : C().byPath) {
        n += static_cast<int>(d->textures.size());
        for (auto& [k, set] : d->tileSets)
            for (auto& [i, t] : set.tiles) n += t.texture ? 1 : 0;
    }
    for (auto& w : C().procedural)
        if (auto d = w.lock()) n += static_cast<int>(d->textures.size());
    return n;
}
int PictureCache::RasterCount() { return C().rasters; }

size_t PictureCache::TextureBytes() { return C().bytes; }
