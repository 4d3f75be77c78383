/*
 * Lists skeleton animations as text and draws PNG contact sheets of the pictures and skeletons.
 * ContactSheet makes the folder, opens a headless display if none is open, then runs pictureSheets
 * and skeletonStrips, which draw onto a Page and save it. Page redirects the shared renderer to
 * its own texture for its lifetime, so one page must be finished before the next starts. Failures
 * are gathered in the result's errors next to the files written, and an unreadable picture or
 * skeleton does not stop the rest.
 */
#include "platform/anim/AnimTools.h"
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include "platform/anim/SkeletonLibrary.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/render/Display.h"
#include "platform/render/PictureCache.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/TextRenderer.h"

namespace fs = std::filesystem;

namespace {
// Three decimals with the tail trimmed: 1.500 becomes 1.5 and 2.000 becomes 2. The decimal point
// ends the trimming, so 10.000 gives 10 and not 1.
std::string seconds(float t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", t);
    std::string s = buf;
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

const Color kPage{0.13f, 0.14f, 0.19f, 1};
const Color kCell{0.74f, 0.78f, 0.85f, 1};
const Color kInk{0.95f, 0.96f, 1.f, 1};
const Color kDark{0.12f, 0.11f, 0.18f, 1};

// An off-screen page on the display's renderer; the renderer's own target
// comes back when the page goes.
class Page {
public:
    Page(int w, int h) : w_(w), h_(h) {
        r_ = Display::Renderer();
        if (!r_) return;
        Renderer2D::Flush();
        // Each page draws every picture at one size; starting from no
        // textures keeps the cache from trading sizes inside one page.
        PictureCache::ReleaseTextures();
        prev_ = SDL_GetRenderTarget(r_);
        tex_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (tex_ && SDL_SetRenderTarget(r_, tex_) == 0) Renderer2D::Clear(kPage);
        else error_ = std::string("cannot make an off-screen page: ") + SDL_GetError();
    }
    // Order matters: pending draws go to this page, the old target returns, and then the texture
    // is destroyed, so the renderer is not left pointing at it.
    ~Page() {
        if (!r_) return;
        Renderer2D::Flush();
        SDL_SetRenderTarget(r_, prev_);
        if (tex_) SDL_DestroyTexture(tex_);
    }
    bool ready() const { return r_ && tex_ && error_.empty(); }
    const std::string& error() const { return error_; }

    // Reads back whatever target the renderer has now, so call it while this page is alive and no
    // other page has been opened over it. The flush comes first because draws still batched would
    // be missing from the pixels.
    bool Save(const std::string& path, std::string& error) {
        Renderer2D::Flush();
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 24, SDL_PIXELFORMAT_RGB24);
        if (!shot || SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0) {
            error = "cannot read the page for " + path + ": " + SDL_GetError();
            if (shot) SDL_FreeSurface(shot);
            return false;
        }
        bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
        if (!ok) error = "cannot write " + path + ": " + IMG_GetError();
        SDL_FreeSurface(shot);
        return ok;
    }

private:
    SDL_Renderer* r_ = nullptr;
    SDL_Texture* tex_ = nullptr;
    SDL_Texture* prev_ = nullptr;
    int w_, h_;
    std::string error_;
};

// Text with its top-left corner at a pixel position, wrapped to maxWidth.
void label(const std::string& text, float x, float y, int size, Color color, float maxWidth) {
    if (!TextRenderer::FontAvailable()) return;
    const TextRenderer::Block* b =
        TextRenderer::Render(text, size, false, 0, static_cast<int>(maxWidth), TextRenderer::Align::Left);
    if (!b) return;
    // The block's y axis points up and the page's points down, so y is negated and the origin set
    // at the bottom edge: a block 20 high at y 100 maps 0 to 120 and 20 to 100.
    Affine2D toPixel{1, 0, 0, -1, x, y + static_cast<float>(b->height)};
    TextRenderer::DrawBlock(*b, toPixel, Rect{0, 0, static_cast<float>(b->width), static_cast<float>(b->height)},
                            color, kDark);
}

// A missing art folder gives an empty list, and an error on the step to the next entry ends the
// walk with what was found.
std::vector<std::string> artPaths() {
    // The set sorts the paths, which fixes the page order, and merges a picture that exists as
    // both .svg and .png into one entry.
    std::set<std::string> out;
    std::error_code ec;
    const fs::path root(PictureCache::ArtRoot());
    if (!fs::is_directory(root, ec)) return {};
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path& p = it->path();
        if (!it->is_regular_file(ec) || (p.extension() != ".svg" && p.extension() != ".png")) continue;
        std::string rel = fs::relative(p, root, ec).generic_string();
        out.insert(rel.substr(0, rel.size() - p.extension().string().size()));
    }
    return {out.begin(), out.end()};
}

// Names may contain slashes, which would otherwise point into subfolders that were not created.
std::string fileSafe(std::string s) {
    std::replace(s.begin(), s.end(), '/', '_');
    return s;
}

