/*
 * Builds a demonstration screen in code and keeps it moving. The scene manager runs build, which
 * creates one GalleryController and hands it to buildWorld and then buildInterface; these make the
 * objects and store pointers to the moving ones in the controller. From then on its Update derives
 * fills, tints and labels from the clock, and the hero's position from the joystick. Button
 * handlers hold Ref handles and test them before use, so a press does nothing when its target is
 * gone. Stress sprites are the exception: each carries its own small component.
 */
#include "app/gallery/GalleryScene.h"
#include <memory>
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include <cmath>
#include <string>
#include <vector>
#include "platform/camera/Camera.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/CameraShake.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/InputBindings.h"
#include "platform/render/Display.h"
#include "platform/ui/RenderModule.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace {
const char* kArt = "Gallery/";
Picture art(const std::string& name) { return Picture::Load(kArt + name); }

// Bobs and turns a stress-test sprite; one small component per sprite, as
// enemies and effects have, so the measurement includes their updates.
class GallerySpinner : public Component {
    BG_COMPONENT(GallerySpinner)
public:
    // Centre of the motion. Update derives the position from it afresh, so the sprite stays within
    // 0.4 across and 0.25 up or down and can't drift.
    Vector3 home;
    float phase = 0;
    float speed = 90;
    void Update() override {
        float t = static_cast<float>(Time::time) + phase;
        transform().localPosition = {home.x + std::sin(t * 1.3f) * 0.4f, home.y + std::cos(t * 1.7f) * 0.25f, home.z};
        // Rotation builds up by frame time, so turning runs at the same rate at any frame rate; a
        // negative speed turns it the other way.
        transform().localRotationZ += speed * Time::deltaTime;
    }
};

// Drives the moving parts of the scene: fill amounts, the hero, the health
// bar, the status line and the stress toggle.
class GalleryController : public Component {
    BG_COMPONENT(GalleryController)
public:
    // These pointers are filled in by buildWorld and buildInterface; Update tests the single ones
    // before use and loops over the lists, so a scene built without some of them still runs.
    std::vector<Image*> fills;
    Image* enemyBar = nullptr;
    Image* cooldown = nullptr;
    Text* status = nullptr;
    Text* stickLabel = nullptr;
    Text* clickLabel = nullptr;
    Text* stressLabel = nullptr;
    GameObject* hero = nullptr;
    std::vector<SpriteRenderer*> coins;
    Joystick* stick = nullptr;
    // Null while the stress test is off; this pointer is the on/off state itself.
    GameObject* stressRoot = nullptr;
    int clicks = 0;

    // Switches the stress sprites on or off. All of them hang under one root, so a single Destroy
    // removes the lot, and clearing the pointer makes the next press build a new set.
    void ToggleStress() {
        if (stressRoot) {
            Destroy(stressRoot);
            stressRoot = nullptr;
        } else {
            stressRoot = GameObject::Create("Stress");
            Picture slime = art("slime"), coin = art("coin");
            for (int i = 0; i < 500; ++i) {
                GameObject* go = GameObject::Create("StressSprite", stressRoot);
                auto* sr = go->AddComponent<SpriteRenderer>();
                sr->sprite = (i % 3 == 0) ? slime : coin;
                sr->size = (i % 3 == 0) ? Vector2{0.8f, 0.6f} : Vector2{0.45f, 0.45f};
                sr->sortingOrder = 5;
                sr->color = {0.75f + 0.25f * std::sin(i * 0.7f), 0.8f + 0.2f * std::cos(i * 1.3f), 1, 0.95f};
                auto* sp = go->AddComponent<GallerySpinner>();
                // Lays the sprites on a grid 25 wide and 20 high: i = 499 is column 24, row 19,
                // which gives x = -8.4 + 16.8 = 8.4 and y = -4.4 + 8.36 = 3.96. The small z steps
                // repeat every seven sprites.
                sp->home = {-8.4f + (i % 25) * 0.7f, -4.4f + (i / 25) * 0.44f, static_cast<float>(i % 7) * 0.01f};
                sp->phase = i * 0.37f;
                sp->speed = (i % 2 ? 60.f : -80.f);
                go->transform.localPosition = sp->home;
            }
        }
        if (stressLabel) stressLabel->text = stressRoot ? "Stress: on" : "Stress: off";
    }

