/*
 * Checks the stage map and the window it opens for a stage: star milestones and their coins, which
 * stages can be pressed, where the map scrolls to, and the way from a chosen stage to the loading
 * screen. Progress is written into GameManager's static fields before SelectMap is loaded, so the
 * map is built from it. Stage buttons are found by object name, btnStage and the id counted from
 * 0.
 */
#include "flow/MenuFixture.h"
#include "flow/SelectMapController.h"
#include "flow/StageController.h"
#include "flow/WindowStage.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {
class StageMapTest : public MenuFixture {
protected:
    // Looked up at each call, because loading the scene again brings a new controller.
    SelectMapController* map() { return FindObjectOfType<SelectMapController>(); }
    // Gives null for an id without a button. clickable() uses the pointer unchecked, so pass it
    // only ids the map has.
    StageController* stageButton(int id) {
        GameObject* g = Find("btnStage" + std::to_string(id));
        return g ? g->GetComponent<StageController>() : nullptr;
    }
    static bool clickable(StageController* s) { return s->gameObject->GetComponent<Button>()->interactable; }
};

TEST_F(StageMapTest, NoStarsAnnounceTheFirstMilestone) {
    Load("SelectMap");
    // 225 is three stars for each of 75 stages.
    EXPECT_EQ(map()->textStars->text, "0 / 225");
    EXPECT_EQ(map()->textReward->text, "Collect 24 stars to get 5000 coins");
    EXPECT_FALSE(map()->btnReceiveBonus->interactable);
    EXPECT_FALSE(map()->effBonusStar->activeSelf());
}

TEST_F(StageMapTest, MilestonesPayOnceEachAndStopAtTheSeventh) {
    for (int i = 0; i < 12; ++i) GameManager::key_star[i] = 3;  // 36 stars
    const int coins = GameManager::totalCoin;
    Load("SelectMap");
    ASSERT_TRUE(map()->btnReceiveBonus->interactable);
    ASSERT_TRUE(Click("btnReceiveBonus"));
    EXPECT_EQ(GameManager::totalCoin, coins + 5000);
    EXPECT_EQ(GameManager::bonusStars, 1);
    EXPECT_TRUE(map()->btnReceiveBonus->interactable);  // 36 is also the second milestone
    ASSERT_TRUE(Click("btnReceiveBonus"));
    // 5000 from the first claim and 7500 from the second. The 36 stars then fall short of the 55
    // asked next, so the button closes.
    EXPECT_EQ(GameManager::totalCoin, coins + 12500);
    EXPECT_FALSE(map()->btnReceiveBonus->interactable);
    EXPECT_EQ(map()->textReward->text, "Collect 55 stars to get 10000 coins");
    // The toast of each claim reads the amount.
    bool saw5000 = false;
    // Inactive children are searched too, and one match is enough, as the second claim's toast may
    // hang there as well.
    for (auto* t : map()->pointMid->GetComponentsInChildren<Text>(true)) saw5000 |= t->text == "+5000";
    EXPECT_TRUE(saw5000);

    // bonusStars counts the milestones claimed. After seven none is left, so even full stars offer
    // nothing.
    GameManager::bonusStars = 7;
    GameManager::key_star.fill(3);
    Load("SelectMap");
    EXPECT_EQ(map()->textReward->text, "");
    EXPECT_FALSE(map()->btnReceiveBonus->interactable);
}

TEST_F(StageMapTest, KeyStageOpensStagesMarksTheNewestAndScrolls) {
    // key_stage is the newest open stage: 15 can still be pressed, 16 cannot.
    GameManager::key_stage = 15;
    Load("SelectMap");
    for (int id : {0, 7, 15}) EXPECT_TRUE(clickable(stageButton(id))) << id;
    for (int id : {16, 40, 74}) EXPECT_FALSE(clickable(stageButton(id))) << id;
    EXPECT_EQ(stageButton(15)->textStage->text, "2-1");
    EXPECT_NE(stageButton(15)->gameObject->FindChild("effNewStage"), nullptr);
    EXPECT_EQ(stageButton(14)->gameObject->FindChild("effNewStage"), nullptr);
    EXPECT_NEAR(map()->scroll->horizontalNormalizedPosition(), 0.13f, 0.01f);
    EXPECT_TRUE(stageButton(4)->isBoss);
    EXPECT_EQ(stageButton(4)->gameObject->GetComponent<Image>()->sprite, map()->spriteBoss);

    struct Case {
        int key;
        float at;
    } cases[] = {{0, 0}, {9, 0}, {10, 0.13f}, {29, 0.3f}, {35, 0.47f}, {49, 0.63f}, {50, 0.82f}, {69, 0.92f}, {75, 1}, {-4, 0}};
    // The scroll moves in steps: 9 still gives 0 and 10 gives 0.13, 49 gives 0.63 and 50 gives
    // 0.82. Keys beyond the stages stay at the ends, -4 at 0 and 75 at 1.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(SelectMapController::ScrollFor(c.key), c.at) << c.key;
}

