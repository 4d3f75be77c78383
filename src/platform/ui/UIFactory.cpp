/*
 * Builds interface objects in code: each builder creates a GameObject, gives it a rect and adds
 * the components that make it work. The builders stack, with buttons, scroll views and joysticks
 * starting from CreateImage, which itself starts from CreateRect. They return the main component,
 * and its `gameObject` is the parent for further children.
 */
#include "platform/ui/UIFactory.h"
#include <algorithm>
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

Canvas* UIFactory::CreateCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    RectOf(go);
    auto* c = go->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    c->Layout();
    return c;
}

Canvas* UIFactory::CreateWorldCanvas(const std::string& name, GameObject* parent, Vector2 size, float units) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* rt = RectOf(go);
    auto* c = go->AddComponent<Canvas>();
    c->renderMode = Canvas::RenderMode::WorldSpace;
    rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    // At 100 units per world unit the scale is 0.01, so a canvas 200 units wide spans 2 world
    // units under an unscaled parent. Zero or less falls back to 0.01, which also avoids dividing
    // by zero.
    float k = units > 0 ? 1.f / units : 0.01f;
    go->transform.localScale = {k, k, 1};
    return c;
}

RectTransform* UIFactory::CreateRect(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
                                     Vector2 anchor) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* rt = RectOf(go);
    // Both anchors are the same point, so `size` is the full size and does not depend on the
    // parent's.
    rt->Set(anchor, anchor, {0.5f, 0.5f}, pos, size);
    return rt;
}

Image* UIFactory::CreateImage(const std::string& name, GameObject* parent, const Picture& pic, Vector2 pos,
                              Vector2 size, Vector2 anchor) {
    RectTransform* rt = CreateRect(name, parent, pos, size, anchor);
    auto* img = rt->gameObject->AddComponent<Image>();
    img->sprite = pic;
    // One side of zero or less is enough to drop the given size: (200, 0) does not keep its 200.
    // An invalid picture leaves the size as passed.
    if ((size.x <= 0 || size.y <= 0) && pic.valid()) img->SetNativeSize();
    return img;
}

Image* UIFactory::CreateImage(const std::string& name, GameObject* parent, const std::string& path, Vector2 pos,
                              Vector2 size, Vector2 anchor) {
    return CreateImage(name, parent, Picture::Load(path), pos, size, anchor);
}

Text* UIFactory::CreateText(const std::string& name, GameObject* parent, const std::string& text, int fontSize,
                            Vector2 pos, Vector2 size, Vector2 anchor) {
    RectTransform* rt = CreateRect(name, parent, pos, size, anchor);
    auto* t = rt->gameObject->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    return t;
}

Button* UIFactory::CreateButton(const std::string& name, GameObject* parent, const Picture& pic,
                                const std::string& label, Vector2 pos, Vector2 size, Vector2 anchor) {
    // An invalid picture is replaced by a plain blue one, so the button still has something to
    // show.
    Image* img = CreateImage(name, parent, pic.valid() ? pic : Picture::Solid({0.25f, 0.5f, 0.9f, 1}), pos, size,
                             anchor);
    auto* b = img->gameObject->AddComponent<Button>();
    b->targetGraphic = img;
    if (!label.empty()) {
        // Read back from the rect, because CreateImage may have put the native size in place of
        // the one passed in.
        Vector2 s = RectOf(img->gameObject)->size();
        // The font is 38% of the height but at least 14: a height of 80 gives 30, a height of 30
        // gives 14.
        Text* t = CreateText("Text", img->gameObject, label, static_cast<int>(std::max(14.f, s.y * 0.38f)));
        // Replaces the default text size, so the label follows the button's rect with a small
        // margin.
        RectOf(t->gameObject)->Stretch(8, 4, 8, 4);
        t->bold = true;
        t->outline = true;
        t->outlineColor = {0.1f, 0.1f, 0.15f, 1};
    }
    return b;
}

ScrollRect* UIFactory::CreateScrollView(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
                                        float contentWidth, Vector2 anchor) {
    Image* bg = CreateImage(name, parent, Picture::Solid({0, 0, 0, 0.25f}), pos, size, anchor);
    // Mask, ScrollRect and viewport share the background's object, so the visible window and the
    // scrolling area are the same rect.
    bg->gameObject->AddComponent<RectMask2D>();
    auto* sr = bg->gameObject->AddComponent<ScrollRect>();
    RectTransform* content = CreateRect("Content", bg->gameObject);
    // Anchored along the parent's left edge from bottom to top: the height follows the viewport
    // with nothing added, and the width is contentWidth, growing rightwards from the pivot.
    content->Set({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {contentWidth, 0});
    sr->content = content;
    sr->viewport = RectOf(bg->gameObject);
    return sr;
}

Joystick* UIFactory::CreateJoystick(const std::string& name, GameObject* parent, const Picture& background,
                                    const Picture& handle, Vector2 pos, float diameter, Vector2 anchor) {
    Image* bg = CreateImage(name, parent, background, pos, {diameter, diameter}, anchor);
    Image* h = CreateImage("Handle", bg->gameObject, handle, {0, 0}, {diameter * 0.45f, diameter * 0.45f});
    // Keeps hits on the background, the object that carries the Joystick.
    h->raycastTarget = false;
    auto* j = bg->gameObject->AddComponent<Joystick>();
    j->handle = RectOf(h->gameObject);
    j->handleRange = 0.75f;
    return j;
}