    void Update() override {
        float t = static_cast<float>(Time::time);
        // Each fill runs between 0 and 1, 0.6 radians ahead of the one before it, so the five show
        // different amounts at the same moment.
        for (size_t i = 0; i < fills.size(); ++i)
            fills[i]->fillAmount = 0.5f + 0.5f * std::sin(t * 0.9f + static_cast<float>(i) * 0.6f);
        // Swings between 0.1 and 1, so the enemy's bar never looks empty.
        if (enemyBar) enemyBar->fillAmount = 0.55f + 0.45f * std::sin(t * 0.7f);
        // A four-second countdown from full: at t = 1 the mask covers 0.75, at t = 3 it covers
        // 0.25, and at t = 4 it is full again.
        if (cooldown) cooldown->fillAmount = 1.f - std::fmod(t / 4.f, 1.f);
        for (size_t i = 0; i < coins.size(); ++i) {
            coins[i]->transform().localRotationZ = t * (40.f + 30.f * i);
            float k = 0.5f + 0.5f * std::sin(t * 2.f + i);
            // The first coin stays untinted, the second pulses between red and white, and the
            // third pulses from cyan to white while its alpha goes from 0.35 to 1.
            coins[i]->color = i == 0 ? Color{1, 1, 1, 1} : i == 1 ? Color{1, k, k, 1} : Color{k, 1, 1, 0.35f + 0.65f * k};
        }
        if (hero && stick) {
            Vector2 d = stick->Direction();
            Vector3 p = hero->transform.localPosition;
            // Moves 4 units a second for a stick value of 1, scaled by frame time and held within
            // 7.5 of the centre; the stick's vertical part is only shown in the label.
            p.x = Mathf::Clamp(p.x + d.x * 4.f * Time::deltaTime, -7.5f, 7.5f);
            hero->transform.localPosition = p;
            if (d.x != 0) hero->transform.localScale.x = d.x < 0 ? -1.f : 1.f;
            if (stickLabel) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "Stick %+.2f %+.2f", d.x, d.y);
                stickLabel->text = buf;
            }
        }
        if (status) {
            // The counts describe the last drawn frame. Headless runs that draw on demand have no
            // steady stream of frames to count, so a fixed text is shown instead.
            auto s = RenderModule::LastFrame();
            if (Display::IsHeadless() && !RenderModule::HeadlessDrawEveryFrame())
                status->text = "headless: drawn on demand";
            else
                status->text = "world items " + std::to_string(s.worldItems) + "   draw calls " +
                               std::to_string(s.drawCalls);
        }
    }
};

// Makes a titled background and returns its object, for callers to parent widgets to. The title is
// anchored to the top edge, 22 below it, and is 30 narrower than the panel. The background ignores
// raycasts so it can't take taps.
GameObject* panel(GameObject* parent, const std::string& name, const std::string& title, Vector2 pos, Vector2 size,
                  Vector2 anchor) {
    Image* bg = UIFactory::CreateImage(name, parent, art("panel"), pos, size, anchor);
    bg->raycastTarget = false;
    Text* t = UIFactory::CreateText("Title", bg->gameObject, title, 22, {0, -22}, {size.x - 30, 34}, {0.5f, 1});
    t->bold = true;
    t->color = {1, 0.9f, 0.55f, 1};
    t->outline = true;
    return bg->gameObject;
}

// The box is fixed at 120 by 24; callers with longer text widen it themselves afterwards.
Text* caption(GameObject* parent, const std::string& s, Vector2 pos, int size = 15) {
    Text* t = UIFactory::CreateText("Caption", parent, s, size, pos, {120, 24});
    t->color = {0.9f, 0.94f, 1, 1};
    return t;
}

