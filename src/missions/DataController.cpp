/*
 * Keeps the two mission lists in step with the save, the calendar day and the game state. During
 * static initialisation each list is registered with the save under its own key, together with a
 * hook for day changes. Loaded text is parsed and validated before it replaces a list, and
 * CompleteLists then adds the missing tail. After that, position equals id, which the progress
 * writes and the completion checks depend on, since they index by position.
 */
#include "missions/DataController.h"
#include <algorithm>
#include <numeric>
#include <string>
#include "platform/core/ProcessReset.h"
#include "missions/JsonHelper.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/GameManager.h"
#include "state/SaveGameController.h"

namespace {
std::string Excerpt(const std::string& text) {
    constexpr size_t kMax = 120;
    return text.size() <= kMax ? text : text.substr(0, kMax) + "...";
}

// Parsing and repair work on a separate list, and member is replaced only at the end, so
// unreadable text cannot leave it half filled.
void LoadMissionList(const std::string& key, std::vector<QuestMain>& member, const std::string& text) {
    std::string why;
    auto list = JsonHelper::FromJson(text, &why);
    if (!list) {
        // Left as it is (empty at start-up); completion then supplies fresh
        // records for every mission.
        Log::Error("LoadGame: stored \"" + key + "\" is not a mission list (" + why + "): \"" + Excerpt(text) + "\"");
        return;
    }
    const int count = key == "ListQuestDaily" ? DataController::DailyQuestCount : DataController::SystemQuestCount;
    // Taken before ValidateList rewrites the list, so the log gives the number of records that
    // were stored.
    const size_t stored = list->size();
    const std::string repaired = DataController::ValidateList(*list, count);
    if (!repaired.empty())
        Log::Error("LoadGame: stored \"" + key + "\" (" + std::to_string(stored) + " records) was repaired: " +
                   repaired + "; the valid progress is kept");
    member = std::move(*list);
}

// The save keeps the two lists after the game state, under their own names,
// and a new day starts the daily missions over.
void AddToSave(const char* key, std::vector<QuestMain>* list) {
    // The lambdas keep the bare key and list pointers. Both must stay valid for the whole run,
    // which holds for the string literals and static lists passed below.
    SaveGameController::AddSavedText({key, [list] { return JsonHelper::ToJson(*list, /*prettyPrint=*/true); },
                                      [key, list](const std::string& text) { LoadMissionList(key, *list, text); }});
}
// The bool exists so that its initialiser runs before main. Only the addresses of the lists are
// taken here; their contents are not touched until a save, load or day change.
[[maybe_unused]] const bool addedToSave = [] {
    AddToSave("ListSystemQuest", &DataController::ListSystemQuest);
    AddToSave("ListQuestDaily", &DataController::ListQuestDaily);
    SaveGameController::AddDayChangeHook([] { DataController::ResetDaily(); });
    return true;
}();
}  // namespace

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

// Starts at the list's size, so it relies on the existing records being ids 0 to size-1 without
// gaps, as ValidateList leaves them. With 28 records and a count of 31 it adds ids 28, 29 and 30;
// a full list gets nothing.
void AppendMissing(std::vector<QuestMain>& list, int count) {
    for (int id = static_cast<int>(list.size()); id < count; ++id) list.push_back(QuestMain::Create(id, 0, 0, 0));
}

// The position is checked against both the list and the target table, as either may be shorter.
// Progress equal to the target already counts as complete.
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

