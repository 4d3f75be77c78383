/*
 * Shows one skeleton at a time and lets keys and buttons drive its playback. Start builds the
 * panels and selects a skeleton; SelectSkeleton loads it, frames the camera, rebuilds the
 * animation list and selects the first animation, which starts Play and redraws the timeline. Keys
 * and buttons call the same methods, and these change shared state: the selected indices, loop_,
 * paused_ and speedIndex_. A skeleton or animation index of -1 means nothing is selected. Frame
 * then copies that state and the figure's current track into the labels and the playhead, once an
 * update.
 */
#include "app/viewer/SkeletonViewer.h"
#include <algorithm>
#include <cstdio>
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonLibrary.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace {
const float kSpeeds[] = {0.1f, 0.25f, 0.5f, 1.f, 1.5f, 2.f, 4.f};
constexpr int kSpeedCount = static_cast<int>(sizeof kSpeeds / sizeof kSpeeds[0]);
constexpr float kBarWidth = 900;
constexpr size_t kLogLines = 7;

const Color kButton{0.2f, 0.27f, 0.4f, 1};
const Color kSelected{0.93f, 0.6f, 0.18f, 1};
const Color kControl{0.28f, 0.42f, 0.62f, 1};

std::string secs(double t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", t);
    return buf;
}

Text* label(const std::string& name, GameObject* parent, const std::string& text, int size, Vector2 pos, Vector2 box,
            Vector2 anchor, TextAnchor align) {
    Text* t = UIFactory::CreateText(name, parent, text, size, pos, box, anchor);
    t->alignment = align;
    t->outline = true;
    t->outlineColor = {0.08f, 0.09f, 0.14f, 1};
    return t;
}

// Rows of a list that fit between the titles and the controls; longer lists
// show the window of rows around the selection (Tab and Up/Down walk it).
constexpr int kVisibleRows = 9;

// Marks the selected row and slides a window of nine over the list. With 20 rows and row 10
// selected, first is 10 - 4 = 6, so rows 6 to 14 show and the rest are switched off; near the ends
// the clamp holds first between 0 and 11. Lists of nine or fewer show whole.
void recolor(const std::vector<Ref<GameObject>>& buttons, int selected) {
    const int n = static_cast<int>(buttons.size());
    int first = std::clamp(selected - kVisibleRows / 2, 0, std::max(0, n - kVisibleRows));
    for (int i = 0; i < n; ++i) {
        GameObject* go = buttons[static_cast<size_t>(i)].get();
        if (!go) continue;
        if (auto* img = go->GetComponent<Image>()) img->color = i == selected ? kSelected : kButton;
        bool shown = i >= first && i < first + kVisibleRows;
        go->SetActive(shown);
        if (shown)
            if (auto* rt = go->GetComponent<RectTransform>()) rt->SetAnchoredPositionY(-130 - static_cast<float>(i - first) * 44);
    }
}
}  // namespace

float SkeletonViewer::speed() const { return kSpeeds[speedIndex_]; }

// The skeleton list must be read before BuildPanels, which makes a button for each name, and the
// listener is attached before the first selection so the first animation's events reach the log.
void SkeletonViewer::Start() {
    skeletons_ = SkeletonLibrary::List();
    BuildPanels();
    if (SkeletonAnimation* f = figure.get()) {
        listener_ = f->onNotification([this](const AnimationNotification& n) {
            if (n.kind == AnimationNotification::Kind::Event) Note(n.event + " @" + secs(n.time));
            else Note("end of " + n.animation + " (" + std::to_string(n.loopCount) + ")");
        });
    }
    if (skeletons_.empty()) {
        Note("no skeletons under " + SkeletonLibrary::Root());
        Frame();
        return;
    }
    auto demo = std::find(skeletons_.begin(), skeletons_.end(), "demo");
    SelectSkeleton(demo == skeletons_.end() ? 0 : static_cast<int>(demo - skeletons_.begin()));
}

