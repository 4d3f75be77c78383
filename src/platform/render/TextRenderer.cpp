/*
 * Turns UTF-8 text into cached white textures, one for the fill and one for the outline, which are
 * tinted when drawn. A request is looked up by text, size, weight, outline, wrap and alignment; on
 * a miss the lines are broken, drawn onto surfaces with SDL_ttf and uploaded. Open faces and
 * finished blocks live in one shared state with separate limits: faces are trimmed by least recent
 * use, blocks by the frame they were last asked for. RenderAt sits on top and chooses between the
 * exact pixel size and a coarser bucket, so that text whose size keeps changing reuses textures.
 * EndFrame has to run regularly for unused blocks to go, and a block pointer must not be kept
 * across frames.
 */
#include "platform/render/TextRenderer.h"
#include "platform/core/AssetPaths.h"
#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <list>
#include <map>
#include <unordered_map>
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer2D.h"

namespace {
constexpr int kMaxFonts = 48;
// Reaching this count triggers an early eviction, but blocks used in the current frame survive it,
// so the cache can grow past the number.
constexpr size_t kMaxBlocks = 1500;
constexpr long kUnusedFrames = 180;
// A text asked for at one exact size in this many frames running is
// rendered at that size (see RenderAt).
constexpr int kSteadyFrames = 8;

// The outline width is part of the key because SDL_ttf stores it on the face itself; a plain and
// an outlined face of one size are therefore opened separately.
struct FontKey {
    bool bold;
    int px;
    int outline;
    bool operator<(const FontKey& o) const {
        return std::tie(bold, px, outline) < std::tie(o.bold, o.px, o.outline);
    }
};

struct FontSlot {
    TTF_Font* font = nullptr;
    // Points at this face's node in State::fontOrder, so a hit can move the node without searching
    // the list.
    std::list<FontKey>::iterator order;
    long usedInCall = -1;
};

struct Entry {
    TextRenderer::Block block;
    long lastUsed = 0;
};

struct State {
    bool ttfReady = false;
    bool triedInit = false;
    bool fontMissingLogged = false;
    std::string fontDir;
    std::map<FontKey, FontSlot> fonts;
    std::list<FontKey> fontOrder;  // least recently used first
    // Faces fetched during the outermost public call are kept open until it
    // returns: one call may hold a plain and an outlined face at once, and
    // closing either under it draws with freed memory.
    int callDepth = 0;
    long callId = 0;
    // Elements of an unordered_map stay put when it rehashes, so the block pointers handed out
    // survive later insertions and end only when their entry is erased.
    std::unordered_map<std::string, Entry> blocks;
    int renders = 0;
    size_t bytes = 0;  // what the blocks' textures hold
    // RenderAt's exact sizes asked for recently (by block key): the frame
    // last asked in and in how many frames running; and the texts (with
    // their weight) drawn lately at any size, by the frame last drawn in.
    struct Seen {
        long lastFrame = 0;
        int run = 0;
    };
    std::unordered_map<std::string, Seen> seen;
    std::unordered_map<std::string, long> known;
    // The open faces go with the process, so nothing of ours is left open
    // at exit (the font library itself stays up until then).
    ~State() {
        for (auto& [k, slot] : fonts) TTF_CloseFont(slot.font);
    }
};
State& S() {
    static State s;
    return s;
}

bool fileExists(const std::string& p) { return std::ifstream(p).good(); }

// The folder set by SetFontDir comes first, then the asset folder, then the system folders; the
// first one holding the file wins. The result is empty when none has it.
std::string fontFile(bool bold) {
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::vector<std::string> dirs;
    if (!S().fontDir.empty()) dirs.push_back(S().fontDir);
    dirs.push_back(AssetPaths::Folder("fonts"));
    dirs.push_back("/usr/share/fonts/truetype/dejavu");
    dirs.push_back("/usr/share/fonts/dejavu");
    for (auto& d : dirs) {
        std::string p = d + "/" + name;
        if (fileExists(p)) return p;
    }
    return {};
}

// Closes the least recently used faces beyond the limit, skipping any that
// the call in progress still holds.
void trimFonts() {
    State& s = S();
    auto it = s.fontOrder.begin();
    while (static_cast<int>(s.fonts.size()) > kMaxFonts && it != s.fontOrder.end()) {
        auto slot = s.fonts.find(*it);
        // A face fetched by the running call is passed over, so the count may stay above the limit
        // until that call ends and trims again.
        if (s.callDepth > 0 && slot->second.usedInCall == s.callId) {
            ++it;
            continue;
        }
        TTF_CloseFont(slot->second.font);
        s.fonts.erase(slot);
        it = s.fontOrder.erase(it);
    }
}

TTF_Font* font(bool bold, int px, int outline) {
    State& s = S();
    // The library is started at most once; after a failure later calls return null without trying
    // or logging again.
    if (!s.triedInit) {
        s.triedInit = true;
        s.ttfReady = TTF_WasInit() || TTF_Init() == 0;
        if (!s.ttfReady) Log::Error(std::string("text: cannot start the font library: ") + TTF_GetError());
    }
    if (!s.ttfReady) return nullptr;
    // Clamped before the key is built, so sizes 0 and 1 share one face.
    px = std::clamp(px, 1, 512);
    FontKey key{bold, px, outline};
    auto it = s.fonts.find(key);
    if (it != s.fonts.end()) {
        // Splicing moves the node to the most recently used end and leaves the iterator stored in
        // the slot valid.
        s.fontOrder.splice(s.fontOrder.end(), s.fontOrder, it->second.order);
        it->second.usedInCall = s.callId;
        return it->second.font;
    }
    std::string file = fontFile(bold);
    TTF_Font* f = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), px);
    if (!f) {
        if (!s.fontMissingLogged) {
            s.fontMissingLogged = true;
            Log::Error("text: no DejaVu font found (install fonts-dejavu-core)");
        }
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(f, outline);
    s.fontOrder.push_back(key);
    // The slot carries the current call's id before trimFonts runs, which keeps the face just
    // opened from being closed again.
    s.fonts[key] = FontSlot{f, std::prev(s.fontOrder.end()), s.callId};
    trimFonts();
    return f;
}

