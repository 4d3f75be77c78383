/*
 * Works out whether a tap aimed at a button would land on it. A name is searched through the
 * active objects, the centre of the button's rectangle is turned into screen pixels, and a UI
 * raycast there must hit the button or something inside it. Nothing is kept between calls, so an
 * answer holds only for the layout at that moment.
 */
#include "app/ControlTouch.h"
#include <vector>
#include "platform/core/GameObject.h"
#include "platform/core/SceneTree.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEventSystem.h"

namespace {
// The raycast may hit a child of the button, such as its label, so the walk goes up the parents. A
// null hit gives false.
bool isAtOrBelow(GameObject* hit, GameObject* target) {
    for (GameObject* g = hit; g; g = g->parent())
        if (g == target) return true;
    return false;
}

// Looks at the object before its children and lets a later match replace an earlier one. An
// inactive object ends the search of its whole branch.
Button* lastNamed(GameObject* g, const std::string& name) {
    if (!g->activeInHierarchy()) return nullptr;
    Button* found = nullptr;
    if (g->name == name)
        if (Button* b = g->GetComponent<Button>(); b && b->isActiveAndEnabled()) found = b;
    for (auto& ch : g->children())
        if (Button* b = lastNamed(ch.get(), name)) found = b;
    return found;
}
}  // namespace

Button* ControlTouch::Find(const std::string& name, GameObject* scope) {
    if (scope) return lastNamed(scope, name);
    Button* found = nullptr;
    for (GameObject* root : SceneTree::AllRoots())
        if (Button* b = lastNamed(root, name)) found = b;
    return found;
}

bool ControlTouch::Aim(Button* b, Vector2& screen, std::string& why) {
    if (!b || !b->isActiveAndEnabled()) {
        why = "not on screen";
        return false;
    }
    const std::string& name = b->gameObject->name;
    if (!b->IsInteractable()) {
        why = name + " cannot be pressed now";
        return false;
    }
    if (!ScreenPoint(b, screen)) {
        why = name + " is not on a display canvas";
        return false;
    }
    // Only the centre is probed, so a button covered just at its edge still passes.
    if (!isAtOrBelow(UIEventSystem::RaycastTop(screen), b->gameObject)) {
        why = name + " is covered by another control";
        return false;
    }
    return true;
}

bool ControlTouch::ScreenPoint(Button* b, Vector2& screen) {
    auto* rt = b ? b->gameObject->GetComponent<RectTransform>() : nullptr;
    Canvas* canvas = b ? b->gameObject->GetComponentInParent<Canvas>() : nullptr;
    if (!rt || !canvas) return false;
    Vector2 c[4];
    rt->GetWorldCorners(c);
    Vector2 centre{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    // The nearest canvas may be nested in another, so the mapping to the screen is taken from the
    // root one.
    screen = canvas->rootCanvas()->WorldToScreen().Apply(centre);
    return true;
}

bool ControlTouch::Aim(const std::string& name, Vector2& screen, std::string& why, GameObject* scope) {
    Button* b = Find(name, scope);
    if (!b) {
        why = "no control named " + name + " on screen";
        return false;
    }
    return Aim(b, screen, why);
}

bool ControlTouch::Touchable(Button* b) {
    Vector2 at;
    std::string why;
    return Aim(b, at, why);
}

// Also false for a hidden or greyed-out button, so false does not mean that it can be touched.
bool ControlTouch::Covered(Button* b) {
    Vector2 at;
    return b && b->isActiveAndEnabled() && b->IsInteractable() && ScreenPoint(b, at) &&
           !isAtOrBelow(UIEventSystem::RaycastTop(at), b->gameObject);
}
