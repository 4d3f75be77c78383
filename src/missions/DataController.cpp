#include "missions/DataController.h"
#include <numeric>
#include "platform/core/ProcessReset.h"
#include "state/GameManager.h"

// Empty until the next run loads its save.
BG_ON_PROCESS_RESET(ProcessReset::kGame) {
    DataController::ListSystemQuest.clear();
    DataController::ListQuestDaily.clear();
}

namespace {
QuestMain* FindById(std::vector<QuestMain>& list, int id) {
    for (QuestMain& q : list)
        if (q.idQuest == id) return &q;
    return nullptr;
}

void AppendMissing(std::vector<QuestMain>& list, int count) {
    for (int id = static_cast<int>(list.size()); id < count; ++id) list.push_back(QuestMain::Create(id, 0, 0, 0));
}

template <class Targets>
bool CompleteAt(const std::vector<QuestMain>& list, const Targets& targets, int position) {
    if (position < 0 || static_cast<size_t>(position) >= list.size() ||
        static_cast<size_t>(position) >= targets.size())
        return false;
    return list[position].progress >= targets[position];
}

// By list position, which equals the id once the lists are complete; a
// list that is still short is simply left alone where it has no record.
void SetProgress(std::vector<QuestMain>& list, int position, int progress) {
    if (position >= 0 && static_cast<size_t>(position) < list.size()) list[position].progress = progress;
}
}  // namespace

QuestMain* DataController::GetQuestSystemByID(int id) { return FindById(ListSystemQuest, id); }
QuestMain* DataController::GetQuestDailyByID(int id) { return FindById(ListQuestDaily, id); }

void DataController::CompleteLists() {
    AppendMissing(ListSystemQuest, SystemQuestCount);
    AppendMissing(ListQuestDaily, DailyQuestCount);
}

void DataController::RecomputeFromGameState() {
    for (int id = 3; id <= 7; ++id) SetProgress(ListSystemQuest, id, GameManager::key_stage);

    // The wings' best level; the counter only ever goes up.
    if (ListSystemQuest.size() > 18) {
        for (int w = 10; w <= 12; ++w)
            if (ListSystemQuest[18].progress < GameManager::levelWeapon[w])
                ListSystemQuest[18].progress = GameManager::levelWeapon[w];
    }

    for (int id = 0; id <= 2; ++id) SetProgress(ListSystemQuest, id, GameManager::levelHero[id]);

    const int stars = std::accumulate(GameManager::key_star.begin(), GameManager::key_star.end(), 0);
    for (int id = 20; id <= 24; ++id) SetProgress(ListSystemQuest, id, stars);

    int completeDaily = 0;
    for (int i = 0; i <= 4; ++i)
        if (IsDailyComplete(i)) ++completeDaily;
    SetProgress(ListQuestDaily, 5, completeDaily);
}

void DataController::ResetDaily() {
    for (QuestMain& q : ListQuestDaily) {
        q.progress = 0;
        q.starQuest = 0;
        q.receive = 0;
    }
}

bool DataController::IsSystemComplete(int position) {
    return CompleteAt(ListSystemQuest, GameManager::maxProgressSystemMission, position);
}
bool DataController::IsDailyComplete(int position) {
    return CompleteAt(ListQuestDaily, GameManager::maxProgressDailyission, position);
}
bool DataController::IsSystemClaimable(int position) {
    return IsSystemComplete(position) && ListSystemQuest[position].starQuest < 1;
}
bool DataController::IsDailyClaimable(int position) {
    return IsDailyComplete(position) && ListQuestDaily[position].starQuest < 1;
}
bool DataController::AnySystemClaimable() {
    for (int i = 0; i < static_cast<int>(ListSystemQuest.size()); ++i)
        if (IsSystemClaimable(i)) return true;
    return false;
}
bool DataController::AnyDailyClaimable() {
    for (int i = 0; i < static_cast<int>(ListQuestDaily.size()); ++i)
        if (IsDailyClaimable(i)) return true;
    return false;
}
