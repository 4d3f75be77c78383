#pragma once
#include "missions/EventParam.h"
#include "platform/core/Component.h"

// The mission tracker: counts "MissionSystem" and "MissionDaily" events into
// the mission lists. One lives for the whole run, kept across scene loads;
// a second copy destroys itself on creation.
class AllMissionManager : public Component {
    BG_COMPONENT(AllMissionManager)
public:
    static AllMissionManager* Instance();

    // data = mission id, data2 = amount to add.
    void SystemMission(const EventParam& param);
    void DailyMission(const EventParam& param);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static inline Ref<AllMissionManager> instance_;
    bool duplicate_ = false;
};
