#pragma once
#include <cstddef>
#include <string>
#include <vector>
#include "platform/core/Math.h"
#include "platform/render/Rect.h"

struct SDL_Texture;

// Text drawn with SDL_ttf and the DejaVu faces (which cover Vietnamese).
// A block of text is rendered once per (text, pixel size, weight, outline,
// wrap width, alignment) into white textures and cached; colour and opacity
// are applied when drawing, so fading a label costs nothing.
class TextRenderer {
public:
    enum class Align { Left, Center, Right };

    struct Block {
        SDL_Texture* fill = nullptr;     // the glyphs, white
        SDL_Texture* outline = nullptr;  // the outline behind them, white (if any)
        int width = 0, height = 0;       // pixels, outline margin included
        int outlinePx = 0;
        int lines = 0;
    };

    // The cached block for a text; nullptr when no display is open or the
    // text is empty. Lines break at '\n' and, when wrapWidthPx > 0, between
    // words so no line is wider than wrapWidthPx.
    static const Block* Render(const std::string& utf8, int pixelSize, bool bold, int outlinePx, int wrapWidthPx,
                               Align align);
    // Size in pixels the block would have (no display needed).
    static Vector2 Measure(const std::string& utf8, int pixelSize, bool bold, int wrapWidthPx);
    // The lines a text breaks into at that size and wrap width.
    static std::vector<std::string> BreakLines(const std::string& utf8, int pixelSize, bool bold, int wrapWidthPx);
    static int LineHeight(int pixelSize, bool bold);
    // The pixel size text is actually rendered at for a wanted size: exact
    // up to 24 px, then in 6 % steps, so a growing or shrinking label reuses
    // a few renders and is scaled in between.
    static int SizeBucket(float pixelSize);
    // The block for a text `size` units large (canvas units, picture pixels)
    // drawn at `pixelsPerUnit` display pixels a unit, with an outline
    // `outline` units wide (0: none) and lines wrapped at `wrapWidth` units
    // (0: no wrapping). `renderedPerUnit` gets the block's pixels a unit:
    // lay the block out as block pixels / renderedPerUnit units. A text
    // drawn at one size for a few frames running, or drawn for the first
    // time, is rendered at the size it is drawn and lands 1:1 on the
    // display (renderedPerUnit == pixelsPerUnit), sharp and copied without
    // stretching; while its size keeps changing (a label swelling) it comes
    // from the nearest SizeBucket step, stretched, instead of being
    // rendered anew every frame.
    static const Block* RenderAt(const std::string& utf8, float size, float pixelsPerUnit, bool bold, float outline,
                                 float wrapWidth, Align align, float& renderedPerUnit);
    // Draws a block stretched over localRect (y up) mapped by toPixel: the
    // outline first in outlineColor, then the glyphs in color.
    static void DrawBlock(const Block& block, const Affine2D& toPixel, const Rect& localRect, Color color,
                          Color outlineColor);

    // True when the face has a glyph for every character of the text.
    static bool CanRender(const std::string& utf8, bool bold = false);
    // True once a font file could be opened.
    static bool FontAvailable();
    // Looks for the faces in this folder first (then the system's DejaVu).
    static void SetFontDir(const std::string& dir);

    static void EndFrame();         // drops blocks not drawn for a while
    static void ReleaseTextures();  // the renderer is going away
    static int CachedBlocks();
    // Memory the cached blocks' textures hold (4 bytes a pixel).
    static size_t TextureBytes();
    static int RenderCount();       // blocks rendered since the start
    static int OpenFonts();         // faces the font cache holds open
};
