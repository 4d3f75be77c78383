#pragma once
#include <string>
#include "platform/core/GameObject.h"
#include "platform/render/Picture.h"

class Button;
class Canvas;
class Image;
class Joystick;
class RectTransform;
class ScrollRect;
class Text;

// Builders for interface objects, for templates and scenes made in code.
// Positions and sizes are canvas units; anchors default to the parent's
// centre. A size of (0, 0) for an image takes the picture's native size.
class UIFactory {
public:
    // A screen canvas at the root of the active scene.
    static Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0);
    // A world canvas under `parent` (or the root): `size` canvas units, of
    // which `unitsPerWorldUnit` make one world unit.
    static Canvas* CreateWorldCanvas(const std::string& name, GameObject* parent, Vector2 size,
                                     float unitsPerWorldUnit = 100.f);

    static RectTransform* CreateRect(const std::string& name, GameObject* parent, Vector2 position = {0, 0},
                                     Vector2 size = {100, 100}, Vector2 anchor = {0.5f, 0.5f});
    static Image* CreateImage(const std::string& name, GameObject* parent, const Picture& picture,
                              Vector2 position = {0, 0}, Vector2 size = {0, 0}, Vector2 anchor = {0.5f, 0.5f});
    static Image* CreateImage(const std::string& name, GameObject* parent, const std::string& picturePath,
                              Vector2 position = {0, 0}, Vector2 size = {0, 0}, Vector2 anchor = {0.5f, 0.5f});
    static Text* CreateText(const std::string& name, GameObject* parent, const std::string& text, int fontSize,
                            Vector2 position = {0, 0}, Vector2 size = {300, 60}, Vector2 anchor = {0.5f, 0.5f});
    // An image with a Button and a centred label child named "Text" (no
    // label when `label` is empty).
    static Button* CreateButton(const std::string& name, GameObject* parent, const Picture& picture,
                                const std::string& label, Vector2 position = {0, 0}, Vector2 size = {200, 80},
                                Vector2 anchor = {0.5f, 0.5f});
    // A horizontal scroll view: the object (with a mask) and its "Content"
    // child, content starting at the left edge.
    static ScrollRect* CreateScrollView(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                                        float contentWidth, Vector2 anchor = {0.5f, 0.5f});
    // A joystick: background image (this object) and a "Handle" image child.
    static Joystick* CreateJoystick(const std::string& name, GameObject* parent, const Picture& background,
                                    const Picture& handle, Vector2 position, float diameter,
                                    Vector2 anchor = {0.5f, 0.5f});
};