// Builds the fixed parts of the screen; the animation buttons and timeline marks are left to the
// Rebuild methods because they change with the selection.
void SkeletonViewer::BuildPanels() {
    GameObject* root = canvas.get();
    if (!root) return;
    status_ = label("Status", root, "", 24, {0, -28}, {1100, 36}, {0.5f, 1}, TextAnchor::MiddleCenter);
    label("Help", root,
          "Space play/pause   Left/Right frame   Up/Down animation   Tab skeleton   L loop   R restart   F mirror   "
          "S skin   -/= speed",
          15, {0, -58}, {1100, 24}, {0.5f, 1}, TextAnchor::MiddleCenter);
    label("SkeletonsTitle", root, "Skeletons", 20, {140, -92}, {240, 30}, {0, 1}, TextAnchor::MiddleLeft);
    label("AnimationsTitle", root, "Animations", 20, {-140, -92}, {240, 30}, {1, 1}, TextAnchor::MiddleLeft);

    std::vector<Ref<GameObject>> skelButtons;
    for (size_t i = 0; i < skeletons_.size(); ++i) {
        Button* b = UIFactory::CreateButton("Skeleton " + skeletons_[i], root, Picture::Solid(Color::white()), skeletons_[i],
                                            {140, -130 - static_cast<float>(i) * 44}, {240, 38}, {0, 1});
        const int index = static_cast<int>(i);
        b->gameObject->GetComponent<Image>()->color = kButton;
        b->onClick.AddListener([this, index] { SelectSkeleton(index); });
        skelButtons.emplace_back(b->gameObject);
    }
    skeletonButtons_ = skelButtons;

    // Operations without an argument are bound by member pointer. The others hold nullptr and are
    // matched by name further down, where the last branch takes any name left over, at present
    // Faster: a new control that needs an argument must get its own branch.
    struct Control { const char* name; const char* text; void (SkeletonViewer::*op)(); };
    const Control controls[] = {
        {"Restart", "|<", &SkeletonViewer::Restart},
        {"StepBack", "< 1", nullptr},
        {"Play", "Play/Pause", &SkeletonViewer::TogglePause},
        {"StepOn", "1 >", nullptr},
        {"Loop", "Loop", &SkeletonViewer::ToggleLoop},
        {"Flip", "Mirror", &SkeletonViewer::ToggleFlip},
        {"Skin", "Skin", &SkeletonViewer::NextSkin},
        {"Slower", "Slower", nullptr},
        {"Faster", "Faster", nullptr},
    };
    const int n = static_cast<int>(sizeof controls / sizeof controls[0]);
    for (int i = 0; i < n; ++i) {
        const Control& c = controls[i];
        // Centres the row: with nine controls x runs from (0 - 4) * 122 = -488 to 488, and buttons
        // 114 wide leave gaps of 8.
        float x = (static_cast<float>(i) - (n - 1) / 2.f) * 122;
        Button* b = UIFactory::CreateButton(c.name, root, Picture::Solid(kControl), c.text, {x, 40}, {114, 44}, {0.5f, 0});
        if (c.op) b->onClick.AddListener([this, op = c.op] { (this->*op)(); });
        else if (std::string(c.name) == "StepBack") b->onClick.AddListener([this] { StepFrames(-1); });
        else if (std::string(c.name) == "StepOn") b->onClick.AddListener([this] { StepFrames(1); });
        else if (std::string(c.name) == "Slower") b->onClick.AddListener([this] { ChangeSpeed(-1); });
        else b->onClick.AddListener([this] { ChangeSpeed(1); });
    }

    Image* bar = UIFactory::CreateImage("Timeline", root, Picture::Solid({0.1f, 0.12f, 0.18f, 0.9f}), {0, 120},
                                        {kBarWidth, 8}, {0.5f, 0});
    timeline_ = bar->gameObject;
    Image* head = UIFactory::CreateImage("Playhead", bar->gameObject, Picture::Solid({1, 1, 1, 1}), {0, 0}, {4, 40},
                                         {0, 0.5f});
    playhead_ = RectOf(head->gameObject);
    events_ = label("EventLog", root, "", 17, {-160, 330}, {300, 170}, {1, 0}, TextAnchor::LowerLeft);
}

