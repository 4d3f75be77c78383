/*
 * Runs a floating damage number through two tween phases: SetValue starts a pop whose completion
 * calls AfterScale, which settles, lifts and fades the number and then destroys its object. A
 * static list of references, filled in Awake and trimmed in OnDestroy, lets FindMergeable and
 * ClearSpot look at the other numbers on screen. Hits can join a number only until AfterScale sets
 * settling_.
 */
#include "battle/TextBlood.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include "platform/core/Random.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Reflection.h"
#include "platform/core/Tweens.h"
#include "platform/render/WorldText.h"

namespace {
// Roughly the box a number covers, in world units; a new number inside it
// moves up by one step, a few times at most so it stays near its fighter.
constexpr float kClearX = 1.1f, kClearY = 0.42f, kLiftStep = 0.45f;
constexpr int kMostLifts = 5;
}  // namespace

// A function-local static is built on first use, so the list is ready whatever order the globals
// are initialised in.
std::vector<Ref<TextBlood>>& TextBlood::Live() {
    static std::vector<Ref<TextBlood>> live;
    return live;
}

void TextBlood::Awake() {
    if (!textMeshBlood) textMeshBlood = gameObject->GetComponent<WorldText>();
    auto& live = Live();
    live.erase(std::remove_if(live.begin(), live.end(), [](const Ref<TextBlood>& r) { return !r; }), live.end());
    live.push_back(this);
}

void TextBlood::OnDestroy() {
    auto& live = Live();
    // The object still exists while this runs, so its entry is matched by pointer; entries that
    // have gone empty leave with it.
    live.erase(std::remove_if(live.begin(), live.end(),
                              [this](const Ref<TextBlood>& r) { return !r || r.get() == this; }),
               live.end());
}

int TextBlood::LiveCount() {
    int n = 0;
    for (const auto& r : Live())
        if (r && !r->gameObject->IsPendingDestroy()) ++n;
    return n;
}

void TextBlood::ShowText() {
    if (WorldText* t = textMeshBlood.get()) t->text = "-" + std::to_string(blood);
}

void TextBlood::SetValue(int value) {
    blood = value;
    ShowText();
    rise_ = Random::Range(0.8f, 1.0f);
    // Starts at 0.6 and pops to 1.2; OutBack swings a little past that before it lands.
    gameObject->transform.localScale = {0.6f, 0.6f, 1};
    // The callback holds a Ref instead of `this`, so a number destroyed in mid-pop is skipped.
    Ref<TextBlood> self(this);
    Tweens::DOScale(gameObject, Vector3{kPopScale, kPopScale, 1}, kPop)
        .SetDelay(kDelay)
        .SetEase(Ease::OutBack)
        .OnComplete([self] {
            if (TextBlood* t = self.get()) t->AfterScale();
        });
}

bool TextBlood::Merging() const { return !settling_ && gameObject && !gameObject->IsPendingDestroy(); }

// Changes the figure only: the timeline started by SetValue runs on, so a joined hit does not
// prolong the number's life.
void TextBlood::AddValue(int more) {
    // Saturates rather than wrapping into a negative number.
    const long long sum = static_cast<long long>(blood) + more;
    // For example, 2147483647 plus 5 is summed in 64 bits and clamped back to 2147483647.
    blood = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    ShowText();
}

void TextBlood::AfterScale() {
    // Closes merging: from here on a new hit gets a number of its own.
    settling_ = true;
    GameObject* g = gameObject;
    Ref<GameObject> obj(g);
    Tweens::DOScale(g, Vector3{1, 1, 1}, kSettle).SetEase(Ease::Linear);
    // The rise is the longer of the two moves, 0.5 s against 0.25 s, so the object's destruction
    // hangs on its completion.
    Tweens::DOMoveY(g, g->transform.position().y + rise_, kRise).SetEase(Ease::Linear).OnComplete([obj] {
        if (GameObject* o = obj.get()) Destroy(o);
    });
    if (WorldText* t = textMeshBlood.get()) {
        Ref<WorldText> text(t);
        // Text and outline have separate colours and get a tween each; only the alpha goes to 0,
        // so the hue holds during the fade.
        Color end = t->color;
        end.a = 0;
        Color outlineEnd = t->outlineColor;
        outlineEnd.a = 0;
        Tweens::ToColor(g, [text] { return text ? text->color : Color::clear(); },
                        [text](Color c) { if (WorldText* w = text.get()) w->color = c; }, end, kSettle)
            .SetDelay(kFadeAfter)
            .SetEase(Ease::Linear);
        Tweens::ToColor(g, [text] { return text ? text->outlineColor : Color::clear(); },
                        [text](Color c) { if (WorldText* w = text.get()) w->outlineColor = c; }, outlineEnd, kSettle)
            .SetDelay(kFadeAfter)
            .SetEase(Ease::Linear);
    }
}

TextBlood* TextBlood::FindMergeable(GameObject* from, const std::string& ofKind) {
    if (!from) return nullptr;
    for (const auto& r : Live()) {
        TextBlood* t = r.get();
        if (t && t->Merging() && t->source.get() == from && t->kind == ofKind) return t;
    }
    return nullptr;
}

// Each pass rescans the whole list, because a lift may land on another number. With a number at
// height 2.0, a new one at 2.3 is only 0.3 away and goes to 2.75, where the gap of 0.75 is clear
// of 0.42. Five lifts raise it by 2.25 at most, covered or not.
Vector3 TextBlood::ClearSpot(Vector3 at) {
    for (int lift = 0; lift < kMostLifts; ++lift) {
        bool covered = false;
        for (const auto& r : Live()) {
            TextBlood* t = r.get();
            if (!t || t->gameObject->IsPendingDestroy()) continue;
            const Vector3 p = t->gameObject->transform.position();
            if (std::fabs(p.x - at.x) < kClearX && std::fabs(p.y - at.y) < kClearY) {
                covered = true;
                break;
            }
        }
        if (!covered) break;
        at.y += kLiftStep;
    }
    return at;
}

void TextBlood::RegisterConsoleFields() {
    auto c = ConsoleClass<TextBlood>::Component();
    CONSOLE_FIELD(c, blood);
    CONSOLE_FIELD(c, source);
    CONSOLE_FIELD(c, kind);
    c.Computed("text", [](const TextBlood& t) {
        WorldText* w = t.textMeshBlood.get();
        return ValueText::Quote(w ? w->text : std::string());
    });
}