void pictureSheets(const fs::path& dir, int W, int H, AnimTools::ContactSheetResult& res) {
    const std::vector<std::string> paths = artPaths();
    const int cellW = 160, cellH = 180, labelH = 34;
    // A 1280 by 720 page holds 8 columns and 4 rows, 32 pictures, so 70 pictures take 3 pages. The
    // floor of 1 keeps a very small page from giving perPage 0, with which the loop would not
    // advance.
    const int cols = std::max(1, W / cellW), rows = std::max(1, H / cellH), perPage = cols * rows;
    for (size_t first = 0, page = 1; first < paths.size(); first += static_cast<size_t>(perPage), ++page) {
        Page sheet(W, H);
        if (!sheet.ready()) {
            res.errors.push_back(sheet.error());
            return;
        }
        for (int i = 0; i < perPage && first + static_cast<size_t>(i) < paths.size(); ++i) {
            const std::string& path = paths[first + static_cast<size_t>(i)];
            float x0 = static_cast<float>((i % cols) * cellW), y0 = static_cast<float>((i / cols) * cellH);
            Renderer2D::FillRect({x0 + 3, y0 + 3, cellW - 6.f, cellH - labelH - 6.f}, kCell);
            Picture pic = Picture::Load(path);
            if (pic.missing()) res.errors.push_back("picture " + path + " could not be read");
            Vector2 n = pic.nativeSize();
            // Keeps the divisions below away from zero.
            if (n.x <= 0 || n.y <= 0) n = {1, 1};
            const float boxW = cellW - 16.f, boxH = cellH - labelH - 16.f;
            // The smaller ratio fits both sides without distortion, and enlarges small art too.
            // The box is 144 by 130, so a 288 by 130 picture gets k = 0.5 and is drawn 144 by 65,
            // centred.
            const float k = std::min(boxW / n.x, boxH / n.y);
            const float w = n.x * k, h = n.y * k;
            const float px = x0 + 8 + (boxW - w) / 2, py = y0 + 8 + (boxH - h) / 2;
            RenderQueue::DrawPictureNow(pic, Affine2D{1, 0, 0, -1, px, py + h}, Rect{0, 0, w, h}, Color::white());
            label(path, x0 + 4, y0 + cellH - labelH, 12, kInk, cellW - 8.f);
        }
        char name[32];
        std::snprintf(name, sizeof name, "art_%03zu.png", page);
        std::string error;
        if (sheet.Save((dir / name).string(), error)) res.files.push_back((dir / name).string());
        else res.errors.push_back(error);
    }
}

// Cells of posed figures side by side, all at one scale so they compare.
struct PoseStrip {
    std::string title;
    // Parallel to poses: drawStrip reads the caption at the pose's index.
    std::vector<std::string> captions;
    std::vector<std::function<void()>> poses;  // each poses the player
};

// Runs the poses twice, first to measure and then to draw, so a pose function must set the full
// pose whatever ran before it. An empty strip writes no file.
void drawStrip(SkeletonPlayer& player, const PoseStrip& strip, const std::string& file, int W,
               AnimTools::ContactSheetResult& res) {
    const int H = 360, titleH = 30, captionH = 22;
    const int n = static_cast<int>(strip.poses.size());
    if (n == 0) return;
    // One scale for the strip, from the union of every pose's bounds.
    Rect u;
    bool any = false;
    for (auto& pose : strip.poses) {
        pose();
        Rect b = player.Bounds();
        if (b.Empty()) continue;
        u = any ? Rect::MinMax({std::min(u.x, b.x), std::min(u.y, b.y)}, {std::max(u.xMax(), b.xMax()), std::max(u.yMax(), b.yMax())}) : b;
        any = true;
    }
    // No pose had visible bounds: a 2 by 2 area keeps the scale finite.
    if (!any) u = {-1, 0, 2, 2};
    const float cellW = static_cast<float>(W) / static_cast<float>(n);
    const float boxW = cellW - 16, boxH = static_cast<float>(H - titleH - captionH) - 16;
    // With 8 poses on 1280 pixels the box is 144 by 292; bounds 2 wide and 4 high give min(72, 73)
    // = 72 pixels per unit.
    const float k = std::min(boxW / u.width, boxH / u.height);

    Page sheet(W, H);
    if (!sheet.ready()) {
        res.errors.push_back(sheet.error());
        return;
    }
    label(strip.title, 8, 6, 16, kInk, static_cast<float>(W) - 16);
    static const Rect unitQuad{-0.5f, -0.5f, 1.f, 1.f};
    for (int i = 0; i < n; ++i) {
        const float x0 = cellW * static_cast<float>(i), y0 = static_cast<float>(titleH);
        Renderer2D::FillRect({x0 + 3, y0, cellW - 6, static_cast<float>(H - titleH - captionH)}, kCell);
        // Puts the left edge of the union at the left of its centred area; ty does the same for
        // the top, with yMax because y is flipped. The union is shared by all cells, so movement
        // between poses stays visible.
        const float tx = x0 + 8 + (boxW - u.width * k) / 2 - u.x * k;
        const float ty = y0 + 8 + (boxH - u.height * k) / 2 + u.yMax() * k;
        const Affine2D toPixel{k, 0, 0, -k, tx, ty};
        // The ground line (y = 0 of the skeleton) helps judge feet and jumps.
        Renderer2D::DrawLine({x0 + 6, ty}, {x0 + cellW - 6, ty}, {0.45f, 0.5f, 0.6f, 1}, 1.f);
        strip.poses[static_cast<size_t>(i)]();
        // An attachment is drawn as a unit square centred on the origin, shaped by m first and
        // then taken to pixels by toPixel.
        player.ForEachAttachment(Color::white(), [&](const Picture& pic, const Affine2D& m, Color c) {
            RenderQueue::DrawPictureNow(pic, toPixel * m, unitQuad, c);
        });
        label(strip.captions[static_cast<size_t>(i)], x0 + 6, static_cast<float>(H - captionH + 2), 12, kInk,
              cellW - 10);
    }
    std::string error;
    if (sheet.Save(file, error)) res.files.push_back(file);
    else res.errors.push_back(error);
}

