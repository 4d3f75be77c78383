#pragma once
#include <functional>
#include <string>
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class Button;
class Image;
class Text;

// The pieces the menu screens are built from, so the hub, the map and the
// start-up screens share one look: outlined labels, icon buttons with a
// caption, the coin and gem counters, a full-screen backdrop.
class HubWidgets {
public:
    static const Color Ink;

    // A bold label with the dark outline, showing `term` (empty: plain text).
    static Text* Label(GameObject* parent, const std::string& name, const std::string& term, int fontSize,
                       Vector2 pos, Vector2 size, Color color = Color::white(), Vector2 anchor = {0.5f, 0.5f});
    // A picture button with its caption (a term) under it; `onClick` runs
    // on every tap while the object lives.
    static Button* IconButton(GameObject* parent, const std::string& name, const std::string& picture,
                              const std::string& captionTerm, Vector2 pos, float size, Vector2 anchor,
                              std::function<void()> onClick);
    // A wide button with its label inside.
    static Button* TextButton(GameObject* parent, const std::string& name, const std::string& picture,
                              const std::string& term, Vector2 pos, Vector2 size, Vector2 anchor,
                              std::function<void()> onClick, int fontSize = 34);
    // A counter box: icon, number label (returned) and a plus button that
    // runs `onPlus` (no plus button when it is empty).
    static Text* Counter(GameObject* parent, const std::string& name, const std::string& icon, Vector2 pos,
                         Vector2 anchor, std::function<void()> onPlus);
    // A backdrop picture that covers the whole canvas whatever its shape.
    static Image* Backdrop(GameObject* parent, const std::string& picture);
    // A full-canvas empty rectangle (window layers).
    static GameObject* Layer(GameObject* parent, const std::string& name);
};
