/*
 * Checks the mission records from their stored text to their live counting. JsonHelper turns lists
 * into JSON and back, while DataController holds the system and daily lists, fills them up,
 * recomputes them from the game state and resets the dailies. AllMissionManager listens on the
 * event bus and adds to the same static lists. The tests that use those lists mostly call
 * CompleteLists() first, because a record has to exist before progress can be stored in it.
 */
#include <gtest/gtest.h>
#include "missions/AllMissionManager.h"
#include "missions/DataController.h"
#include "missions/EventManager.h"
#include "missions/JsonHelper.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "state/GameStateFixture.h"

namespace {
using G = GameManager;
using DC = DataController;
using Missions = GameStateTest;

// Compares the text exactly, so the member order and the four-space indent are part of the format.
// A negative progress is written as it stands.
TEST(MissionJson, WritesTheStoredLayout) {
    const std::vector<QuestMain> list = {QuestMain::Create(0, 1, 12, 0), QuestMain::Create(1, 0, -3, 2)};
    EXPECT_EQ(JsonHelper::ToJson(list, false),
              R"({"Items":[{"idQuest":0,"starQuest":1,"progress":12,"receive":0},)"
              R"({"idQuest":1,"starQuest":0,"progress":-3,"receive":2}]})");
    EXPECT_EQ(JsonHelper::ToJson({QuestMain::Create(5, 0, 7, 0)}, true),
              "{\n"
              "    \"Items\": [\n"
              "        {\n"
              "            \"idQuest\": 5,\n"
              "            \"starQuest\": 0,\n"
              "            \"progress\": 7,\n"
              "            \"receive\": 0\n"
              "        }\n"
              "    ]\n"
              "}");
    auto back = JsonHelper::FromJson(JsonHelper::ToJson(list, true));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, list);
}