// Marks one public call; faces it fetched stay open until the outermost one
// returns, and the cache is trimmed back to size then.
struct FontCall {
    FontCall() {
        // Nested calls, such as BreakLines inside Render, keep the outermost id, so faces fetched
        // at any depth count as held by the same call.
        if (S().callDepth++ == 0) ++S().callId;
    }
    ~FontCall() {
        if (--S().callDepth == 0) trimFonts();
    }
    FontCall(const FontCall&) = delete;
    FontCall& operator=(const FontCall&) = delete;
};

int textWidth(TTF_Font* f, const std::string& t) {
    int w = 0, h = 0;
    if (t.empty() || TTF_SizeUTF8(f, t.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Greedy word wrap; a single word wider than the limit gets a line of its own.
void wrapParagraph(TTF_Font* f, const std::string& para, int limit, std::vector<std::string>& out) {
    // A limit of zero or less means no wrapping. A paragraph that fits is taken over whole, with
    // its spaces as they are.
    if (limit <= 0 || textWidth(f, para) <= limit) {
        out.push_back(para);
        return;
    }
    std::string line;
    size_t i = 0;
    // The index may equal the size, so a paragraph ending in a space yields one last empty word;
    // after the last word it becomes size + 1 and the loop ends.
    while (i <= para.size()) {
        size_t sp = para.find(' ', i);
        if (sp == std::string::npos) sp = para.size();
        std::string word = para.substr(i, sp - i);
        std::string candidate = line.empty() ? word : line + " " + word;
        // The line is closed before the word that would overflow it: if "aa bb" fits and "aa bb
        // cc" does not, the lines are "aa bb" and "cc". An empty line takes its word at any width.
        if (!line.empty() && textWidth(f, candidate) > limit) {
            out.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        i = sp + 1;
    }
    out.push_back(line);
}

SDL_Surface* whiteBlock(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // White with zero alpha: clear, yet already in the colour the glyph edges should have.
    if (s) SDL_FillRect(s, nullptr, 0x00FFFFFF);
    return s;
}

// Blending white glyphs onto a transparent surface darkens the edge colour;
// only the coverage matters, so make every pixel white again.
void whiten(SDL_Surface* s) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // The pitch is in bytes and may exceed four times the width, so the row is found through a
        // byte pointer.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) row[x] |= 0x00FFFFFF;
    }
    SDL_UnlockSurface(s);
}

// Takes over the surface and frees it even when the upload fails; a null surface gives a null
// texture.
SDL_Texture* toTexture(SDL_Surface* s) {
    if (!s) return nullptr;
    whiten(s);
    SDL_Texture* t = Renderer2D::TextureFromSurface(s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

size_t blockBytes(const TextRenderer::Block& b) {
    const size_t one = static_cast<size_t>(b.width) * static_cast<size_t>(b.height) * 4;
    return (b.fill ? one : 0) + (b.outline ? one : 0);
}

void destroy(TextRenderer::Block& b) {
    // The size has to be taken while the texture pointers are still set, since blockBytes counts
    // only those present. The min keeps the unsigned total from wrapping below zero.
    S().bytes -= std::min(S().bytes, blockBytes(b));
    // Flush and Forget both run before SDL_DestroyTexture, while the handles are still valid.
    if (b.fill || b.outline) Renderer2D::Flush();
    // Without a renderer the pointers are just dropped, as SDL frees a renderer's textures
    // together with it.
    if (Display::Renderer()) {
        for (SDL_Texture* t : {b.fill, b.outline}) {
            if (!t) continue;
            Renderer2D::Forget(t);
            SDL_DestroyTexture(t);
        }
    }
    b.fill = b.outline = nullptr;
}
}  // namespace

// Splits at newlines first and wraps each paragraph after that. "a\r\nb" gives "a" and "b", a
// trailing newline adds an empty line, and without a font the paragraphs stay unwrapped.
std::vector<std::string> TextRenderer::BreakLines(const std::string& utf8, int px, bool bold, int wrap) {
    FontCall call;
    std::vector<std::string> lines;
    TTF_Font* f = font(bold, px, 0);
    size_t start = 0;
    while (true) {
        size_t nl = utf8.find('\n', start);
        std::string para = utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (f) wrapParagraph(f, para, wrap, lines);
        else lines.push_back(para);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

int TextRenderer::LineHeight(int px, bool bold) {
    FontCall call;
    TTF_Font* f = font(bold, px, 0);
    return f ? TTF_FontLineSkip(f) : static_cast<int>(px * 1.17f);
}

Vector2 TextRenderer::Measure(const std::string& utf8, int px, bool bold, int wrap) {
    FontCall call;
    if (utf8.empty()) return {0, 0};
    TTF_Font* f = font(bold, px, 0);
    auto lines = BreakLines(utf8, px, bold, wrap);
    int w = 0;
    // Without a font the width is estimated as half the pixel size per byte: ten bytes at 20
    // pixels count as 100.
    for (auto& l : lines) w = std::max(w, f ? textWidth(f, l) : static_cast<int>(l.size()) * px / 2);
    return {static_cast<float>(w), static_cast<float>(LineHeight(px, bold) * static_cast<int>(lines.size()))};
}

namespace {
std::string blockKey(const std::string& utf8, int px, bool bold, int outline, int wrap, TextRenderer::Align align) {
    // The separator keeps the text apart from the numbers, so "A1" at size 2 and "A" at size 12
    // get different keys.
    std::string key = utf8;
    key += '\x1f';
    key += std::to_string(px) + ',' + (bold ? '1' : '0') + ',' + std::to_string(outline) + ',' +
           std::to_string(wrap) + ',' + std::to_string(static_cast<int>(align));
    return key;
}
}  // namespace

// The block belongs to the cache. Asking for it again each frame is what keeps it alive, since a
// hit renews its last-used frame.
const TextRenderer::Block* TextRenderer::Render(const std::string& utf8, int px, bool bold, int outline, int wrap,
                                                Align align) {
    FontCall call;
    if (utf8.empty() || !Display::Renderer()) return nullptr;
    State& s = S();
    px = std::clamp(px, 1, 512);
    outline = std::clamp(outline, 0, 32);
    std::string key = blockKey(utf8, px, bold, outline, wrap, align);
    auto it = s.blocks.find(key);
    if (it != s.blocks.end()) {
        it->second.lastUsed = Time::frameCount;
        return &it->second.block;
    }
    TTF_Font* f = font(bold, px, 0);
    TTF_Font* fo = outline > 0 ? font(bold, px, outline) : nullptr;
    if (!f) return nullptr;

    auto lines = BreakLines(utf8, px, bold, wrap);
    int skip = TTF_FontLineSkip(f);
    int innerW = 0;
    std::vector<int> widths;
    for (auto& l : lines) {
        widths.push_back(textWidth(f, l));
        innerW = std::max(innerW, widths.back());
    }
    int w = innerW + 2 * outline, h = skip * static_cast<int>(lines.size()) + 2 * outline;
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Surface* fill = whiteBlock(w, h);
    SDL_Surface* outl = fo ? whiteBlock(w, h) : nullptr;
    SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        int x = outline;
        // In that example the 40-wide line, centred, starts at 2 + (60 - 40) / 2 = 12.
        if (align == Align::Center) x += (innerW - widths[i]) / 2;
        else if (align == Align::Right) x += innerW - widths[i];
        int y = static_cast<int>(i) * skip;
        if (SDL_Surface* g = TTF_RenderUTF8_Blended(f, lines[i].c_str(), white)) {
            SDL_Rect dst{x, y + outline, g->w, g->h};
            SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(g, nullptr, fill, &dst);
            SDL_FreeSurface(g);
        }
        if (outl) {
            if (SDL_Surface* g = TTF_RenderUTF8_Blended(fo, lines[i].c_str(), white)) {
                // An outlined glyph surface is larger by the outline on each side, so it starts
                // that much further left and up than the fill, and the letter shapes coincide.
                SDL_Rect dst{x - outline, y, g->w, g->h};
                // Outlined lines can reach into the row above or below; blending keeps what is
                // already there where a plain copy would clear it.
                SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(g, nullptr, outl, &dst);
                SDL_FreeSurface(g);
            }
        }
    }
    Entry e;
    e.block.fill = toTexture(fill);
    e.block.outline = toTexture(outl);
    e.block.width = w;
    e.block.height = h;
    e.block.outlinePx = outline;
    e.block.lines = static_cast<int>(lines.size());
    e.lastUsed = Time::frameCount;
    ++s.renders;
    // Counted after the textures are set, because a failed upload leaves a null pointer and adds
    // nothing.
    s.bytes += blockBytes(e.block);
    // Makes room before the new block is inserted. Blocks already fetched this frame have age 0
    // and stay, so their pointers remain good.
    if (s.blocks.size() >= kMaxBlocks) EndFrame();
    auto [pos, ok] = s.blocks.emplace(std::move(key), e);
    return &pos->second.block;
}

// `perUnit` returns the pixels per unit of the block actually handed back, which the caller needs
// to turn its pixel size into units.
const TextRenderer::Block* TextRenderer::RenderAt(const std::string& utf8, float size, float ppu, bool bold,
                                                  float outline, float wrapWidth, Align align, float& perUnit) {
    perUnit = ppu;
    // The negated comparisons reject NaN as well as zero and negative values.
    if (utf8.empty() || !(size > 0) || !(ppu > 0) || !Display::Renderer()) return nullptr;
    State& s = S();
    const float wanted = size * ppu;
    // Outline and wrap width in the pixels of a block rendered `k` pixels a unit.
    auto inPixels = [&](float k, int& outlinePx, int& wrapPx) {
        // A thin outline never rounds away: 0.01 units at 30 pixels a unit is 0.3, which is raised
        // to 1.
        outlinePx = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * k))) : 0;
        // A negative wrap width means no wrapping. A width of zero becomes one pixel instead,
        // because zero would switch wrapping off in wrapParagraph.
        wrapPx = wrapWidth >= 0 ? std::max(1, static_cast<int>(std::floor(wrapWidth * k))) : 0;
    };
    const long exactPx = std::lround(wanted);
    if (exactPx >= 1 && exactPx <= 512) {
        int outlinePx = 0, wrapPx = 0;
        inPixels(ppu, outlinePx, wrapPx);
        // Has to match the key Render builds, including its outline clamp; otherwise a block
        // already rendered would be missed here.
        std::string key = blockKey(utf8, static_cast<int>(exactPx), bold, std::clamp(outlinePx, 0, 32), wrapPx, align);
        auto it = s.blocks.find(key);
        if (it != s.blocks.end()) {
            it->second.lastUsed = Time::frameCount;
            return &it->second.block;
        }
        const long frame = Time::frameCount;
        std::string text = utf8;
        text += '\x1f';
        text += bold ? '1' : '0';
        auto [known, first] = s.known.try_emplace(std::move(text), frame);
        known->second = frame;
        State::Seen& seen = s.seen[std::move(key)];
        // Several requests in one frame count once. A run of 0 marks an entry just created, whose
        // lastFrame says nothing yet.
        if (seen.lastFrame != frame || seen.run == 0) {
            // Requests in frames 100 to 107 bring the run to 8 and the exact size is rendered in
            // frame 107; a skipped frame starts again at 1.
            seen.run = seen.lastFrame == frame - 1 ? seen.run + 1 : 1;
            seen.lastFrame = frame;
        }
        // A text's first size is most often its only one (a label, a
        // caption): it is rendered as drawn at once rather than stretched
        // for the first frames and rendered again.
        if (first || seen.run >= kSteadyFrames)
            return Render(utf8, static_cast<int>(exactPx), bold, outlinePx, wrapPx, align);
    }
    // A size of 2 units at 20 pixels a unit wants 40 pixels; the bucket is 41, so perUnit becomes
    // 20.5 and the block still measures its proper size in units.
    const int px = SizeBucket(wanted);
    perUnit = static_cast<float>(px) / size;
    int outlinePx = 0, wrapPx = 0;
    inPixels(perUnit, outlinePx, wrapPx);
    return Render(utf8, px, bold, outlinePx, wrapPx, align);
}

// Whole pixels up to 24, then steps of six percent: 30 and 31 both give 30, while 32 gives 32. A
// slow zoom therefore passes through few distinct sizes.
int TextRenderer::SizeBucket(float px) {
    if (px <= 24.f) return std::max(1, static_cast<int>(std::lround(px)));
    float steps = std::round(std::log(px / 24.f) / std::log(1.06f));
    return std::min(512, static_cast<int>(std::lround(24.f * std::pow(1.06f, steps))));
}

void TextRenderer::DrawBlock(const Block& b, const Affine2D& m, const Rect& r, Color color, Color outlineColor) {
    Vector2 px[4] = {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMax(), r.yMin()}), m.Apply({r.xMax(), r.yMax()}),
                     m.Apply({r.xMin(), r.yMax()})};
    // v runs against y: the yMin corners take v = 1 and the yMax corners v = 0.
    static const Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // The outline goes down first so the fill covers its inner part; both textures have the same
    // size and share the corners.
    if (b.outline && outlineColor.a > 0.f) Renderer2D::DrawQuad(b.outline, px, uvs, outlineColor);
    if (b.fill) Renderer2D::DrawQuad(b.fill, px, uvs, color);
}

