/*
 * Builds one template by path and puts it, centred at scale 1, into the lower of two full-size
 * layers on a canvas that later calls reuse. Open checks the path first, makes the object, hands
 * the upper layer to the screen components it knows, and only then places it. The console fields
 * count what is alive in the scene at the moment they are read.
 */
#include "screens/ScreenPreview.h"
#include "platform/core/GameObject.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Resources.h"
#include "platform/render/Picture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "screens/SystemHero.h"
#include "screens/SystemUpgradeTier.h"
#include "screens/ItemSuccess.h"
#include "screens/SystemWeapon.h"
#include "state/GameManager.h"
#include "state/Notification.h"

namespace {
constexpr const char* kCanvas = "ScreenPreview";

// The preview canvas with its two layers, made once per scene.
GameObject* layer(const char* name) {
    GameObject* canvas = GameObject::Find(kCanvas);
    // Found by name, so a second Open reuses the canvas and adds its screen beside those already
    // in the lower layer.
    if (!canvas) {
        Canvas* c = UIFactory::CreateCanvas(kCanvas, 50);
        canvas = c->gameObject;
        // A plain backdrop stands in for the hub behind the screen.
        Image* bg = UIFactory::CreateImage("Backdrop", canvas, Picture::Solid({0.16f, 0.2f, 0.32f, 1}));
        RectOf(bg->gameObject)->Stretch();
        // The order matters: later siblings are drawn on top, so pointMid2 covers pointMid.
        for (const char* n : {"pointMid", "pointMid2"}) UIFactory::CreateRect(n, canvas)->Stretch();
    }
    return canvas->FindChild(name);
}

void place(GameObject* child, GameObject* parent) {
    child->SetParent(parent);
    child->transform.localPosition = {0, 0, 0};
    child->transform.localScale = {1, 1, 1};
    if (RectTransform* r = RectOf(child)) r->SetAnchoredPosition({0, 0});
    child->SetActive(true);
}
}  // namespace

GameObject* ScreenPreview::Open(const std::string& path, std::string& error) {
    // Checked before layer() runs, so a wrong path leaves no empty canvas behind.
    if (!Resources::HasTemplate(path)) {
        error = "no template at " + path;
        return nullptr;
    }
    GameObject* mid = layer("pointMid");
    GameObject* top = layer("pointMid2");
    GameObject* made = Instantiate(path);
    if (!made) {
        error = "template " + path + " made nothing";
        return nullptr;
    }
    // The upper layer has to be in place before the screen starts, because SystemHero::Start
    // passes pointParent on to its celebration. There is no hub here, so the main reference stays
    // null.
    if (auto* hero = made->GetComponent<SystemHero>()) hero->SetMainAndPointParent(nullptr, top);
    if (auto* weapon = made->GetComponent<SystemWeapon>()) weapon->pointParent = top;
    if (auto* tier = made->GetComponent<SystemUpgradeTier>()) tier->SetInfo(GameManager::idHero, top, nullptr);
    place(made, mid);
    return made;
}

namespace {
template <class T>
std::vector<T*> live() {
    std::vector<T*> out;
    // Inactive objects are searched too; those already marked for destruction are left out, so a
    // closed notice stops counting at once.
    for (T* t : FindObjectsOfType<T>(true))
        if (!t->gameObject->IsPendingDestroy()) out.push_back(t);
    return out;
}
}  // namespace

void ScreenPreview::RegisterConsoleFields() {
    auto c = ConsoleClass<ScreenPreview>::Static("ScreenPreview");
    // What a screen has on show right now: the notice types, in the order
    // they appeared, and the celebration's bursts and rising labels.
    c.StaticComputed("notices", [] {
        std::string out = "[";
        bool first = true;
        for (Notification* n : live<Notification>()) {
            out += (first ? "" : ", ") + std::to_string(n->typeNotifice);
            first = false;
        }
        return out + "]";
    });
    c.StaticComputed("bursts", [] {
        int n = 0;
        for (GameObject* root : SceneTree::AllRoots())
            for (RectTransform* r : root->GetComponentsInChildren<RectTransform>(true))
                if (r->gameObject->name == "effUpgrade" && !r->gameObject->IsPendingDestroy()) ++n;
        return std::to_string(n);
    });
    c.StaticComputed("labels", [] { return std::to_string(live<ItemSuccess>().size()); });
}