void skeletonStrips(const fs::path& dir, int W, AnimTools::ContactSheetResult& res) {
    for (const std::string& path : SkeletonLibrary::List()) {
        SkeletonPlayer player;
        std::string error;
        if (!SkeletonData::Load(path, &error)) {
            res.errors.push_back(error);
            continue;
        }
        player.Load(path);
        const SkeletonData& data = player.skeleton()->Data();
        const std::string base = "skeleton_" + fileSafe(path);
        for (const Animation& anim : data.animations) {
            PoseStrip strip;
            strip.title = path + " / " + anim.name + "  " + seconds(anim.duration) + " s";
            for (const EventData& e : anim.events) strip.title += "   " + e.name + " @" + seconds(e.time);
            const int poses = 8;
            for (int i = 0; i < poses; ++i) {
                // Dividing by poses - 1 includes both ends: a 1.4 s animation is shown at 0, 0.2,
                // 0.4 and so on up to 1.4.
                const float t = anim.duration * static_cast<float>(i) / static_cast<float>(poses - 1);
                strip.captions.push_back(seconds(t) + " s");
                // The player is captured by reference, which holds because drawStrip runs the
                // poses within this loop pass. The name and time are copies, so each cell keeps
                // its own.
                strip.poses.push_back([&player, name = anim.name, t] {
                    player.ClearTracks();
                    if (auto e = player.SetAnimation(0, name, false)) {
                        e->trackTime = t;
                        player.state().Apply(*player.skeleton());
                    }
                });
            }
            drawStrip(player, strip, (dir / (base + "_" + fileSafe(anim.name) + ".png")).string(), W, res);
        }
        // Each skin alone over the default one, in the set-up pose.
        PoseStrip skins;
        skins.title = path + " / skins";
        for (const SkinData& s : data.skins) {
            skins.captions.push_back(s.name);
            skins.poses.push_back([&player, name = s.name] {
                player.ClearTracks();
                player.SetSkins(name == "default" ? std::vector<std::string>{} : std::vector<std::string>{name});
                player.SetToSetupPose();
            });
        }
        // The double underscore keeps this file apart from that of an animation called skins.
        drawStrip(player, skins, (dir / (base + "__skins.png")).string(), W, res);
    }
}
}  // namespace

// An animation's line is followed by its indented events, such as "walk 1.2" and then "step 0.4".
// If loading fails, the list is a single line starting with "error: ".
std::vector<std::string> AnimTools::DescribeAnimations(const std::string& path) {
    std::string error;
    SkeletonAsset asset = SkeletonData::Load(path, &error);
    if (!asset) return {"error: " + error};
    std::vector<std::string> lines;
    for (const Animation& a : asset.data->animations) {
        lines.push_back(a.name + " " + seconds(a.duration));
        for (const EventData& e : a.events) lines.push_back("  " + e.name + " " + seconds(e.time));
    }
    return lines;
}

AnimTools::ContactSheetResult AnimTools::ContactSheet(const std::string& dir) {
    ContactSheetResult res;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec)) {
        res.errors.push_back("cannot make the folder " + dir);
        return res;
    }
    // Remembered so that a display the caller opened is left running at the end.
    const bool opened = !Display::IsOpen();
    if (opened) {
        DisplayOptions o;
        o.headless = true;
        o.vsync = false;
        o.frameCap = 0;
        if (!Display::Init(o)) {
            res.errors.push_back("no display to draw on");
            return res;
        }
    }
    // Pages no larger than the display, whose size the renderer culls by.
    const int W = std::min(Display::Width(), 1280), H = std::min(Display::Height(), 720);
    pictureSheets(fs::path(dir), W, H, res);
    skeletonStrips(fs::path(dir), W, res);
    if (opened) Display::Shutdown();
    return res;
}
