/*
 * Draws a label by resolving its text, choosing a font size, having TextRenderer render a block at
 * the current pixel scale and placing that block in the rectangle by its alignment. Fitting
 * measures in canvas units; only the rendering depends on the scale.
 */
#include "platform/ui/Text.h"
#include <algorithm>
#include <cmath>
#include "platform/render/TextRenderer.h"
#include "platform/text/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {
TextRenderer::Align alignOf(TextAnchor a) {
    int col = TextAnchorColumn(a);
    return col == 0 ? TextRenderer::Align::Left : col == 1 ? TextRenderer::Align::Center : TextRenderer::Align::Right;
}
}  // namespace

std::string Text::DisplayText() const { return term.empty() ? text : Localization::Get(term); }

Vector2 Text::PreferredSize() const {
    std::string s = DisplayText();
    int wrapPx = wrap ? static_cast<int>(rectTransform()->rect().width) : 0;
    return TextRenderer::Measure(s, fontSize, bold, wrapPx);
}

int Text::FittedSize() const {
    if (!bestFit) return fontSize;
    std::string s = DisplayText();
    Rect r = rectTransform()->rect();
    // The key names what the fitting loop depends on, with the rectangle in whole units. A new
    // setting that affects measuring must be added here, or a stale size is returned.
    std::string key = s + '\x1f' + std::to_string(fontSize) + ',' + std::to_string(minSize) + ',' +
                      std::to_string(static_cast<int>(r.width)) + ',' + std::to_string(static_cast<int>(r.height)) +
                      (bold ? "b" : "") + (wrap ? "w" : "");
    if (key == fitKey_) return fitSize_;
    int size = fontSize;
    // Never above fontSize: with fontSize 28 and minSize 40 the floor is 28 and nothing shrinks.
    // At the floor the text is accepted even if it still overflows.
    int lo = std::max(1, std::min(minSize, fontSize));
    while (size > lo) {
        Vector2 m = TextRenderer::Measure(s, size, bold, wrap ? static_cast<int>(r.width) : 0);
        if (m.x <= r.width + 0.5f && m.y <= r.height + 0.5f) break;
        --size;
    }
    fitKey_ = key;
    fitSize_ = size;
    return size;
}

void Text::Draw(const UIDrawContext& ctx) {
    Color c = DrawColor(ctx.alpha);
    if (c.a <= 0.f) return;
    std::string s = DisplayText();
    if (s.empty()) return;
    int size = FittedSize();
    if (size <= 0) return;
    Rect r = rectTransform()->rect();
    Affine2D m = ctx.worldToPixel * gameObject->transform.WorldMatrix();
    // The root of the determinant ignores rotation; a matrix that doubles both axes has
    // determinant 4 and gives 2.
    float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));  // pixels per canvas unit
    if (scale <= 0) return;
    float k = scale;  // rendered pixels per canvas unit
    const TextRenderer::Block* b =
        TextRenderer::RenderAt(s, static_cast<float>(size), scale, bold, outline ? outlineWidth : 0.f,
                               wrap ? r.width : -1.f, alignOf(alignment), k);
    if (!b) return;
    float w = b->width / k, h = b->height / k, o = b->outlinePx / k;
    int col = TextAnchorColumn(alignment), row = TextAnchorRow(alignment);
    // At an edge the block reaches o beyond the rectangle, so the outline does not push the
    // letters inwards.
    float x = col == 0 ? r.xMin() - o : col == 1 ? r.center().x - w * 0.5f : r.xMax() - w + o;
    float y = row == 0 ? r.yMax() - h + o : row == 1 ? r.center().y - h * 0.5f : r.yMin() - o;
    Color oc = outlineColor;
    oc.a *= c.a;
    TextRenderer::DrawBlock(*b, m, {x, y, w, h}, c, oc);
}