// Expects animations_ to hold the new skeleton's names. The old buttons are destroyed first, and
// the new ones get their final colour and place from recolor when SelectAnimation runs.
void SkeletonViewer::RebuildAnimationButtons() {
    for (auto& r : animButtons_)
        if (GameObject* go = r.get()) Destroy(go);
    animButtons_.clear();
    GameObject* root = canvas.get();
    if (!root) return;
    for (size_t i = 0; i < animations_.size(); ++i) {
        Button* b = UIFactory::CreateButton("Animation " + animations_[i], root, Picture::Solid(Color::white()),
                                            animations_[i], {-140, -130 - static_cast<float>(i) * 44}, {240, 38},
                                            {1, 1});
        const int index = static_cast<int>(i);
        b->gameObject->GetComponent<Image>()->color = kButton;
        b->onClick.AddListener([this, index] { SelectAnimation(index); });
        animButtons_.emplace_back(b->gameObject);
    }
}

// Replaces the start, end and event marks on the bar. Old marks go first, so every early return
// leaves a bare bar; the playhead isn't in markers_ and survives.
void SkeletonViewer::RebuildTimeline() {
    for (auto& r : markers_)
        if (GameObject* go = r.get()) Destroy(go);
    markers_.clear();
    GameObject* bar = timeline_.get();
    SkeletonAnimation* f = figure.get();
    if (!bar || !f || animationIndex_ < 0 || !f->skeleton()) return;
    const Animation* anim = f->skeleton()->Data().FindAnimation(animations_[static_cast<size_t>(animationIndex_)]);
    if (!anim) return;
    // A zero length would divide by zero below, so 1 is used for placing marks, while the end
    // label still shows the real length.
    const float d = anim->duration > 0 ? anim->duration : 1.f;
    auto mark = [&](GameObject* go) { markers_.emplace_back(go); };
    mark(label("Start", bar, "0", 15, {0, -26}, {80, 20}, {0, 0.5f}, TextAnchor::MiddleCenter)->gameObject);
    mark(label("End", bar, secs(anim->duration) + " s", 15, {kBarWidth, -26}, {80, 20}, {0, 0.5f},
               TextAnchor::MiddleCenter)->gameObject);
    // Events close together take turns above the bar so their names stay readable.
    int row = 0;
    for (const EventData& e : anim->events) {
        // Maps time to bar width: an event at 0.5 s in a 2 s animation lands at 0.25 * 900 = 225.
        const float x = e.time / d * kBarWidth;
        mark(UIFactory::CreateImage("Event " + e.name, bar, Picture::Solid({1, 0.78f, 0.2f, 1}), {x, 0}, {4, 30},
                                    {0, 0.5f})
                 ->gameObject);
        mark(label("EventName " + e.name, bar, e.name + " " + secs(e.time), 15, {x, 28.f + 20.f * static_cast<float>(row % 3)},
                   {160, 20}, {0, 0.5f}, TextAnchor::MiddleCenter)
                 ->gameObject);
        ++row;
    }
}

