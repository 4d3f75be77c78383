#pragma once
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class WorldText;

// A floating damage number: "-" and the damage, popping up a little past
// full size, then settling while it drifts up and fades; gone after about
// 0.85 s of game time.
//
// Strong heroes land many hits a second, so numbers keep readable two ways:
// a hit on someone whose number of the same kind is still popping up adds
// to that number instead of stacking a new one on it, and a new number
// that would cover another is lifted clear of it.
class TextBlood : public Component {
    BG_COMPONENT(TextBlood)
public:
    Ref<WorldText> textMeshBlood;
    int blood = 0;            // the number shown
    Ref<GameObject> source;   // whose hit it shows (set by its maker)
    std::string kind;         // the template it was made from (set by its maker)

    static constexpr float kDelay = 0.1f, kPop = 0.3f, kRise = 0.5f, kSettle = 0.25f, kFadeAfter = 0.4f;
    static constexpr float kPopScale = 1.2f;

    // Shows the number and starts its timeline. The rise is drawn here, at
    // once, so the random sequence does not depend on how long it lives.
    void SetValue(int value);
    // Adds a hit to a number still popping up.
    void AddValue(int more);
    void AfterScale();
    // True while hits on the same source may still join this number.
    bool Merging() const;

    void Awake() override;
    void OnDestroy() override;

    // A live number of `kind` for `source` that a new hit joins, if any.
    static TextBlood* FindMergeable(GameObject* source, const std::string& kind);
    // `at`, lifted until it no longer covers a live number.
    static Vector3 ClearSpot(Vector3 at);
    static int LiveCount();

    static void RegisterConsoleFields();

private:
    void ShowText();
    float rise_ = 0.9f;
    bool settling_ = false;
    static std::vector<Ref<TextBlood>>& Live();
};
