// Art preview tool: draws SVG art with the same rasteriser the game uses
// (SDL2_image) so what you see here is what the game shows.
//
//   preview render <out_dir> <art_root> <resource>...   one PNG per picture
//   preview sheet  <out.png> <cell> <art_root> <resource>...  contact sheet
//   preview compose <out.png> <art_root> <field.json> <camX> [camY] [ortho] [w] [h]
//   preview png    <out.png> <art_root> <resource> <w> <h>  one picture at a size
//   preview grid   <out.png> <cols> <scale> <png>...       contact sheet of frames
//   preview time   <art_root> <resource>...             rasterise all, report time
//
// Build: g++ -std=c++20 -O2 tools/art/preview.cpp -o /tmp/preview $(pkg-config --cflags --libs sdl2 SDL2_image)
#include <SDL.h>
#include <SDL_image.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

// Gives back an empty string when the file can't be opened, which draw() takes as "missing". A
// file that exists but holds nothing looks the same to callers.
static std::string readAll(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Reads the picture's own size from the text of its opening svg tag, without an XML parser. Only
// the 400 characters from "<svg" on are searched, and an attribute matches only with a space
// before it and a double quote straight after the equals sign. Returns false unless both sizes
// round to at least 1.
static bool nativeSize(const std::string& src, int& w, int& h) {
    auto tag = src.substr(src.find("<svg"), 400);
    auto num = [&](const char* a) {
        auto p = tag.find(std::string(" ") + a + "=\"");
        if (p == std::string::npos) return -1.0;
        // The 3 covers the leading space, the equals sign and the quote, so parsing starts at the
        // first digit. atof stops at the first character that isn't part of a number, so "64px"
        // reads as 64.
        return std::atof(tag.c_str() + p + std::strlen(a) + 3);
    };
    w = (int)std::lround(num("width"));
    h = (int)std::lround(num("height"));
    return w > 0 && h > 0;
}

// Rasterises one resource at w by h pixels and returns a surface the caller must free. On failure
// it prints the reason to stderr and returns nullptr, so a batch can skip that picture and carry
// on.
static SDL_Surface* draw(const std::string& root, const std::string& res, int w = 0, int h = 0) {
    std::string src = readAll(root + "/" + res + ".svg");
    if (src.empty()) { std::fprintf(stderr, "missing %s\n", res.c_str()); return nullptr; }
    int nw, nh;
    if (!nativeSize(src, nw, nh)) { std::fprintf(stderr, "no size %s\n", res.c_str()); return nullptr; }
    // Width alone decides: zero or less swaps both values for the native size, even if a height
    // was passed.
    if (w <= 0) { w = nw; h = nh; }
    // The stream reads straight from src without copying it, so src has to stay alive and
    // unchanged until the stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(src.data(), (int)src.size());
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!s) { std::fprintf(stderr, "fail %s: %s\n", res.c_str(), IMG_GetError()); return nullptr; }
    // One fixed pixel format for every picture, with blending switched on below so that
    // transparent areas let the destination show through when blitted.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    SDL_SetSurfaceBlendMode(c, SDL_BLENDMODE_BLEND);
    return c;
}

// Paints an opaque two-tone board of 16-pixel squares, so transparent parts of a picture stand
// out. Squares that run over the right or bottom edge are clipped by SDL_FillRect.
static void checker(SDL_Surface* s) {
    for (int y = 0; y < s->h; y += 16)
        for (int x = 0; x < s->w; x += 16) {
            SDL_Rect r{x, y, 16, 16};
            bool on = ((x / 16) + (y / 16)) & 1;
            SDL_FillRect(s, &r, on ? SDL_MapRGBA(s->format, 200, 200, 205, 255) : SDL_MapRGBA(s->format, 150, 150, 160, 255));
        }
}