void SkeletonViewer::SelectSkeleton(int index) {
    if (skeletons_.empty()) return;
    const int n = static_cast<int>(skeletons_.size());
    // Wraps both ways, as % keeps the sign in C++: with five skeletons, -1 gives (-1 + 5) % 5 = 4
    // and 5 gives 0.
    index = ((index % n) + n) % n;
    SkeletonAnimation* f = figure.get();
    if (!f) return;
    // The index, lists and camera change only after the load has succeeded; a failure is noted and
    // leaves them as they were.
    if (!f->SetSkeletonData(skeletons_[static_cast<size_t>(index)])) {
        Note("cannot load " + skeletons_[static_cast<size_t>(index)] + " (see the log)");
        return;
    }
    skeletonIndex_ = index;
    skinIndex_ = -1;
    animations_.clear();
    for (const Animation& a : f->skeleton()->Data().animations) animations_.push_back(a.name);
    recolor(skeletonButtons_, skeletonIndex_);
    // Frame the figure in its set-up pose, a little above the controls.
    if (Camera* cam = camera.get()) {
        Rect b = f->SkeletonBounds();
        if (b.Empty()) b = {-1, 0, 2, 2};
        // Takes the largest of three needs: the height with a tenth to spare, the width turned
        // into height by the aspect ratio with more to spare, and 0.5 as the least. A figure 2 by
        // 2 at aspect 1.6 gives 2.2, 2.0 and 0.5, so 2.2; the camera then drops by 0.66, which
        // lifts the figure on screen.
        float size = std::max({b.height * 1.1f, b.width / std::max(cam->aspect(), 0.1f) * 1.6f, 0.5f});
        cam->orthographicSize = size;
        cam->gameObject->transform.localPosition = {b.center().x, b.center().y - size * 0.3f, -10};
    }
    RebuildAnimationButtons();
    animationIndex_ = -1;
    if (!animations_.empty()) SelectAnimation(0);
    else RebuildTimeline();
}

void SkeletonViewer::SelectAnimation(int index) {
    if (animations_.empty()) return;
    const int n = static_cast<int>(animations_.size());
    animationIndex_ = ((index % n) + n) % n;
    recolor(animButtons_, animationIndex_);
    Play();
    RebuildTimeline();
}

// Starts the selected animation on track 0 with the current loop setting. While paused the time
// scale stays 0, so a new choice shows its start and waits.
void SkeletonViewer::Play() {
    SkeletonAnimation* f = figure.get();
    if (!f || animationIndex_ < 0) return;
    // From the top, even when it is already the current animation.
    f->ClearTracks();
    f->SetAnimation(0, animations_[static_cast<size_t>(animationIndex_)], loop_);
    f->timeScale = paused_ ? 0.f : speed();
}

void SkeletonViewer::TogglePause() {
    paused_ = !paused_;
    if (SkeletonAnimation* f = figure.get()) f->timeScale = paused_ ? 0.f : speed();
}

// Moves by whole frames of kFrame seconds and pauses first, so that normal playback doesn't add to
// the step.
void SkeletonViewer::StepFrames(int frames) {
    SkeletonAnimation* f = figure.get();
    if (!f || !f->HasSkeleton()) return;
    if (!paused_) TogglePause();
    if (frames > 0) {
        // Forward steps run the real update, so events fire as in play.
        for (int i = 0; i < frames; ++i) {
            f->player().Step(kFrame);
            f->player().Deliver();
        }
        return;
    }
    auto e = f->state().GetCurrent(0);
    if (!e) return;
    // Backward steps don't run the player: the track time is moved, held at 0 or above, and the
    // pose is applied from it.
    e->trackTime = std::max(0.0, e->trackTime + frames * static_cast<double>(kFrame));
    // Stepping back before the end of a one-shot lets it end again.
    if (!e->loop && e->trackTime < e->Duration()) e->completed = false;
    f->state().Apply(*f->skeleton());
}

// The loop flag is handed over in SetAnimation, so the change needs a restart to take effect.
void SkeletonViewer::ToggleLoop() {
    loop_ = !loop_;
    Play();
}

void SkeletonViewer::Restart() { Play(); }

void SkeletonViewer::ToggleFlip() {
    if (SkeletonAnimation* f = figure.get()) f->flipX = !f->flipX;
}

void SkeletonViewer::NextSkin() {
    SkeletonAnimation* f = figure.get();
    if (!f || !f->HasSkeleton()) return;
    const auto& skins = f->skeleton()->Data().skins;  // [0] is "default"
    const int others = static_cast<int>(skins.size()) - 1;
    // Steps through the skins after default, then back to -1. With three skins others is 2, so
    // presses give 0, 1, -1, which is skins[1], skins[2], then the skins from the path. With
    // default alone it stays at -1.
    skinIndex_ = skinIndex_ + 1 >= others ? -1 : skinIndex_ + 1;
    if (skinIndex_ < 0) {
        f->SetSkins(SkeletonData::Load(f->SkeletonDataPath()).skins);
        Note("skin: as the path says");
    } else {
        const std::string& name = skins[static_cast<size_t>(skinIndex_) + 1].name;
        f->SetSkins({name});
        Note("skin: " + name);
    }
}

