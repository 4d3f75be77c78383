#pragma once
#include <memory>
#include <string>
#include <vector>
#include "platform/core/Math.h"
#include "platform/render/Rect.h"

struct SDL_Texture;
struct PictureData;

// A piece of art, cheap to copy (a shared handle). Pictures are SVG files
// under assets/art/ named by path without extension ("IconSkill/0" is
// art/IconSkill/0.svg; a .png of the same name is read too). An SVG is
// rasterised at the size it is drawn on screen, in size steps, so it is
// redrawn only when its drawn size changes notably; a PNG is loaded once.
//
// A path that names no file is logged once and drawn as a magenta
// placeholder, so missing art is obvious on screen and never a crash.
class Picture {
public:
    Picture() = default;

    // The cached picture at an art path (loaded on first use).
    static Picture Load(const std::string& path);
    // A plain colour rectangle, for stand-ins and solid bars.
    static Picture Solid(Color color, int width = 16, int height = 16);

    bool valid() const { return d_ != nullptr; }
    explicit operator bool() const { return valid(); }
    // True for a path whose file was not found (drawn as a placeholder).
    bool missing() const;
    bool solid() const;
    const std::string& path() const;

    // The art's own width and height in pixels (an SVG's width and height).
    Vector2 nativeSize() const;
    // Where the picture's origin sits, 0..1 from its bottom-left corner
    // (default the centre). World sprites are placed by their pivot.
    Vector2 pivot() const;
    void SetPivot(Vector2 pivot) const;
    // Picture pixels per world unit for sprites in the world (default 100).
    float pixelsPerUnit() const;
    void SetPixelsPerUnit(float ppu) const;
    // The fill colour of a solid picture (white for others).
    Color solidColor() const;

    // A texture good for drawing the picture `pixelWidth` x `pixelHeight`
    // pixels large on the display; nullptr when no display is open.
    SDL_Texture* TextureFor(float pixelWidth, float pixelHeight) const;

    // A picture drawn bigger than half a screenful (a landscape layer) is
    // rasterised in square tiles, and only the tiles that show: the part of
    // a layer beside the display and the empty sky above its hills take no
    // memory, and neither does a landscape zoomed in on.
    struct Tile {
        SDL_Texture* texture = nullptr;
        Rect pixels;  // where it goes, in pixels from the drawn picture's top-left corner
        Rect uv{0, 0, 1, 1};  // the part of the texture that goes there, (0, 0) its top-left corner
    };
    // Whether the picture, drawn `pixelWidth` x `pixelHeight` pixels large,
    // is drawn in tiles; if so `out` gets those that cover `shown` (the part
    // of the drawn picture on the display, in the same pixels), leaving out
    // those where nothing shows. Tiles of another size stand in, stretched,
    // while the size keeps changing. False: draw TextureFor's texture.
    bool TilesFor(float pixelWidth, float pixelHeight, const Rect& shown, std::vector<Tile>& out) const;

    bool operator==(const Picture& o) const { return d_ == o.d_; }
    bool operator!=(const Picture& o) const { return d_ != o.d_; }

private:
    friend class PictureCache;
    explicit Picture(std::shared_ptr<PictureData> d) : d_(std::move(d)) {}
    std::shared_ptr<PictureData> d_;
};