// Creates the camera and everything placed in world units, and gives the controller the hero, the
// enemy's bar and the three coins. The sortingOrder values stack the scene: ground 1, stress
// sprites 5, figures 10, coins 12, health bar 20, damage number 30.
void buildWorld(GalleryController* ctl) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform.localPosition = {0, 0, -10};
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 5;
    cam->backgroundColor = {0.55f, 0.8f, 0.98f, 1};
    camGo->AddComponent<CameraShake>();

    GameObject* hills = GameObject::Create("Hills");
    hills->transform.localPosition = {0, -1.8f, 5};
    auto* hs = hills->AddComponent<SpriteRenderer>();
    hs->sprite = art("hills");
    hs->size = {26.f, 6.1f};  // wide enough for 21:9
    hs->SetSortingLayer("Background");

    for (int i = 0; i < 6; ++i) {
        GameObject* g = GameObject::Create("Ground");
        // Tiles stand 5 apart but are 5.05 wide, so neighbours overlap by 0.05 and no seam shows.
        // The six centres run from -12.5 to 12.5.
        g->transform.localPosition = {-12.5f + i * 5.f, -4.4f, 0};
        auto* gs = g->AddComponent<SpriteRenderer>();
        gs->sprite = art("ground");
        gs->size = {5.05f, 0.95f};
        gs->sortingOrder = 1;
    }

    GameObject* hero = GameObject::Create("Hero");
    hero->transform.localPosition = {-3, -2.9f, 0};
    auto* hr = hero->AddComponent<SpriteRenderer>();
    hr->sprite = art("hero");
    hr->size = {1.5f, 1.8f};
    hr->sortingOrder = 10;
    ctl->hero = hero;

    GameObject* slime = GameObject::Create("Slime");
    slime->transform.localPosition = {3.2f, -3.35f, 0};
    auto* ss = slime->AddComponent<SpriteRenderer>();
    ss->sprite = art("slime");
    ss->size = {1.4f, 1.05f};
    ss->sortingOrder = 10;

    // A world-space health bar over the enemy, as every enemy carries.
    Canvas* hpCanvas = UIFactory::CreateWorldCanvas("CanvasHp", slime, {200, 32});
    hpCanvas->sortingOrder = 20;
    hpCanvas->gameObject->transform.localPosition = {0, 0.95f, 0};
    // Scales canvas pixels down to world units: 200 by 32 becomes 1.4 by 0.224, exactly as wide as
    // the slime's sprite. Being a child of the slime, the bar moves with it.
    hpCanvas->gameObject->transform.localScale = {0.007f, 0.007f, 1};
    Image* frame = UIFactory::CreateImage("Frame", hpCanvas->gameObject, art("bar_frame"), {0, 0}, {200, 32});
    frame->raycastTarget = false;
    Image* fill = UIFactory::CreateImage("Fill", hpCanvas->gameObject, art("bar_fill"), {0, 0}, {186, 20});
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->raycastTarget = false;
    ctl->enemyBar = fill;

    GameObject* number = GameObject::Create("DamageNumber");
    number->transform.localPosition = {3.2f, -1.95f, 0};
    auto* wt = number->AddComponent<WorldText>();
    wt->text = "-125";
    wt->fontSize = 44;
    wt->color = {1, 0.95f, 0.3f, 1};
    wt->outlineWidth = 5;
    wt->outlineColor = {0.45f, 0.05f, 0.05f, 1};
    wt->sortingOrder = 30;

    // Rotation and tint on the same picture.
    for (int i = 0; i < 3; ++i) {
        GameObject* c = GameObject::Create("Coin");
        c->transform.localPosition = {-0.6f + i * 1.1f, -3.35f, 0};
        auto* cs = c->AddComponent<SpriteRenderer>();
        cs->sprite = art("coin");
        cs->size = {0.8f, 0.8f};
        cs->sortingOrder = 12;
        ctl->coins.push_back(cs);
    }
}