// Sorts records into slots by id, then rebuilds the list from the slots. For ids 2, 0, 2, 40 and a
// count of 31, 40 is a stray and the second 2 a repeat; the result is 0, 1, 2 with a fresh record
// for 1, reported as one unknown, one repeated and one missing record.
std::string DataController::ValidateList(std::vector<QuestMain>& list, int count) {
    std::vector<QuestMain> byId(static_cast<size_t>(std::max(count, 0)));
    std::vector<bool> seen(byId.size(), false);
    size_t strays = 0, repeats = 0, fixed = 0;
    int highest = -1;
    for (const QuestMain& q : list) {
        if (q.idQuest < 0 || q.idQuest >= count) {
            ++strays;
            continue;
        }
        const auto id = static_cast<size_t>(q.idQuest);
        if (seen[id]) {
            ++repeats;
            continue;
        }
        seen[id] = true;
        // kept refers to the slot's copy, so the repairs below leave the source list unchanged.
        // Bad values are counted before clamping, because afterwards they could no longer be told
        // apart.
        QuestMain& kept = byId[id] = q;
        if (kept.starQuest < 0 || kept.starQuest > 1 || kept.progress < 0) ++fixed;
        kept.starQuest = std::clamp(kept.starQuest, 0, 1);
        kept.progress = std::max(kept.progress, 0);
        highest = std::max(highest, q.idQuest);
    }
    size_t gaps = 0;
    bool moved = false;
    std::vector<QuestMain> sound;
    // Stops at the highest kept id; later ids are left to CompleteLists and are not reported as
    // gaps. With nothing kept, highest is -1 and the result is empty.
    for (int id = 0; id <= highest; ++id) {
        if (!seen[static_cast<size_t>(id)]) {
            ++gaps;
            sound.push_back(QuestMain::Create(id, 0, 0, 0));
        } else {
            sound.push_back(byId[static_cast<size_t>(id)]);
        }
        // Compares against the original order, so this has to happen before list is overwritten
        // below.
        if (static_cast<size_t>(id) >= list.size() || list[static_cast<size_t>(id)].idQuest != id) moved = true;
    }
    list = std::move(sound);
    std::string what;
    auto note = [&](size_t n, const char* text) {
        if (n == 0) return;
        if (!what.empty()) what += ", ";
        what += std::to_string(n) + " " + text;
    };
    note(strays, strays == 1 ? "record with an unknown id dropped" : "records with unknown ids dropped");
    note(repeats, repeats == 1 ? "repeated record dropped" : "repeated records dropped");
    note(gaps, gaps == 1 ? "missing record filled in" : "missing records filled in");
    note(fixed, fixed == 1 ? "record with impossible values repaired" : "records with impossible values repaired");
    // A changed order is mentioned only when no other repair explains it: ids 1, 0 give this text,
    // while a dropped record that shifts others is reported just as dropped.
    if (what.empty() && moved) what = "records put back in id order";
    return what;
}

void DataController::CompleteLists() {
    AppendMissing(ListSystemQuest, SystemQuestCount);
    AppendMissing(ListQuestDaily, DailyQuestCount);
}

void DataController::RecomputeFromGameState() {
    for (int id = 3; id <= 7; ++id) SetProgress(ListSystemQuest, id, GameManager::key_stage);

    // The wings' best level; the counter only ever goes up.
    if (ListSystemQuest.size() > 18) {
        // Raises the counter to the largest of the three levels: progress 4 with levels 2, 6 and 5
        // ends at 6. SetProgress would not do here, as it overwrites a higher value.
        for (int w = 10; w <= 12; ++w)
            if (ListSystemQuest[18].progress < GameManager::levelWeapon[w])
                ListSystemQuest[18].progress = GameManager::levelWeapon[w];
    }

    for (int id = 0; id <= 2; ++id) SetProgress(ListSystemQuest, id, GameManager::levelHero[id]);

    const int stars = std::accumulate(GameManager::key_star.begin(), GameManager::key_star.end(), 0);
    for (int id = 20; id <= 24; ++id) SetProgress(ListSystemQuest, id, stars);

    // Counted afresh on each run, so the value also falls back after ResetDaily. Record 5 is left
    // out of the loop because it holds the count itself.
    int completeDaily = 0;
    for (int i = 0; i <= 4; ++i)
        if (IsDailyComplete(i)) ++completeDaily;
    SetProgress(ListQuestDaily, 5, completeDaily);
}

// idQuest is left alone, so each record still matches its position.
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
// The completeness test must come first: it has checked the position by the time the list is
// indexed.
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
