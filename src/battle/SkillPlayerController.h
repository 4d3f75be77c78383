#pragma once
#include <string>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class HitTargetController;
class SkeletonAnimation;

// A skill object: a hero or master skill, a wing shot or the allied unit's
// attack. It deals its damage at every "attack" event of its own animation,
// measured from the shooter's resolver at that moment but in the direction
// the shooter faced when the skill was made, and removes itself when the
// animation ends. Names outside the table deal nothing.
class SkillPlayerController : public Component {
    BG_COMPONENT(SkillPlayerController)
public:
    int damage = 0;
    bool isRight = true;
    Ref<HitTargetController> hitTarget;
    std::string nameSkill;
    Ref<SkeletonAnimation> skeleton;

    void SetDamage(int _damage, bool _isRight, HitTargetController* _hitTarget);
    // One "attack" event: the hit of this skill's row of the table.
    void DealDamage();

    // Reach of a skill by name; false for a name outside the table.
    struct Reach {
        float x = 0, y = 0;
        bool twoDir = false;  // both sides of the shooter
        bool isBullet = false;
    };
    static bool ReachOf(const std::string& name, Reach& out);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnEvent(const std::string& anim, const std::string& ev);
    void OnComplete(const std::string& anim);
    int eventListener_ = -1;
    int completeListener_ = -1;
};