// Stops at either end of the list. While paused only the index changes; TogglePause applies the
// new speed on resuming.
void SkeletonViewer::ChangeSpeed(int direction) {
    speedIndex_ = std::clamp(speedIndex_ + direction, 0, kSpeedCount - 1);
    if (SkeletonAnimation* f = figure.get())
        if (!paused_) f->timeScale = speed();
}

void SkeletonViewer::Note(const std::string& line) {
    log_.push_back(line);
    while (log_.size() > kLogLines) log_.pop_front();
}

std::string SkeletonViewer::StatusLine() const {
    const SkeletonAnimation* f = figure.get();
    if (!f || skeletonIndex_ < 0) return "no skeleton";
    std::string s = skeletons_[static_cast<size_t>(skeletonIndex_)];
    auto e = f->state().GetCurrent(0);
    if (e) {
        char speedText[16];
        std::snprintf(speedText, sizeof speedText, "%gx", static_cast<double>(speed()));
        const double t = e->AnimationTime();
        // The frame number is rounded to the nearest by adding 0.5 before the cast, so a time a
        // hair under a frame boundary isn't shown as the frame before.
        s += "   " + e->name + (e->loop ? " (loop)" : " (once)") + "   " + secs(t) + " / " + secs(e->Duration()) +
             " s   frame " + std::to_string(static_cast<int>(t / kFrame + 0.5)) + "   speed " + speedText;
    }
    const std::vector<std::string> skins = f->Skins();
    std::string worn;
    for (const std::string& k : skins) worn += (worn.empty() ? "" : "+") + k;
    s += "   skin " + (worn.empty() ? std::string("default") : worn);
    if (f->flipX) s += "   mirrored";
    if (paused_) s += "   PAUSED";
    return s;
}

void SkeletonViewer::Frame() {
    if (Text* t = status_.get()) t->text = StatusLine();
    if (Text* t = events_.get()) {
        std::string text;
        for (const std::string& l : log_) text += (text.empty() ? "" : "\n") + l;
        t->text = text;
    }
    SkeletonAnimation* f = figure.get();
    RectTransform* head = playhead_.get();
    if (!f || !head) return;
    auto e = f->state().GetCurrent(0);
    // With nothing playing or a zero length, 1 is the divisor; with no current track the playhead
    // rests at the left end.
    const float d = e && e->Duration() > 0 ? e->Duration() : 1.f;
    head->SetAnchoredPosition({e ? e->AnimationTime() / d * kBarWidth : 0.f, 0});
}

// Keys are handled before Frame, so the labels and playhead show their effect in the same update.
// Shift matters to Tab alone, where it walks the skeletons backwards.
void SkeletonViewer::Update() {
    const bool shift = Input::GetKey("Left Shift") || Input::GetKey("Right Shift");
    if (Input::GetKeyDown("Space")) TogglePause();
    if (Input::GetKeyDown("Right")) StepFrames(1);
    if (Input::GetKeyDown("Left")) StepFrames(-1);
    if (Input::GetKeyDown("Up")) SelectAnimation(animationIndex_ - 1);
    if (Input::GetKeyDown("Down")) SelectAnimation(animationIndex_ + 1);
    if (Input::GetKeyDown("Tab")) SelectSkeleton(skeletonIndex_ + (shift ? -1 : 1));
    if (Input::GetKeyDown("L")) ToggleLoop();
    if (Input::GetKeyDown("R")) Restart();
    if (Input::GetKeyDown("F")) ToggleFlip();
    if (Input::GetKeyDown("S")) NextSkin();
    if (Input::GetKeyDown("-")) ChangeSpeed(-1);
    if (Input::GetKeyDown("=")) ChangeSpeed(1);
    Frame();
}
