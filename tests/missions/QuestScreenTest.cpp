/*
 * Runs the quest popup through the real hub screen. The tests first put mission progress into the
 * shared DataController lists, then open the popup from the hub and check row order, claim
 * buttons, marks and red dots. Progress goes in before open() so that it is there when the rows
 * are sorted and set up. Tab 0 holds the system missions and tab 1 the daily ones.
 */
#include "flow/MenuFixture.h"
#include "missions/QuestController.h"
#include "missions/SystemQuest.h"
#include "platform/ui/Text.h"
#include "screens/MainController.h"

namespace {
class QuestScreenTest : public MenuFixture {
protected:
    // Two frames pass between the tap and the lookup so the popup can come up and build its rows.
    // The result is null if no popup appeared.
    SystemQuest* open() {
        Load("Main");
        FindObjectOfType<MainController>()->OnclickQuest();
        Frames(2);
        return FindObjectOfType<SystemQuest>();
    }
    // Child order is display order, so the ids come back as the player sees them from the top.
    // Every child must carry a QuestController, as it is used without a null test.
    static std::vector<int> order(SystemQuest* s, int tab) {
        std::vector<int> ids;
        for (auto& ch : s->content[tab]->children()) ids.push_back(ch->GetComponent<QuestController>()->idQuest);
        return ids;
    }
    // Looks a row up by mission id, because sorting means its position says nothing about which
    // mission it is. Returns null if no row has the id.
    static QuestController* row(SystemQuest* s, int tab, int id) {
        for (auto& ch : s->content[tab]->children())
            if (auto* q = ch->GetComponent<QuestController>(); q->idQuest == id) return q;
        return nullptr;
    }
};

TEST_F(QuestScreenTest, ClaimableRowsComeFirstThenTheLastMissionThenTheRest) {
    GameManager::key_stage = 15;  // completes mission 3 at the hub's recomputation
    DataController::ListSystemQuest[8].progress = 100;
    SystemQuest* s = open();
    ASSERT_NE(s, nullptr);
    std::vector<int> got = order(s, 0);
    ASSERT_EQ(got.size(), 31u);
    std::vector<int> head(got.begin(), got.begin() + 6);
    // Missions 8 and 3 are claimable and lead, 30 is the last mission, and the rest follow by id.
    // As 3 has already been placed, 4 comes right after 2.
    EXPECT_EQ(head, (std::vector<int>{8, 3, 30, 0, 1, 2}));
    EXPECT_EQ(got[6], 4);
    EXPECT_TRUE(s->pointRedQuestSystem->activeSelf());
    EXPECT_FALSE(s->pointRedQuestDaily->activeSelf());
}

TEST_F(QuestScreenTest, ClaimPaysOnceShowsTheMarkAndClearsTheDots) {
    DataController::ListSystemQuest[11].progress = 600;  // 500 enemies: coins
    DataController::ListQuestDaily[4].progress = 1;      // one unit call: coins
    // Taken before any claim, so the later check measures the gain and not a fixed balance.
    const int coins = GameManager::totalCoin;
    SystemQuest* s = open();
    QuestController* q = row(s, 0, 11);
    ASSERT_TRUE(q->btnReceive->gameObject->activeSelf());
    EXPECT_EQ(q->textProgress->text, "600/500");
    q->btnReceive->Press();
    q->btnReceive->Press();  // a second tap in the same frame pays nothing
    EXPECT_EQ(GameManager::totalCoin, coins + GameManager::bonusSystemQuest[11]);
    EXPECT_EQ(DataController::ListSystemQuest[11].starQuest, 1);
    EXPECT_TRUE(q->Collected->activeSelf());
    EXPECT_FALSE(q->btnReceive->gameObject->activeSelf());
    // Mission 11 was the only system mission given progress here, so claiming it leaves nothing to
    // light this dot.
    EXPECT_FALSE(s->pointRedQuestSystem->activeSelf());

    s->OnclickBtnAll(1);  // rows of a hidden tab set themselves up when it shows
    Frames(1);
    QuestController* d = row(s, 1, 4);
    ASSERT_NE(d, nullptr);
    d->btnReceive->Press();
    EXPECT_TRUE(d->Collected->activeSelf());  // shown right after the claim
    EXPECT_FALSE(s->pointRedQuestDaily->activeSelf());

    s->OnclickClose();
    Seconds(0.5f);
    EXPECT_EQ(FindObjectOfType<SystemQuest>(), nullptr);
    EXPECT_FALSE(FindObjectOfType<MainController>()->pointRed->activeSelf());

    // Reopened, an earlier daily claim shows no mark.
    FindObjectOfType<MainController>()->OnclickQuest();
    Frames(2);
    // The first popup is gone, so the old pointer must not be used again.
    s = FindObjectOfType<SystemQuest>();
    s->OnclickBtnAll(1);
    Frames(1);
    ASSERT_NE(row(s, 1, 4), nullptr);
    EXPECT_FALSE(row(s, 1, 4)->Collected->activeSelf());
    EXPECT_EQ(row(s, 0, 18)->textNameMission->term, "Quest/Quest_SystemA_18A");
    EXPECT_EQ(row(s, 1, 2)->textNameMission->term, "Quest/Quest_DailyA_2");
}

TEST_F(QuestScreenTest, EveryMissionTitleHasATextInBothLanguages) {
    for (const char* lang : {Localization::English, Localization::Vietnamese}) {
        Localization::SetLanguage(lang);
        // Ids 0 to 30 match the 31 rows of the system tab.
        for (int id = 0; id <= 30; ++id) EXPECT_TRUE(Localization::Has(QuestController::TitleTerm(0, id))) << id;
        for (int id = 0; id <= 5; ++id) EXPECT_TRUE(Localization::Has(QuestController::TitleTerm(1, id))) << id;
    }
}
}  // namespace
