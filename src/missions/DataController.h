#pragma once
#include <string>
#include <vector>
#include "missions/QuestMain.h"

// The two mission lists of the game. They are empty until the save is
// loaded and completed at start-up; from then on the record at position i
// has idQuest i.
class DataController {
public:
    static constexpr int SystemQuestCount = 31;  // ids 0..30
    static constexpr int DailyQuestCount = 6;    // ids 0..5

    inline static std::vector<QuestMain> ListSystemQuest;
    inline static std::vector<QuestMain> ListQuestDaily;

    // First record with that id, searched from the front; nullptr if none.
    static QuestMain* GetQuestSystemByID(int id);
    static QuestMain* GetQuestDailyByID(int id);

    // Checks a stored list against a mission table of `count` ids, so a
    // record always sits at the position of its id: keeps the first record
    // of each id 0..count-1 in id order, fills a gap below the highest kept
    // id with a fresh record, drops repeats and ids outside the table, and
    // brings the claimed flag to 0..1 and negative progress to 0. Returns
    // what was repaired, empty when the list was sound.
    static std::string ValidateList(std::vector<QuestMain>& list, int count);

    // Appends the records a list is missing (ids n..30 and n..5, all other
    // fields 0), so lists saved by an older game grow to the current set.
    // Existing records stay as they are. Run once the save has been loaded.
    static void CompleteLists();

    // What follows from the game state rather than from events, run each
    // time the hub opens: stages cleared, the best wings level (never
    // lowered), hero levels, stars earned, and daily 5 = the number of daily
    // missions 0..4 that are complete.
    static void RecomputeFromGameState();

    // A new day: every daily record starts over; unclaimed rewards are lost.
    static void ResetDaily();

    // Complete = progress reached the target of the record's list position;
    // claimable = complete and not claimed yet. Positions past the tables
    // are never complete.
    static bool IsSystemComplete(int position);
    static bool IsDailyComplete(int position);
    static bool IsSystemClaimable(int position);
    static bool IsDailyClaimable(int position);
    static bool AnySystemClaimable();
    static bool AnyDailyClaimable();
};
