#pragma once

// One mission's record, saved with the game inside a mission list.
struct QuestMain {
    int idQuest = 0;    // mission id
    int starQuest = 0;  // times claimed: 0 not yet, 1 claimed
    int progress = 0;   // counted progress; keeps counting past the target
    int receive = 0;    // cleared by the daily reset, otherwise unused

    static QuestMain Create(int idQuest, int starQuest, int progress, int receive);

    bool operator==(const QuestMain&) const = default;
};
