#pragma once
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
