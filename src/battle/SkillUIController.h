#pragma once
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Button;
class Image;
class UIGamePlay;

// The battle's skill buttons: cooldowns, the shrinking masks over the
// buttons, the skill icons of the hero and the locks of the master skills
// whose hero is not unlocked yet. It sits on the display next to the
// director. A cooldown of T seconds makes its button unpressable for exactly
// T seconds of game time; the mask shrinks in 0.1 s ticks meanwhile.
class SkillUIController : public Component {
    BG_COMPONENT(SkillUIController)
public:
    std::vector<Ref<Image>> IconSkill;
    Ref<Button> btnSkill1, btnSkill2;
    Ref<Button> btnSkill1Master, btnSkill2Master, btnSkill3Master;
    Ref<Button> btnSummonMaster;
    Ref<Image> LayerSkill1, LayerSkill2, LayerSkill1Master, LayerSkill2Master, LayerSkill3Master,
        LayerSummonMaster;
    Ref<GameObject> LockSkill2Master, LockSkill3Master;
    float countTimeSkill1 = 0, countTimeSkill2 = 0, countTimeSkill1Master = 0, countTimeSkill2Master = 0,
          countTimeSkill3Master = 0, countTimeSummonMaster = 0;
    float maxTimeSkill1 = 20, maxTimeSkill2 = 30;
    float timeMaster = 40;

    void CooldownSkill1();
    void CooldownSKill2();
    void CooldownSkill1Master();
    void CooldownSKill2Master();
    void CooldownSKill3Master();
    void CooldownSummonMaster();

    // Mask ticks.
    void LayerMask1Run();
    void LayerMask2Run();
    void LayerMask1RunMaster();
    void LayerMask2RunMaster();
    void LayerMask3RunMaster();
    void LayerMaskSummonMasterRun();

    // True while the cooldown of that button runs.
    bool IsCoolingDown(const Button* btn) const;

    // Puts the skill buttons on the battle display: the second skill beside
    // the first, the master form's button set, the cooldown masks and lock
    // marks, the ammunition display "systemBullet" and the held-button
    // repeat on the attack and fire buttons. Returns the component, added to
    // the director's object.
    static SkillUIController* AttachToHud(GameObject* canvas, UIGamePlay* director);

    static void RegisterConsoleFields();

    void Start() override;

    // The cooldown lengths of the hero's skills at the given skill levels.
    static float SkillCooldown1(int level) { return 20.f - static_cast<float>(level - 1); }
    static float SkillCooldown2(int level) { return 30.f - static_cast<float>(level - 1); }

private:
    static constexpr int kSlots = 6;
    // One button's cooldown: its length, mask ticks run since the press,
    // and whether its button is locked for the whole battle.
    struct SlotState {
        float length = 0;
        int ticks = 0;
        bool running = false;
        bool locked = false;
    };
    SlotState slots_[kSlots];

    Ref<Button>& ButtonOf(int index);
    const Ref<Button>& ButtonOf(int index) const;
    Ref<Image>& MaskOf(int index);
    float& CounterOf(int index);
    float LengthOf(int index) const;
    void StartCooldown(int index);
    void MaskTick(int index);
    void EndCooldown(int index);
    void ApplyLocks();
    void LoadIcons();
};
