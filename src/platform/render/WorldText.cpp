/*
 * Draws a string in the world in two stages. Collect settles the text, transform and colours, then
 * queues a function that picks the render size and draws once the camera's pixel mapping is known.
 */
#include "platform/render/WorldText.h"
#include <cmath>
#include "platform/render/TextRenderer.h"
#include "platform/text/Localization.h"

std::string WorldText::DisplayText() const { return term.empty() ? text : Localization::Get(term); }

void WorldText::Collect(const DrawContext&) {
    if (color.a <= 0.f || fontSize <= 0.f) return;
    std::string shown = DisplayText();
    if (shown.empty()) return;
    Affine2D world = gameObject->transform.WorldMatrix();
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
    Affine2D local = world * Affine2D{1 / ppu, 0, 0, 1 / ppu, 0, 0};  // text pixels -> world
    auto key = sortKey();
    std::string copy = shown;
    float size = fontSize, outline = outlineWidth;
    TextAnchor anchor = alignment;
    bool heavy = bold;
    Color fill = color, edge = outlineColor;
    // The outline fades along with the glyphs.
    edge.a *= fill.a;
    // Captures copies of locals, so the queued draw does not depend on this component staying
    // unchanged or alive.
    RenderQueue::SubmitCustom(key, [=](const DrawContext& ctx) {
        Affine2D m = ctx.worldToPixel * local;
        // The root of the area scale ignores rotation; stretching by 2 and 8 gives 4.
        float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));  // pixels per text pixel
        int col = TextAnchorColumn(anchor);
        auto align = col == 0 ? TextRenderer::Align::Left : col == 1 ? TextRenderer::Align::Center
                                                                     : TextRenderer::Align::Right;
        float perPixel = scale;  // block pixels per text pixel
        const TextRenderer::Block* b = TextRenderer::RenderAt(copy, size, scale, heavy, outline, -1.f, align, perPixel);
        if (!b) return;
        float k = 1.f / perPixel;
        float w = b->width * k, h = b->height * k;
        // Places the anchor at the origin: a block 200 pixels wide at perPixel 2 has w 100, so
        // centred text starts at -50.
        float x = col == 0 ? 0 : (col == 1 ? -w / 2 : -w);
        int row = TextAnchorRow(anchor);
        float y = row == 0 ? -h : (row == 1 ? -h / 2 : 0);
        TextRenderer::DrawBlock(*b, m, {x, y, w, h}, fill, edge);
    });
}