bool TextRenderer::CanRender(const std::string& utf8, bool bold) {
    FontCall call;
    // One size is enough, since which glyphs a font file holds does not depend on the pixel size.
    TTF_Font* f = font(bold, 16, 0);
    if (!f) return false;
    // Decode UTF-8 by hand; a broken sequence counts as not renderable.
    size_t i = 0;
    while (i < utf8.size()) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        Uint32 cp = 0;
        int extra = 0;
        // The lead byte gives the count of following bytes and the top bits. For C3 A9, C3 leaves
        // 3 with one byte to come, and 3 << 6 | 0x29 is E9.
        if (c < 0x80) cp = c;
        else if ((c >> 5) == 0x6) { cp = c & 0x1F; extra = 1; }
        else if ((c >> 4) == 0xE) { cp = c & 0x0F; extra = 2; }
        else if ((c >> 3) == 0x1E) { cp = c & 0x07; extra = 3; }
        else return false;
        for (int k = 1; k <= extra; ++k) {
            // A sequence cut off by the end of the text is refused before its missing byte is
            // read.
            if (i + k >= utf8.size()) return false;
            unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
            if ((cc >> 6) != 0x2) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        i += 1 + extra;
        // A newline is never drawn as a glyph, because BreakLines splits there, so the font need
        // not provide it.
        if (cp == '\n' || cp == ' ') continue;
        if (!TTF_GlyphIsProvided32(f, cp)) return false;
    }
    return true;
}

