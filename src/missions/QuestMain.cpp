/*
 * Builds a mission record by copying the four arguments into its fields.
 */
#include "missions/QuestMain.h"

QuestMain QuestMain::Create(int idQuest, int starQuest, int progress, int receive) {
    QuestMain q;
    q.idQuest = idQuest;
    q.starQuest = starQuest;
    q.progress = progress;
    q.receive = receive;
    return q;
}
