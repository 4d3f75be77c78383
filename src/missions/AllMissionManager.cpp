#include "missions/AllMissionManager.h"
#include "state/GameManager.h"
#include "missions/DataController.h"
#include "missions/EventManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"

AllMissionManager* AllMissionManager::Instance() { return instance_.get(); }

void AllMissionManager::Awake() {
    if (!ClaimSingleInstance(instance_, this)) {
        duplicate_ = true;
        return;
    }
    // The tracker registers right away and keeps its registrations across
    // scene loads, so the bus has to exist now and live as long as we do:
    // when no bus is around yet, it lives on this kept-alive object.
    if (!EventManager::Instance()) gameObject->AddComponent<EventManager>()->Init();
}

void AllMissionManager::OnEnable() {
    if (duplicate_) return;
    EventManager::RegisterListener("MissionSystem", this, "SystemMission",
                                   [this](const EventParam& p) { SystemMission(p); });
    EventManager::RegisterListener("MissionDaily", this, "DailyMission",
                                   [this](const EventParam& p) { DailyMission(p); });
}

void AllMissionManager::OnDisable() {
    EventManager::RemoveListener("MissionSystem", this, "SystemMission");
    EventManager::RemoveListener("MissionDaily", this, "DailyMission");
}

void AllMissionManager::OnDestroy() {
    if (!duplicate_ && instance_.get() == this) instance_ = nullptr;
}

void AllMissionManager::SystemMission(const EventParam& param) {
    const int id = EventManager::ParseInt(param.data);
    const int amount = EventManager::ParseInt(param.data2);
    // Every id has a record once the lists are completed at start-up; an
    // event before that, or with an unknown id, has nothing to count into.
    if (QuestMain* q = DataController::GetQuestSystemByID(id)) GameManager::AddSaturated(q->progress, amount);
}

void AllMissionManager::DailyMission(const EventParam& param) {
    const int id = EventManager::ParseInt(param.data);
    const int amount = EventManager::ParseInt(param.data2);
    if (QuestMain* q = DataController::GetQuestDailyByID(id)) GameManager::AddSaturated(q->progress, amount);
}