// Opens the regular face at 16 pixels if needed and leaves it in the cache, so asking again is
// cheap.
bool TextRenderer::FontAvailable() {
    FontCall call;
    return font(false, 16, 0) != nullptr;
}

// Faces and blocks made from the previous folder are dropped, and block pointers handed out before
// this call are dead afterwards.
void TextRenderer::SetFontDir(const std::string& dir) {
    State& s = S();
    s.fontDir = dir;
    for (auto& [k, slot] : s.fonts) TTF_CloseFont(slot.font);
    s.fonts.clear();
    s.fontOrder.clear();
    ReleaseTextures();
}

void TextRenderer::EndFrame() {
    State& s = S();
    long now = Time::frameCount;
    if (now % 30 == 0) {
        // An entry not asked for in this frame or the last would restart its run at 1 anyway, so
        // nothing is lost by removing it.
        std::erase_if(s.seen, [now](const auto& e) { return now - e.second.lastFrame > 1; });
        // A text forgotten here counts as new the next time and is rendered at its exact size at
        // once.
        std::erase_if(s.known, [now](const auto& e) { return now - e.second > kUnusedFrames; });
    }
    bool full = s.blocks.size() >= kMaxBlocks;
    for (auto it = s.blocks.begin(); it != s.blocks.end();) {
        // When the cache is full, anything not drawn this very frame goes.
        long age = now - it->second.lastUsed;
        if (age > kUnusedFrames || (full && age > 0)) {
            destroy(it->second.block);
            it = s.blocks.erase(it);
        } else {
            ++it;
        }
    }
}

// Open faces are kept. With `seen` and `known` emptied too, each text counts as new again in
// RenderAt.
void TextRenderer::ReleaseTextures() {
    State& s = S();
    for (auto& [k, e] : s.blocks) destroy(e.block);
    s.blocks.clear();
    s.seen.clear();
    s.known.clear();
}

int TextRenderer::CachedBlocks() { return static_cast<int>(S().blocks.size()); }
size_t TextRenderer::TextureBytes() { return S().bytes; }
// Counts blocks actually rendered; cache hits leave it alone, and releasing the textures does not
// reset it.
int TextRenderer::RenderCount() { return S().renders; }
int TextRenderer::OpenFonts() { return static_cast<int>(S().fonts.size()); }
