#pragma once
#include <string>
#include "platform/render/TextAnchor.h"
#include "platform/render/WorldRenderer.h"

// Text in the world (floating damage numbers, captions over things).
// fontSize is in picture pixels at pixelsPerUnit, so 50 at 100 px/unit is
// half a world unit tall; it is rendered sharp at the size it is drawn.
class WorldText : public WorldRenderer {
    BG_COMPONENT(WorldText)
public:
    std::string text;
    // When set, the shown text is the term's text in the current language.
    std::string term;
    float fontSize = 50.f;
    float pixelsPerUnit = 100.f;
    bool bold = true;
    Color color = Color::white();
    Color outlineColor = Color::black();
    float outlineWidth = 0.f;  // in the same pixels as fontSize
    TextAnchor alignment = TextAnchor::MiddleCenter;

    std::string DisplayText() const;
    void Collect(const DrawContext& ctx) override;
};