TEST_F(StageMapTest, AWonBonusStageIsGreyAndClosed) {
    GameManager::key_stage = 10;
    // Marks stage 3 as won. Stage 8 is a bonus stage too, but unmarked, so it keeps its colour and
    // stays open.
    GameManager::BonusStage[3] = 1;
    Load("SelectMap");
    StageController* won = stageButton(3);
    ASSERT_TRUE(won->isBonus);
    EXPECT_EQ(won->gameObject->GetComponent<Image>()->sprite, map()->spriteBonusGray);
    EXPECT_FALSE(clickable(won));
    EXPECT_TRUE(clickable(stageButton(8)));
    EXPECT_EQ(stageButton(8)->gameObject->GetComponent<Image>()->sprite, map()->spriteBonus);
}

TEST_F(StageMapTest, StageWindowShowsRewardsDropAndHeroThenStartsTheBattle) {
    GameManager::key_stage = 74;
    GameManager::idWings = -1;
    Load("SelectMap");
    ASSERT_TRUE(Click("btnStage0"));
    Seconds(0.5f);
    auto* w = FindObjectOfType<WindowStage>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->textStage->text, "Stage 1");
    EXPECT_EQ(w->TextNumberCoin->text, "x" + std::to_string(GameManager::goldStage[0]));
    // Asserted first because the next two checks hold only for this drop value: a book, with the
    // count x100.
    ASSERT_EQ(GameManager::idDropStage[0], 100);
    EXPECT_EQ(w->TextNumberBonus->text, "x100");
    EXPECT_EQ(w->ImageBonus->sprite, w->spriteBook[0]);
    // Even with idWings at -1 the hero's path ends in Wing0.
    EXPECT_EQ(w->skeletonHero->SkeletonDataPath(), "SkeletonHero/Hero0_0_Wing0");

    // A stage without a drop hides the panel; a weapon drop shows its icon.
    for (int id = 0; id < 75; ++id) {
        const int d = GameManager::idDropStage[id];
        // Any value but these four is a weapon id and part of the icon's path. The first such
        // stage is enough, hence the break.
        if (d != -1 && d != 100 && d != 200 && d != 300) {
            // The old window is closed and given half a second before the next opens; w is then
            // looked up again, as it pointed to the closed one.
            w->OnclickBack();
            Seconds(0.5f);
            map()->OnclickStage(id);
            Seconds(0.5f);
            w = FindObjectOfType<WindowStage>();
            EXPECT_EQ(w->ImageBonus->sprite.path(), "IconWeapon/icon_weapon_" + std::to_string(d));
            EXPECT_EQ(w->TextNumberBonus->text, "");
            break;
        }
    }
    // A window is open here whether or not the loop found a weapon stage.
    ASSERT_TRUE(Click("btnBattle"));
    Frames(2);
    // Index 1 is what the loading screen turns into GamePlay.
    EXPECT_EQ(GameManager::indexLoading, 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
}

TEST_F(StageMapTest, AStageTheMapDoesNotHaveClosesItsWindowWithAnError) {
    Load("SelectMap");
    // Stage ids end at 74, so no button leads to 80 and the window is opened by a direct call.
    GameManager::stage = 80;
    map()->ShowInfoStage();
    Frames(2);
    EXPECT_EQ(FindObjectOfType<WindowStage>(), nullptr);
    // The fixture clears the error log before each test, so an entry here comes from this one.
    EXPECT_FALSE(Log::Errors().empty());
}
}  // namespace