void buildInterface(GalleryController* ctl) {
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    GameObject* root = canvas->gameObject;

    Text* title = UIFactory::CreateText("Heading", root, "Gallery", 40, {24, -30}, {400, 50}, {0, 1});
    // The pivot is moved to the anchored side, so the offset of 24 is measured from the screen
    // edge to the text box's own edge. The panels below do the same with their corners.
    RectOf(title->gameObject)->SetPivot({0, 0.5f});
    title->alignment = TextAnchor::MiddleLeft;
    title->bold = true;
    title->outline = true;
    title->outlineWidth = 3;
    title->color = {1, 0.86f, 0.3f, 1};
    Text* status = UIFactory::CreateText("Status", root, "", 16, {-24, -30}, {520, 30}, {1, 1});
    RectOf(status->gameObject)->SetPivot({1, 0.5f});
    status->alignment = TextAnchor::MiddleRight;
    status->outline = true;
    ctl->status = status;

    // Fills: the five methods, animated, and a cooldown mask over an icon.
    GameObject* fills = panel(root, "FillsPanel", "Images and fills", {20, -60}, {430, 270}, {0, 1});
    RectOf(fills)->SetPivot({0, 1});
    struct F {
        const char* label;
        Image::FillMethod m;
        int origin;
        Picture pic;
    };
    const F modes[] = {{"Horizontal", Image::FillMethod::Horizontal, 0, art("bar_fill")},
                       {"Vertical", Image::FillMethod::Vertical, 0, art("icon_gem")},
                       {"Radial 90", Image::FillMethod::Radial90, 0, art("icon_sword")},
                       {"Radial 180", Image::FillMethod::Radial180, 0, art("coin")},
                       {"Radial 360", Image::FillMethod::Radial360, 2, art("skill_ring")}};
    for (int i = 0; i < 5; ++i) {
        // Centres run from -164 to 164 in steps of 82, which keeps the row of five centred in the
        // panel. The horizontal bar gets a flat box; the others get squares.
        float x = -164 + i * 82;
        Vector2 size = i == 0 ? Vector2{66, 24} : Vector2{64, 64};
        Image* img = UIFactory::CreateImage(modes[i].label, fills, modes[i].pic, {x, 32}, size);
        img->type = Image::Type::Filled;
        img->fillMethod = modes[i].m;
        img->fillOrigin = modes[i].origin;
        ctl->fills.push_back(img);
        caption(fills, modes[i].label, {x, -14}, 13);
    }
    Image* icon = UIFactory::CreateImage("SkillIcon", fills, art("icon_sword"), {-120, -76}, {72, 72});
    icon->preserveAspect = true;
    Image* mask = UIFactory::CreateImage("Cooldown", icon->gameObject, Picture::Solid({0, 0, 0, 0.6f}), {0, 0}, {64, 64});
    mask->type = Image::Type::Filled;
    mask->fillMethod = Image::FillMethod::Radial360;
    mask->fillOrigin = 2;
    mask->raycastTarget = false;
    ctl->cooldown = mask;
    caption(fills, "Cooldown mask", {-120, -122}, 13);
    Image* gem = UIFactory::CreateImage("NativeGem", fills, art("icon_gem"), {10, -76});
    // No size was given at creation, so the picture's own size is taken first; the scale then
    // shrinks it to 55 percent.
    gem->SetNativeSize();
    RectOf(gem->gameObject)->gameObject->transform.localScale = {0.55f, 0.55f, 1};
    caption(fills, "Native size x0.55", {10, -122}, 13);
    Image* tall = UIFactory::CreateImage("Aspect", fills, art("hero"), {130, -76}, {110, 72});
    tall->preserveAspect = true;
    caption(fills, "Keep aspect", {130, -122}, 13);

    // Labels: sizes, weight, outline, alignment and Vietnamese text.
    GameObject* labels = panel(root, "LabelsPanel", "Labels", {0, -60}, {380, 270}, {0.5f, 1});
    RectOf(labels)->SetPivot({0.5f, 1});
    Text* t1 = UIFactory::CreateText("Small", labels, "Small text 16", 16, {0, 66}, {340, 24});
    t1->alignment = TextAnchor::MiddleLeft;
    Text* t2 = UIFactory::CreateText("Medium", labels, "Bold text 26", 26, {0, 34}, {340, 34});
    t2->bold = true;
    t2->alignment = TextAnchor::MiddleLeft;
    Text* t3 = UIFactory::CreateText("Large", labels, "Outlined 36", 36, {0, -6}, {340, 46});
    t3->bold = true;
    t3->outline = true;
    t3->outlineWidth = 3;
    t3->color = {1, 0.45f, 0.3f, 1};
    t3->alignment = TextAnchor::MiddleRight;
    Text* vi = UIFactory::CreateText("Vietnamese", labels, "Tiếng Việt: Đánh bại kẻ thù, nâng cấp vũ khí!", 20,
                                     {0, -62}, {340, 56});
    vi->outline = true;
    vi->color = {0.75f, 1, 0.8f, 1};
    Text* fit = UIFactory::CreateText("BestFit", labels, "Best fit shrinks a long caption into its box", 24,
                                      {0, -106}, {340, 24});
    fit->bestFit = true;
    fit->color = {0.85f, 0.9f, 1, 1};

    // Buttons: normal, pressed look, disabled, and the stress toggle.
    GameObject* buttons = panel(root, "ButtonsPanel", "Buttons", {-20, -60}, {380, 270}, {1, 1});
    RectOf(buttons)->SetPivot({1, 1});
    Button* normal = UIFactory::CreateButton("NormalButton", buttons, art("button"), "Normal", {-90, 44}, {160, 64});
    normal->pressedScale = 0.95f;
    Text* clickLabel = UIFactory::CreateText("Clicks", buttons, "Clicks: 0", 18, {-90, -4}, {160, 26});
    ctl->clickLabel = clickLabel;
    Ref<GalleryController> self(ctl);
    normal->onClick.AddPersistentListener([self] {
        if (GalleryController* c = self.get()) {
            ++c->clicks;
            c->clickLabel->text = "Clicks: " + std::to_string(c->clicks);
            // Cycles through three argument values: the first click plays 1, the second 2, the
            // third 0.
            CameraShake::Play(c->clicks % 3);
        }
    });
    Button* pressed = UIFactory::CreateButton("PressedButton", buttons, art("button"), "Pressed", {90, 44}, {160, 64});
    pressed->normalColor = pressed->pressedColor;  // always shows its pressed look
    Button* disabled =
        UIFactory::CreateButton("DisabledButton", buttons, art("button"), "Disabled", {-90, -56}, {160, 64});
    disabled->interactable = false;
    // Created with an empty caption and given its own Text child, so that the controller holds a
    // pointer to the label ToggleStress rewrites.
    Button* stress =
        UIFactory::CreateButton("StressToggle", buttons, art("button_green"), "", {90, -56}, {160, 64});
    Text* st = UIFactory::CreateText("Text", stress->gameObject, "Stress: off", 20);
    RectOf(st->gameObject)->Stretch(6, 4, 6, 4);
    st->bold = true;
    st->outline = true;
    ctl->stressLabel = st;
    stress->onClick.AddPersistentListener([self] {
        if (GalleryController* c = self.get()) c->ToggleStress();
    });
    caption(buttons, "F1: controls   F3: debug", {0, -108}, 14)->gameObject->GetComponent<RectTransform>()->SetSizeDelta(
        {300, 22});

    // Scroll view of stage buttons.
    ScrollRect* scroll =
        UIFactory::CreateScrollView("StageScroll", root, {0, -372}, {560, 96}, 20 * 96 + 16, {0.5f, 1});
    RectOf(scroll->gameObject)->SetPivot({0.5f, 1});
    // The content is 20 * 96 + 16 = 1936 wide. Centres start at 56 and end at 56 + 19 * 96 = 1880,
    // which leaves 56 at both ends, so the count must change in both places together. Every fifth
    // stage gets the ring picture.
    for (int i = 0; i < 20; ++i) {
        Button* b = UIFactory::CreateButton("Stage" + std::to_string(i + 1), scroll->content->gameObject,
                                            art(i % 5 == 4 ? "skill_ring" : "coin"), std::to_string(i + 1),
                                            {56.f + i * 96, 0}, {76, 76}, {0, 0.5f});
        (void)b;
    }
    Text* hint = caption(root, "Scroll view: drag or use the wheel", {0, -354}, 15);
    RectOf(hint->gameObject)->SetAnchors({0.5f, 1}, {0.5f, 1});
    RectOf(hint->gameObject)->SetSizeDelta({400, 22});
    hint->outline = true;

    // Joystick.
    Joystick* stick = UIFactory::CreateJoystick("Joytick", root, art("joystick_bg"), art("joystick_handle"), {150, 150},
                                                200, {0, 0});
    ctl->stick = stick;
    Text* sl = UIFactory::CreateText("StickLabel", root, "Stick +0.00 +0.00", 16, {150, 30}, {220, 24}, {0, 0});
    sl->outline = true;
    ctl->stickLabel = sl;

    // ---- SOUND PANEL ----
    // Every synthesised clip, one per press, and the two music loops.
    GameObject* sound = panel(root, "SoundPanel", "Sound", {-20, 20}, {300, 150}, {1, 0});
    RectOf(sound)->SetPivot({1, 0});
    Text* clipLabel = caption(sound, "Next sound: -", {0, 22}, 15);
    clipLabel->gameObject->GetComponent<RectTransform>()->SetSizeDelta({260, 24});
    auto* music = sound->AddComponent<AudioSource>();
    music->loop = true;
    // The handler's captures are const, so the counter sits behind a shared pointer: presses
    // advance it, and every copy of the handler sees the same count.
    auto clipIndex = std::make_shared<size_t>(0);
    Button* next = UIFactory::CreateButton("NextSound", sound, art("button"), "Play", {-68, -28}, {120, 50});
    Ref<Text> clipLabelRef(clipLabel);
    // Plays the next non-music clip. The names are gathered again on each press, clips that fail
    // to load are skipped, and the index wraps around the current list.
    next->onClick.AddPersistentListener([clipIndex, clipLabelRef] {
        std::vector<std::string> names;
        for (auto& n : Audio::ClipNames())
            if (AudioClip* c = Audio::LoadClip(n); c && !c->isMusic) names.push_back(n);
        if (names.empty()) return;
        const std::string& name = names[*clipIndex % names.size()];
        Audio::PlayClip(name);
        if (Text* t = clipLabelRef.get()) t->text = "Played: " + name;
        ++*clipIndex;
    });
    Button* musicButton = UIFactory::CreateButton("MusicToggle", sound, art("button_green"), "Music", {68, -28}, {120, 50});
    auto musicIndex = std::make_shared<int>(0);
    Ref<AudioSource> musicRef(music);
    musicButton->onClick.AddPersistentListener([musicIndex, musicRef, clipLabelRef] {
        AudioSource* m = musicRef.get();
        if (!m) return;
        // Off, menu music, battle music, then off again.
        static const char* loops[] = {"menuMusic", "battleMusic"};
        // The first press gives 0 and menuMusic, the second 1 and battleMusic, the third 2, which
        // stops; only 0 and 1 may index loops.
        int i = (*musicIndex)++ % 3;
        if (i == 2) {
            m->Stop();
            if (Text* t = clipLabelRef.get()) t->text = "Music off";
            return;
        }
        m->clip = Audio::LoadClip(loops[i]);
        m->Play();
        if (Text* t = clipLabelRef.get()) t->text = std::string("Music: ") + loops[i];
    });
    // ---- end of sound panel ----

    // Hotkeys reach the buttons too.
    normal->hotkey = static_cast<int>(InputAction::Attack);
    stress->hotkey = static_cast<int>(InputAction::Summon);
}

// The controller must exist first, since both builders write into it; its pointers are all set
// before build returns.
void build() {
    GameObject* ctlGo = GameObject::Create("Gallery");
    auto* ctl = ctlGo->AddComponent<GalleryController>();
    buildWorld(ctl);
    buildInterface(ctl);
}
}  // namespace

// Only registers the builder; nothing is created until the scene is loaded by its name.
void RegisterGalleryScene() { SceneManager::RegisterScene("Gallery", build); }
