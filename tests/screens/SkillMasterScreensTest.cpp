/*
 * Checks the skill and master screens: what they show at given levels, which currency an upgrade
 * takes, and how they deal with shortages, locked heroes, damaged levels and the tutorial. Levels
 * and currencies are set in GameManager before a screen opens, because the screen reads them in
 * its first frames. Upgrades then go through OnclickUgrade, and the labels, the totals and the gem
 * reports collected in daily are compared. Skills and the master share the same pattern of coins
 * first and gems later, but only skill upgrades report the gems they spend.
 */
#include "ShopScreensFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/SystemMaster.h"
#include "screens/SystemSkill.h"

namespace {
using SkillMasterScreensTest = ShopScreensFixture;

std::string label(const Ref<Text>& t) { return t ? t->DisplayText() : "<none>"; }
// An empty reference counts as not shown.
bool shown(const Ref<Button>& b) { return b && b->gameObject->activeSelf(); }

TEST_F(SkillMasterScreensTest, SkillLevelsRunFromCoinsToGemsToTheTop) {
    GameManager::totalCoin = 1000000;
    GameManager::totalGem = 1000;
    SystemSkill* s = Open<SystemSkill>("UIMain/systemSkill");
    engine->Frames(2);
    // A new game: every skill at level 1, cooldown 20 and 30, the coin price.
    EXPECT_EQ(label(s->textLevel), "Lv.1 >> Lv.2");
    EXPECT_EQ(label(s->textInfoCurrent), "20");
    EXPECT_EQ(label(s->textPrice), "3700");
    EXPECT_EQ(s->ImgPrice->sprite.path(), "UI/coin");
    // Moves to the second skill, stored in levelSkill[1]. Its preview may still be playing during
    // the upgrades below; it does not hold them back.
    s->OnclickSKill2();
    EXPECT_EQ(label(s->textInfoCurrent), "30");

    // Levels 1..4 cost coins and report no gems; 5..9 cost gems and do.
    int coins = GameManager::totalCoin, gems = GameManager::totalGem;
    // The sums are 22500 coins and 117 gems, nine payments for the nine steps from level 1 to
    // level 10.
    const int paidCoins = 3700 + 4500 + 6050 + 8250, paidGems = 8 + 15 + 22 + 30 + 42;
    for (int i = 0; i < 9; ++i) s->OnclickUgrade();
    EXPECT_EQ(GameManager::levelSkill[1], 10);
    EXPECT_EQ(GameManager::totalCoin, coins - paidCoins);
    EXPECT_EQ(GameManager::totalGem, gems - paidGems);
    EXPECT_EQ(daily, (std::vector<int>{8, 15, 22, 30, 42}));
    EXPECT_EQ(label(s->textLevel), "Lv.10");
    // The nine upgrades bring the cooldown from 30 down to 21.
    EXPECT_EQ(label(s->textInfoCurrent), "21");
    EXPECT_FLOAT_EQ(s->clipStat->fillAmount, 1);
    EXPECT_FALSE(shown(s->btnUpgrade));
    // The button is hidden at the top level, so the handler is called directly and has to refuse
    // by itself.
    s->OnclickUgrade();  // nothing past the top
    EXPECT_EQ(GameManager::levelSkill[1], 10);
    EXPECT_EQ(GameManager::levelSkill[0], 1) << "the other skill is untouched";
}

TEST_F(SkillMasterScreensTest, SkillShortagesShowTheirNoticeAndChangeNothing) {
    struct Case { int level, coins, gems, notice; };
    // Each row is one unit short of its price: 3700 and 8250 coins, 8 and 42 gems. Level 4 is the
    // last paid in coins and level 5 the first paid in gems. The coin rows hold 1000 gems, which
    // must not be used instead. Notice 1 is for coins, 0 for gems.
    for (const Case c : {Case{1, 3699, 1000, 1}, Case{4, 8249, 1000, 1}, Case{5, 0, 7, 0}, Case{9, 0, 41, 0}}) {
        SCOPED_TRACE(c.level);
        GameManager::levelSkill[0] = c.level;
        GameManager::totalCoin = c.coins;
        GameManager::totalGem = c.gems;
        SystemSkill* s = Open<SystemSkill>("UIMain/systemSkill");
        engine->Frames(2);
        EXPECT_EQ(s->ImgPrice->sprite.path(), c.level > 4 ? "UI/gem" : "UI/coin");
        s->OnclickUgrade();
        engine->Frames(1);
        EXPECT_EQ(Notices(c.notice), 1);
        EXPECT_EQ(GameManager::levelSkill[0], c.level);
        EXPECT_EQ(GameManager::totalCoin, c.coins);
        EXPECT_EQ(GameManager::totalGem, c.gems);
        Destroy(s->gameObject);
        // Gives the notice time to disappear, since the next row again expects to find exactly
        // one.
        engine->Advance(2.5f);
    }
    EXPECT_TRUE(daily.empty());
}

TEST_F(SkillMasterScreensTest, SkillHeroButtonsFollowUnlocksAndSwitchingSelectsTheFirstSkill) {
    // Level 0 means locked, so only the middle hero's button is off.
    GameManager::levelHero = {3, 0, 2};
    // Levels are stored two to a hero: hero 2 has entries 4 and 5. Its first skill is therefore at
    // level 4, with the price of 27500 checked below.
    GameManager::levelSkill = {1, 1, 1, 1, 4, 7};
    SystemSkill* s = Open<SystemSkill>("UIMain/systemSkill");
    engine->Frames(2);
    EXPECT_TRUE(s->allHero[0]->activeSelf());
    EXPECT_FALSE(s->allHero[1]->activeSelf());
    EXPECT_TRUE(s->allHero[2]->activeSelf());
    s->OnclickSKill2();
    engine->Advance(3);  // let the preview end
    EXPECT_EQ(s->idSkill, 1);
    s->OnclickAllHeroes(2);
    EXPECT_EQ(s->idHr, 2);
    // The second skill was chosen for hero 0; switching heroes must not carry that choice over.
    EXPECT_EQ(s->idSkill, 0);
    EXPECT_EQ(label(s->textPrice), "27500");
    EXPECT_EQ(label(s->textNameHero), Localization::Get("HeroandUnit/Name_VezoRaduv_2"));
    s->OnclickAllHeroes(1);  // locked: refused
    EXPECT_EQ(s->idHr, 2);
}

TEST_F(SkillMasterScreensTest, APreviewBlocksSkillChoiceUntilItEnds) {
    SystemSkill* s = Open<SystemSkill>("UIMain/systemSkill");
    engine->Frames(2);
    // Choosing the skill that is already selected still starts its preview, which sets isSKill.
    s->OnclickSkill1();
    EXPECT_TRUE(s->isSKill);
    s->OnclickSKill2();
    EXPECT_EQ(s->idSkill, 0) << "no choice while a preview plays";
    engine->Advance(4);
    EXPECT_FALSE(s->isSKill);
    s->OnclickSKill2();
    EXPECT_EQ(s->idSkill, 1);
}

TEST_F(SkillMasterScreensTest, MasterValuesAndPricesAcrossItsLevels) {
    struct Case { int level; const char* values[3]; const char* price; const char* icon; };
    // The values grow by a fixed step per level: 730, 548 and 53. At level 10 the first is 4240 +
    // 9 * 730 = 10810, at level 20 it is 4240 + 19 * 730 = 18110. Levels 9 and 10 lie on either
    // side of the change from coins to gems.
    const Case cases[] = {
        {1, {"4240", "9000", "320"}, "15600", "UI/coin"},
        {9, {"10080", "13384", "744"}, "150000", "UI/coin"},
        {10, {"10810", "13932", "797"}, "50", "UI/gem"},
        {20, {"18110", "19412", "1327"}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameManager::levelMaster = c.level;
        SystemMaster* m = Open<SystemMaster>("UIMain/systemMaster");
        engine->Frames(2);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(label(m->textInfoCurrent[i]), c.values[i]);
        // Level 20 has no next price, so that row's price and icon are not compared.
        if (c.level == 20) {
            EXPECT_EQ(label(m->textLevel), "Lv.20");
            EXPECT_FALSE(shown(m->btnUpgrade));
            for (auto& bar : m->clipStat) EXPECT_FLOAT_EQ(bar->fillAmount, 1);
        } else {
            EXPECT_EQ(label(m->textPrice), c.price);
            EXPECT_EQ(m->ImgPrice->sprite.path(), c.icon);
            EXPECT_TRUE(shown(m->btnUpgrade));
        }
        Destroy(m->gameObject);
        engine->Frames(1);
    }
}

TEST_F(SkillMasterScreensTest, MasterUpgradesPayTheRightCurrencyAndReportNothing) {
    GameManager::levelMaster = 9;
    // Exactly the price of level 9, so the upgrade leaves no coins, and the next one must ask for
    // gems.
    GameManager::totalCoin = 150000;
    GameManager::totalGem = 49;
    SystemMaster* m = Open<SystemMaster>("UIMain/systemMaster");
    engine->Frames(2);
    m->OnclickUgrade();
    EXPECT_EQ(GameManager::levelMaster, 10);
    EXPECT_EQ(GameManager::totalCoin, 0);
    m->OnclickUgrade();  // 50 gems needed, 49 held
    engine->Frames(1);
    EXPECT_EQ(Notices(0), 1);
    EXPECT_EQ(GameManager::levelMaster, 10);
    GameManager::totalGem = 50;
    m->OnclickUgrade();
    EXPECT_EQ(GameManager::levelMaster, 11);
    EXPECT_EQ(GameManager::totalGem, 0);
    // The 50 gems were spent, yet daily stays empty, unlike after a skill upgrade.
    EXPECT_TRUE(daily.empty()) << "master gems are not reported";
    // Hero locks follow the unlocked heroes.
    EXPECT_TRUE(m->LockHero[0]->activeSelf());
    GameManager::levelHero[1] = 1;
    // The level was changed behind the open screen, so its locks must be set again. Lock 0 belongs
    // to hero 1, as hero 0 has none; the lock for hero 2 stays.
    m->SetInfoPlayer();
    EXPECT_FALSE(m->LockHero[0]->activeSelf());
    EXPECT_TRUE(m->LockSkill[1]->activeSelf());
}

TEST_F(SkillMasterScreensTest, DamagedLevelsAreRepairedNotSoldBelowPrice) {
    Log::SetQuiet(true);
    Log::ClearErrors();
    GameManager::levelSkill[0] = 0;  // would read the unused price 0
    // Past the top level of 20. Damaged levels are brought to the nearest valid one, here 20, and
    // the skill level above to 1.
    GameManager::levelMaster = 99;
    GameManager::totalCoin = 0;
    SystemSkill* s = Open<SystemSkill>("UIMain/systemSkill");
    SystemMaster* m = Open<SystemMaster>("UIMain/systemMaster");
    engine->Frames(2);
    EXPECT_EQ(GameManager::levelSkill[0], 1);
    EXPECT_EQ(GameManager::levelMaster, 20);
    // With no coins, even the cheapest real price is out of reach. A level gained here would mean
    // the price was read as 0.
    s->OnclickUgrade();
    m->OnclickUgrade();
    EXPECT_EQ(GameManager::levelSkill[0], 1) << "no free level";
    // One entry for each repaired level.
    EXPECT_EQ(Log::Errors().size(), 2u);
}

TEST_F(SkillMasterScreensTest, TheTutorialHighlightsUpgradeThenClose) {
    // The hand template arrives with the tutorial; a stand-in shows where it goes.
    Resources::RegisterTemplate("Tutorial", [] { return UIFactory::CreateRect("Tutorial", nullptr)->gameObject; });
    int taps = 0;
    // The hook returns the action that a tap on the highlighted button runs. Here it only counts,
    // so any change of level would have to come from the button's own handler.
    SystemSkill::SystemSkillTut = [&taps](GameObject*, SystemSkill*) { return std::function<void()>([&taps] { ++taps; }); };
    GameManager::Tutorial = 3;
    SystemSkill* s = Open<SystemSkill>("UIMain/systemSkill");
    // The parent is noted before the hand appears, because the highlight moves the button under
    // the tutorial object.
    GameObject* home = s->btnUpgrade->gameObject->parent();
    engine->Advance(0.5f);  // the board slides in, then the hand comes
    ASSERT_TRUE(s->tu);
    EXPECT_EQ(s->btnUpgrade->gameObject->parent(), s->tu.get());
    const int before = GameManager::levelSkill[0];
    s->btnUpgrade->Press();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(GameManager::levelSkill[0], before) << "the hand's step upgrades, not the button a second time";
    // Ends the upgrade step: the upgrade button returns to its old parent, and the close button
    // takes its place under the hand.
    s->AfterTutorialUpgrade();
    EXPECT_EQ(s->btnUpgrade->gameObject->parent(), home);
    EXPECT_EQ(s->btnClose->gameObject->parent(), s->tu.get());
    // The hook holds a reference to the local taps, so it must be cleared before this function
    // returns.
    SystemSkill::SystemSkillTut = nullptr;
    // The stand-in must not outlive this test: later tests expect no hand.
    Resources::UnregisterTemplate("Tutorial");
}
}  // namespace
