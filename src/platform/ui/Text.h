#pragma once
#include <string>
#include "platform/render/TextAnchor.h"
#include "platform/ui/Graphic.h"

// A label in its rectangle. fontSize is in canvas units; the text is
// rendered sharp at the size it is drawn. With a term set, the label shows
// the term's text in the current language at every draw, so switching the
// language needs no refresh.
class Text : public Graphic {
    BG_COMPONENT(Text)
public:
    Text() { raycastTarget = false; }

    std::string text;
    std::string term;
    int fontSize = 28;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  // break lines to the rectangle's width
    // Shrinks the size (down to minSize) until the text fits the rectangle.
    bool bestFit = false;
    int minSize = 10;
    bool outline = false;
    Color outlineColor = Color::black();
    float outlineWidth = 2.f;  // canvas units

    std::string DisplayText() const;
    // The size the text would take (canvas units) without shrinking.
    Vector2 PreferredSize() const;
    // The font size actually used (bestFit may lower it).
    int FittedSize() const;

    void Draw(const UIDrawContext& ctx) override;

private:
    mutable std::string fitKey_;
    mutable int fitSize_ = 0;
};
