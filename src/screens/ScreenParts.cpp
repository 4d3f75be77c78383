#include "screens/ScreenParts.h"
#include "audio/AudioController.h"
#include "platform/core/Resources.h"
#include "platform/core/Tweens.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIStyle.h"

namespace ScreenParts {

GameObject* Root(const std::string& name, float shade) {
    Image* back = UIFactory::CreateImage(name, nullptr, Picture::Solid({0.02f, 0.02f, 0.06f, shade}), {0, 0}, {1280, 720});
    RectOf(back->gameObject)->Stretch();
    // The shade is what stops a tap meant for this screen from reaching the
    // hub behind it.
    back->raycastTarget = true;
    return back->gameObject;
}

RectTransform* Board(GameObject* root, Vector2 size, Vector2 position, const std::string& picture) {
    Image* board = UIFactory::CreateImage("board", root, picture, position, size);
    board->raycastTarget = true;
    return RectOf(board->gameObject);
}

Text* Title(GameObject* parent, const std::string& term, Vector2 pos, Vector2 size, int fontSize) {
    Text* t = UIStyle::Outlined(UIFactory::CreateText("title", parent, "", fontSize, pos, size), UIStyle::kGold, 4);
    t->term = term;
    t->bestFit = true;
    t->raycastTarget = false;
    return t;
}

Text* Label(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, int fontSize, Color c) {
    Text* t = UIStyle::Outlined(UIFactory::CreateText(name, parent, "", fontSize, pos, size), c);
    t->bestFit = true;
    t->raycastTarget = false;
    return t;
}

Image* Icon(GameObject* parent, const std::string& name, const std::string& picture, Vector2 pos, Vector2 size) {
    Image* img = UIFactory::CreateImage(name, parent, picture, pos, size);
    img->raycastTarget = false;
    img->preserveAspect = true;
    return img;
}

Button* Close(GameObject* parent, Vector2 pos, const std::string& name) {
    Button* b = UIFactory::CreateButton(name, parent, Picture::Load("UI/buttonClose"), "", pos, {76, 76});
    b->pressedScale = 0.92f;
    return b;
}

namespace {
Text* counter(GameObject* parent, const std::string& name, const std::string& icon, const std::string& addName,
              Vector2 pos, std::function<void()> add) {
    Image* plate = UIFactory::CreateImage(name + "Plate", parent, "UI/panelDark", pos, {210, 56});
    plate->raycastTarget = false;
    Icon(plate->gameObject, name + "Icon", icon, {-92, 0}, {54, 54});
    Text* t = Label(plate->gameObject, name, {4, 1}, {130, 44}, 28);
    Button* plus = UIFactory::CreateButton(addName, plate->gameObject, Picture::Load("UI/buttonGreen"), "", {96, 0},
                                           {48, 48});
    plus->pressedScale = 0.9f;
    Text* p = Label(plus->gameObject, "Text", {0, 2}, {40, 40}, 34);
    p->text = "+";
    plus->onClick.AddPersistentListener(std::move(add));
    return t;
}
}  // namespace

void Currencies(GameObject* parent, Vector2 pos, Text*& textCoin, Text*& textGem, std::function<void()> addCoin,
                std::function<void()> addGem) {
    textCoin = counter(parent, "textCoin", "UI/coin", "btnAddShopCoin", pos, std::move(addCoin));
    textGem = counter(parent, "textGem", "UI/gem", "btnAddShopGem", {pos.x + 250, pos.y}, std::move(addGem));
}

Button* Action(GameObject* parent, const std::string& name, const std::string& picture, const std::string& term,
               Vector2 pos, Vector2 size, std::function<void()> onClick, int fontSize) {
    Button* b = UIStyle::LabelButton(parent, name, picture, term, pos, size, fontSize);
    if (onClick) b->onClick.AddPersistentListener(std::move(onClick));
    return b;
}

void SoundBtnAll() {
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
}

void SlideBoard(RectTransform* board, float x, float seconds, std::function<void()> done) {
    if (!board) {
        if (done) done();
        return;
    }
    Tween t = board->DOAnchorPosX(x, seconds).SetEase(Ease::Linear);
    if (done) t.OnComplete(std::move(done));
}

void ScaleBoard(RectTransform* board, float to, float seconds, bool outBack, bool realTime,
                std::function<void()> done) {
    if (!board) {
        if (done) done();
        return;
    }
    Tween t = Tweens::DOScale(board->gameObject, to, seconds).SetEase(outBack ? Ease::OutBack : Ease::Linear);
    if (realTime) t.SetUpdate(true);
    if (done) t.OnComplete(std::move(done));
}

void ShowSprite(Image* img, const std::string& picture) {
    if (!img) return;
    img->SetSprite(picture);
    img->SetNativeSize();
}

}  // namespace ScreenParts

namespace ScreenParts {
GameObject* Highlight(GameObject* layer, Button* btn, std::function<void()> onTap, Home& home) {
    if (!btn) return nullptr;
    GameObject* hand = Instantiate("Tutorial");
    if (!hand) return nullptr;
    GameObject* b = btn->gameObject;
    home.parent = b->parent();
    home.sibling = b->GetSiblingIndex();
    const Vector3 at = b->transform.position();
    if (layer) hand->SetParent(layer);
    hand->transform.localScale = {1, 1, 1};
    hand->transform.SetPosition(at);
    b->SetParent(hand, true);
    b->SetSiblingIndex(1);
    b->transform.localScale = {1, 1, 1};
    if (onTap) btn->onClick.AddListener(std::move(onTap));
    return hand;
}

void PutBack(Button* btn, const Home& home) {
    if (!btn) return;
    btn->onClick.RemoveAllListeners();
    if (GameObject* p = home.parent.get()) {
        btn->gameObject->SetParent(p, true);
        btn->gameObject->SetSiblingIndex(home.sibling);
    }
}

bool IsHighlighted(Button* btn, const Ref<GameObject>& hand) {
    GameObject* h = hand.get();
    return btn && h && !h->IsPendingDestroy() && btn->gameObject->parent() == h;
}
}  // namespace ScreenParts

#include "platform/core/Log.h"
#include "screens/MainController.h"
#include "screens/SystemShop.h"

namespace ScreenParts {
int Repaired(int& value, int lo, int hi, const std::string& what) {
    if (value < lo || value > hi) {
        Log::Error(what + " was " + std::to_string(value) + ", outside " + std::to_string(lo) + ".." +
                   std::to_string(hi) + "; set to " + std::to_string(value < lo ? lo : hi));
        value = value < lo ? lo : hi;
    }
    return value;
}

void OpenShop(MainController* main, GameObject* self, int idShop) {
    if (main) {
        if (idShop == 0) main->OnclickAddShopGem();
        else main->OnclickAddShopCoin();
        return;
    }
    // Opened on its own (the map, a developer script): the shop goes on top
    // of this screen, in the same layer.
    SoundBtnAll();
    SystemShop::Open(nullptr, self ? self->parent() : nullptr, idShop);
}
}  // namespace ScreenParts