TEST(MissionJson, ReadsAnyWhitespaceAndRejectsWhatIsNotAList) {
    auto read = JsonHelper::FromJson(" \r\n{ \"Items\" :\t[ {\"receive\":4, \"idQuest\" : 2 ,\"progress\":9}\n] } ");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ((*read)[0], QuestMain::Create(2, 0, 9, 4)) << "order does not matter; a missing member is 0";
    auto empty = JsonHelper::FromJson(R"({"Items":[]})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());

    // Covers wrong types, a fraction, text after the end and a number too large: 4294967296 is 2
    // to the power of 32 and does not fit an int.
    for (const char* bad : {"", "not json", "[]", "{}", R"({"Items":5})", R"({"Items":[1]})",
                            R"({"Items":[{"idQuest":"3"}]})", R"({"Items":[{"idQuest":1.5}]})",
                            R"({"Items":[{"progress":4294967296}]})", R"({"Items":[{"idQuest":0}]} trailing)"}) {
        // Declared inside the loop, so a reason left by the previous text cannot pass for this
        // one's.
        std::string why;
        EXPECT_FALSE(JsonHelper::FromJson(bad, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}

TEST_F(Missions, CompletionAppendsMissingRecordsOnly) {
    DC::CompleteLists();
    ASSERT_EQ(DC::ListSystemQuest.size(), 31u);
    ASSERT_EQ(DC::ListQuestDaily.size(), 6u);
    for (int i = 0; i < 31; ++i) EXPECT_EQ(DC::ListSystemQuest[i], QuestMain::Create(i, 0, 0, 0));

    // A list from an older game with fewer missions grows; what it had stays.
    DC::ListSystemQuest = {QuestMain::Create(0, 1, 10, 0), QuestMain::Create(1, 0, 4, 0)};
    // Seven records are one more than the six dailies, and all share id 9, which also sets up the
    // lookup by id below.
    DC::ListQuestDaily.assign(7, QuestMain::Create(9, 1, 1, 1));
    DC::CompleteLists();
    ASSERT_EQ(DC::ListSystemQuest.size(), 31u);
    EXPECT_EQ(DC::ListSystemQuest[0], QuestMain::Create(0, 1, 10, 0));
    // The two old records stay and the list is filled from id 2 up to 30.
    EXPECT_EQ(DC::ListSystemQuest[2], QuestMain::Create(2, 0, 0, 0));
    EXPECT_EQ(DC::ListQuestDaily.size(), 7u) << "a longer list is left alone";

    EXPECT_EQ(DC::GetQuestSystemByID(30), &DC::ListSystemQuest[30]);
    // The ids run from 0 to 30, so 31 is the first one past the end.
    EXPECT_EQ(DC::GetQuestSystemByID(31), nullptr);
    EXPECT_EQ(DC::GetQuestDailyByID(9), &DC::ListQuestDaily[0]) << "the first match from the front";
}

TEST_F(Missions, HubRecomputationFollowsTheGameState) {
    DC::CompleteLists();
    G::key_stage = 17;
    G::levelHero = {12, 3, 0};
    G::key_star.fill(3);  // 225 stars
    // Lower than the 6 already stored for mission 18, so the recomputation must keep the 6.
    G::levelWeapon[11] = 4;
    DC::ListSystemQuest[18].progress = 6;   // wings were levelled higher before
    DC::ListSystemQuest[8].progress = 250;  // event-counted missions are not touched
    DC::ListQuestDaily[0].progress = 12;    // past the target of 10
    DC::ListQuestDaily[1].progress = 4;     // short of 5
    DC::ListQuestDaily[2] = QuestMain::Create(2, 1, 100, 0);  // claimed still counts
    DC::ListQuestDaily[4].progress = 1;     // one unit call completes it
    // A value to be overwritten: the last daily counts the finished ones. 0 has 12 of 10, 2 is
    // claimed and 4 has its one call, while 1 has 4 of 5 and 3 has nothing, which makes 3.
    DC::ListQuestDaily[5].progress = 99;

    DC::RecomputeFromGameState();
    for (int id = 3; id <= 7; ++id) EXPECT_EQ(DC::ListSystemQuest[id].progress, 17) << id;
    EXPECT_EQ(DC::ListSystemQuest[0].progress, 12) << "keeps past the target";
    EXPECT_EQ(DC::ListSystemQuest[1].progress, 3);
    EXPECT_EQ(DC::ListSystemQuest[2].progress, 0);
    for (int id = 20; id <= 24; ++id) EXPECT_EQ(DC::ListSystemQuest[id].progress, 225) << id;
    EXPECT_EQ(DC::ListSystemQuest[18].progress, 6) << "never lowered";
    EXPECT_EQ(DC::ListSystemQuest[8].progress, 250);
    EXPECT_EQ(DC::ListQuestDaily[5].progress, 3) << "dailies 0, 2 and 4 are complete";
    EXPECT_TRUE(DC::IsDailyClaimable(0));
    EXPECT_FALSE(DC::IsDailyClaimable(2)) << "already claimed";
    EXPECT_TRUE(DC::IsSystemClaimable(0));
    EXPECT_TRUE(DC::AnySystemClaimable());

    // Now 9 beats both the stored 6 and the 4 in the other slot. The result is the highest level
    // and not the sum, which would be 13.
    G::levelWeapon[12] = 9;
    DC::RecomputeFromGameState();
    EXPECT_EQ(DC::ListSystemQuest[18].progress, 9);

    // Before completion there is nothing to recompute, and nothing breaks.
    DC::ListSystemQuest.clear();
    DC::ListQuestDaily.clear();
    DC::RecomputeFromGameState();
    EXPECT_FALSE(DC::AnySystemClaimable() || DC::AnyDailyClaimable());
}

TEST_F(Missions, DailyResetClearsEveryDailyRecord) {
    DC::CompleteLists();
    // Progress, star and receive are all set, so a reset that forgot one of them would show. The
    // id has to survive it.
    DC::ListQuestDaily[3] = QuestMain::Create(3, 1, 60, 1);
    DC::ListSystemQuest[11].progress = 40;
    DC::ResetDaily();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(DC::ListQuestDaily[i], QuestMain::Create(i, 0, 0, 0));
    EXPECT_EQ(DC::ListSystemQuest[11].progress, 40) << "system missions are never reset";
}

TEST_F(Missions, TrackerCountsEventsAndStaysSingleAcrossScenes) {
    DC::CompleteLists();
    auto* tracker = GameObject::Create("AllMissionManager")->AddComponent<AllMissionManager>();
    ASSERT_EQ(AllMissionManager::Instance(), tracker);
    ASSERT_NE(EventManager::Instance(), nullptr) << "the tracker brings a bus when none exists";

    EventManager::TriggerEvent("MissionSystem", 11, 1);
    EventManager::TriggerEvent("MissionSystem", 11, 1);
    EventManager::TriggerEvent("MissionDaily", 3, 25);
    EventManager::TriggerEvent("MissionDaily", 4, 1);
    EventManager::TriggerEvent("MissionSystem", 99, 1);  // no such mission: dropped
    EXPECT_EQ(DC::ListSystemQuest[11].progress, 2);
    EXPECT_EQ(DC::ListQuestDaily[3].progress, 25);
    EXPECT_TRUE(DC::IsDailyComplete(4));

    // The scene builds nothing, so a tracker found after the load is the one that outlived the
    // change.
    SceneManager::RegisterScene("Main", [] {});
    SceneManager::LoadScene("Main");
    engine->Frames(2);
    ASSERT_EQ(AllMissionManager::Instance(), tracker);

    // The start-up scene made again: its tracker copy must not count twice.
    Ref<GameObject> copy(GameObject::Create("AllMissionManager copy"));
    copy->AddComponent<AllMissionManager>();
    // Sent before a frame has run, while the copy may still exist. The count must go from 2 to 3,
    // not to 4.
    EventManager::TriggerEvent("MissionSystem", 11, 1);
    engine->Frames(1);
    EXPECT_FALSE(copy);
    EventManager::TriggerEvent("MissionSystem", 11, 1);
    // Two events before the scene change, one with the copy present and one after it is gone make
    // 4.
    EXPECT_EQ(DC::ListSystemQuest[11].progress, 4);
    EXPECT_EQ(AllMissionManager::Instance(), tracker);

    tracker->SetEnabled(false);
    EventManager::TriggerEvent("MissionSystem", 11, 1);
    EXPECT_EQ(DC::ListSystemQuest[11].progress, 4) << "a disabled tracker has removed its listeners";
    tracker->SetEnabled(true);
    // Enabling registers the listeners again, once: a double registration would give 6 here.
    EventManager::TriggerEvent("MissionSystem", 11, 1);
    EXPECT_EQ(DC::ListSystemQuest[11].progress, 5);
}
}  // namespace