// Rounding the origin down and the size up keeps adjoining tiles free of gaps. With x = 10.6 and w
// = 20.3 the blit covers columns 10 to 30, and the next tile, at 30.9, starts at column 30, so
// they share a column.
static void blitScaled(SDL_Surface* src, SDL_Surface* dst, float x, float y, float w, float h) {
    SDL_Rect d{(int)std::floor(x), (int)std::floor(y), (int)std::ceil(w), (int)std::ceil(h)};
    SDL_BlitScaled(src, nullptr, dst, &d);
}

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    // No subsystem is started: everything here works on surfaces in memory and needs no window or
    // display.
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    std::string mode = argv[1];
    if (mode == "render") {
        std::string out = argv[2], root = argv[3];
        for (int i = 4; i < argc; ++i) {
            SDL_Surface* s = draw(root, argv[i]);
            if (!s) continue;
            std::string name = argv[i];
            // Slashes become underscores so each PNG lands directly in the output folder: "a/b" is
            // saved as a_b.png, with no subfolder needed.
            for (auto& ch : name) if (ch == '/') ch = '_';
            IMG_SavePNG(s, (out + "/" + name + ".png").c_str());
            SDL_FreeSurface(s);
        }
    } else if (mode == "sheet") {
        std::string out = argv[2];
        int cell = std::atoi(argv[3]);
        std::string root = argv[4];
        // At most six columns, with rows rounded up: 8 pictures give 6 columns and (8 + 5) / 6 = 2
        // rows. The sheet size below leaves 8 pixels around every cell.
        int n = argc - 5, cols = std::min(n, 6), rows = (n + cols - 1) / cols;
        SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * (cell + 8) + 8, rows * (cell + 8) + 8, 32, SDL_PIXELFORMAT_RGBA32);
        checker(sheet);
        for (int i = 0; i < n; ++i) {
            SDL_Surface* s = draw(root, argv[5 + i]);
            // The position comes from i, so a picture that fails leaves its cell empty and the
            // others stay in argument order.
            if (!s) continue;
            // The smaller ratio makes the whole picture fit with its proportions kept. A 200 x 100
            // picture in a 128 cell gets k = 0.64 and is redrawn at 128 x 64, then centred 32
            // pixels down.
            float k = std::min((float)cell / s->w, (float)cell / s->h);
            // redraw at the fitted size so we see the rasteriser's output at that size
            int w = (int)std::lround(s->w * k), h = (int)std::lround(s->h * k);
            SDL_FreeSurface(s);
            s = draw(root, argv[5 + i], w, h);
            int cx = 8 + (i % cols) * (cell + 8) + (cell - w) / 2, cy = 8 + (i / cols) * (cell + 8) + (cell - h) / 2;
            SDL_Rect d{cx, cy, w, h};
            SDL_BlitSurface(s, nullptr, sheet, &d);
            SDL_FreeSurface(s);
        }
        IMG_SavePNG(sheet, out.c_str());
    } else if (mode == "compose") {
        std::string out = argv[2], root = argv[3];
        auto j = nlohmann::json::parse(readAll(argv[4]));
        float camX = std::atof(argv[5]);
        float camY = argc > 6 ? std::atof(argv[6]) : 0.f;
        float ortho = argc > 7 ? std::atof(argv[7]) : 3.6f;
        int W = argc > 8 ? std::atoi(argv[8]) : 1280, H = argc > 9 ? std::atoi(argv[9]) : 720;
        // ortho is half the view height in world units. The defaults give 720 / 7.2 = 100 pixels
        // per unit, so the view spans 12.8 by 7.2 units around the camera.
        float ppu = H / (2 * ortho);
        float left = camX - W / (2 * ppu), top = camY + ortho;
        SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
        // Magenta fills the frame first, so any spot that no art covers is easy to see.
        SDL_FillRect(frame, nullptr, SDL_MapRGBA(frame->format, 255, 0, 255, 255));
        // World y grows upwards and pixel y downwards, hence top - wy.
        auto toPx = [&](float wx, float wy, float& px, float& py) {
            px = (wx - left) * ppu;
            py = (top - wy) * ppu;
        };
        // x and y are the lower left corner in world units; the blit needs the upper left, so h is
        // added to y. The art is rasterised at its on-screen size, which leaves next to no scaling
        // to the blit.
        auto place = [&](const std::string& pic, float x, float y, float w, float h) {
            SDL_Surface* s = draw(root, pic, (int)std::lround(w * ppu), (int)std::lround(h * ppu));
            if (!s) return;
            float px, py;
            toPx(x, y + h, px, py);
            blitScaled(s, frame, px, py, w * ppu, h * ppu);
            SDL_FreeSurface(s);
        };
        auto drawLayer = [&](const nlohmann::json& L) {
            float p = L.value("parallax", 1.0f);
            float x = L["x"], y = L["y"], w = L["width"], h = L["height"];
            // Parallax 1 leaves the layer fixed in the world, and 0 makes it move along with the
            // camera. At 0.25 with camX = 10 the layer shifts by 7.5, so on screen it appears to
            // move only 2.5 units.
            float ox = x + camX * (1 - p), oy = y + camY * (1 - p);
            if (L.value("repeatX", false)) {
                // Steps by whole tile widths to a start at or before left - w, keeping the tiles
                // in phase with ox. With ox = 5, w = 2 and left = 3.6 it goes back two tiles to 1.
                // The width must be above zero, as it is both the divisor and the loop step.
                float x0 = ox - std::ceil((ox - (left - w)) / w) * w;
                SDL_Surface* s = draw(root, L["picture"], (int)std::lround(w * ppu), (int)std::lround(h * ppu));
                for (float xx = x0; xx < left + W / ppu + w; xx += w) {
                    float px, py;
                    toPx(xx, oy + h, px, py);
                    blitScaled(s, frame, px, py, w * ppu, h * ppu);
                }
                SDL_FreeSurface(s);
            } else {
                place(L["picture"], ox, oy, w, h);
            }
        };
        // Drawing order is depth: back layers, platforms, houses, the hero marker, then front
        // layers, each painting over what came before.
        for (auto& L : j["layers"]) if (!L.value("front", false)) drawLayer(L);
        auto& pt = j["platformArt"];
        for (auto& P : j["platforms"]) {
            float w = P["width"], cx = P["x"], ty = P["y"];
            float endW = pt["endWidth"], h = pt["height"], top = pt["topOffset"], tileW = pt["tileWidth"];
            // A platform's x is its centre, while ty + top is the upper edge of its art. Both end
            // caps lie inside the width, and tiles fill what remains between them.
            float x0 = cx - w / 2, x1 = cx + w / 2;
            place(pt["left"], x0, ty + top - h, endW, h);
            place(pt["right"], x1 - endW, ty + top - h, endW, h);
            // The small tolerance stops float rounding from adding a sliver of a tile at the end.
            // A width of 5 with caps of 1 and tiles of 2 leaves 3 units, filled by one full tile
            // and one of width 1.
            for (float xx = x0 + endW; xx < x1 - endW - 0.001f; xx += tileW) {
                float tw = std::min(tileW, x1 - endW - xx);
                SDL_Surface* s = draw(root, pt["tile"], (int)std::lround(tileW * ppu), (int)std::lround(h * ppu));
                float px, py;
                toPx(xx, ty + top, px, py);
                // The last tile is cropped, not squeezed, so its pattern keeps the same scale as
                // the others.
                SDL_Rect srcR{0, 0, (int)std::lround(tw * ppu), s->h};
                SDL_Rect d{(int)px, (int)py, srcR.w + 1, s->h};  // one pixel of overlap hides the seam
                SDL_BlitSurface(s, &srcR, frame, &d);
                SDL_FreeSurface(s);
            }
        }
        // Both houses are optional in the field file. Their x is the centre and y the bottom edge,
        // so half the width is taken off before placing.
        for (auto& key : {"myHouse", "monsterHouse"}) {
            if (!j.contains(key)) continue;
            auto& o = j[key];
            place(o["picture"], (float)o["x"] - (float)o["width"] / 2, o["y"], o["width"], o["height"]);
        }
        // a hero-sized marker (1 x 1.6 units) at the hero start so scale is obvious
        if (j.contains("heroStart")) {
            float px, py;
            // The marker is 0.8 units wide, centred on the start x, with its bottom edge at the
            // start y. At 100 pixels per unit that is 80 x 160 pixels.
            toPx((float)j["heroStart"]["x"] - 0.4f, (float)j["heroStart"]["y"] + 1.6f, px, py);
            SDL_Rect r{(int)px, (int)py, (int)(0.8f * ppu), (int)(1.6f * ppu)};
            SDL_FillRect(frame, &r, SDL_MapRGBA(frame->format, 40, 200, 255, 255));
        }
        for (auto& L : j["layers"]) if (L.value("front", false)) drawLayer(L);
        IMG_SavePNG(frame, out.c_str());
    } else if (mode == "grid") {
        // grid <out.png> <cols> <scale> <png>...: a contact sheet of finished frames
        int cols = std::atoi(argv[3]);
        float k = std::atof(argv[4]);
        std::vector<SDL_Surface*> in;
        for (int i = 5; i < argc; ++i) in.push_back(IMG_Load(argv[i]));
        // The first image sets the cell size for the whole grid, and frames of another size are
        // stretched to it. A 1280 x 720 frame at scale 0.5 gives cells of 640 x 360.
        int cw = (int)(in[0]->w * k), ch = (int)(in[0]->h * k), rows = ((int)in.size() + cols - 1) / cols;
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, cols * cw, rows * ch, 32, SDL_PIXELFORMAT_RGBA32);
        for (size_t i = 0; i < in.size(); ++i) {
            SDL_Rect d{(int)(i % cols) * cw, (int)(i / cols) * ch, cw, ch};
            SDL_BlitScaled(in[i], nullptr, out, &d);
        }
        IMG_SavePNG(out, argv[2]);
    } else if (mode == "png") {
        // png <out.png> <art_root> <resource> <w> <h>: one picture at a chosen size
        SDL_Surface* s = draw(argv[3], argv[4], std::atoi(argv[5]), std::atoi(argv[6]));
        if (!s) return 1;
        IMG_SavePNG(s, argv[2]);
        SDL_FreeSurface(s);
    } else if (mode == "time") {
        std::string root = argv[2];
        std::vector<std::string> srcs;
        size_t bytes = 0;
        // All files are read before the clock starts, so disk time stays out of the result.
        for (int i = 3; i < argc; ++i) { srcs.push_back(readAll(root + "/" + argv[i] + ".svg")); bytes += srcs.back().size(); }
        auto t0 = std::chrono::steady_clock::now();
        long px = 0;
        for (auto& src : srcs) {
            int w, h;
            nativeSize(src, w, h);
            // Calls the rasteriser directly instead of draw(), which keeps file reading and pixel
            // format conversion out of the measured time.
            SDL_RWops* rw = SDL_RWFromConstMem(src.data(), (int)src.size());
            SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
            SDL_RWclose(rw);
            // Only pictures that rasterised add to the pixel total, whereas the printed picture
            // and byte counts include every argument.
            if (s) { px += (long)s->w * s->h; SDL_FreeSurface(s); }
        }
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        std::printf("%zu pictures, %zu bytes of SVG, %.1f Mpixel, %.1f ms\n", srcs.size(), bytes, px / 1e6, ms);
    }
    IMG_Quit();
    SDL_Quit();
    return 0;
}
