/*
 * Drives the shop, piece shop, pack and daily reward screens by calling their handlers directly,
 * and checks what each call does to the static state in GameManager. A case first sets that state,
 * then opens a screen with Open and runs a frame or two so the screen can take it in; values such
 * as idbtnShop or idPack go in between those two steps. Handlers are called even where their
 * button is hidden, so a refusal has to come from the handler itself. Stored times are built
 * against the pinned clock, which makes the expected countdowns exact to the second.
 */
#include <set>
#include "ShopScreensFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/DailyReward.h"
#include "screens/MainController.h"
#include "screens/SetValuePack.h"
#include "screens/SystemPack.h"
#include "screens/SystemShop.h"
#include "screens/SystemShopPiece.h"
#include "state/SaveGameController.h"

namespace {
using ShopsTest = ShopScreensFixture;

// Works in ticks back from the pinned time, so a negative count gives a stamp in the future:
// stampAt(-90) lies an hour and a half ahead, stampAt(59, 30) lies 3570 seconds back. The result
// is in the text form the piece shop stores.
std::string stampAt(int minutesAgo, int secondsAgo = 0) {
    const DateTime now = LocalClock::Now();
    const int64_t ticks = now.Ticks() - minutesAgo * TimeSpan::TicksPerMinute - secondsAgo * TimeSpan::TicksPerSecond;
    return SystemShopPiece::Stamp(DateTime::FromTicks(ticks));
}

// Returns a copy, so a caller can keep one draw while a later one replaces the stored offer.
std::array<int, 6> offer() { return GameManager::idPieceShop; }

TEST_F(ShopsTest, CoinOffersAndPotionsCostGemsAndAShortageChangesNothing) {
    SystemShop* shop = Open<SystemShop>("UIMain/systemShop");
    // The tab is chosen before the first frame, so the screen comes up with panel 1 showing and
    // panel 0 hidden.
    shop->idbtnShop = 1;
    engine->Frames(2);
    EXPECT_TRUE(shop->allShop[1]->activeSelf());
    EXPECT_FALSE(shop->allShop[0]->activeSelf());
    // Offer 3 costs 300 gems. One gem less must be refused with the gem notice, and exactly 300
    // must be accepted.
    GameManager::totalGem = 299;
    const int coins = GameManager::totalCoin;
    shop->OnclickBuyCoin(3);
    engine->Frames(1);
    EXPECT_EQ(Notices(0), 1);
    EXPECT_EQ(GameManager::totalGem, 299);
    EXPECT_EQ(GameManager::totalCoin, coins);
    GameManager::totalGem = 300;
    shop->OnclickBuyCoin(3);
    EXPECT_EQ(GameManager::totalGem, 0);
    EXPECT_EQ(GameManager::totalCoin, coins + 80000);
    GameManager::totalGem = 50;
    shop->OnclickBuySupport(0);  // health potion, 30
    shop->OnclickBuySupport(1);  // mana potion, 20
    shop->OnclickBuySupport(2);  // no such potion: nothing
    // A new game holds one potion of each kind, so one purchase of each gives two. The 50 gems
    // cover 30 + 20 exactly.
    EXPECT_EQ(GameManager::itemSupport, (std::array<int, 2>{2, 2}));
    EXPECT_EQ(GameManager::totalGem, 0);
    // Only completed purchases are reported: the refused coin offer and the unknown potion leave
    // no entry.
    EXPECT_EQ(daily, (std::vector<int>{300, 30, 20}));
    shop->OnclickBuyGem(4);
    EXPECT_EQ(GameManager::totalGem, 7600);
    // Offer 5 lies past the last gem offer and must leave the 7600 gems as they are.
    shop->OnclickBuyGem(5);
    EXPECT_EQ(GameManager::totalGem, 7600);
}

TEST_F(ShopsTest, ThePieceShopCountsDownFromTheStoredHour) {
    GameManager::checkPieceRefresh = 1;
    GameManager::idPieceShop = {1, 2, 3, 4, 6, 7};
    // With 3570 of the 3600 seconds gone, 30 remain. The first tick takes one, hence 00:29 after
    // the opening frames.
    GameManager::saveTimePieceShop = stampAt(59, 30);
    SystemShopPiece* p = Open<SystemShopPiece>("UIMain/systemShopPiece");
    engine->Frames(2);
    EXPECT_EQ(p->textTimeRefresh->text, " 00:29");
    // An offer less than an hour old is kept as stored.
    EXPECT_EQ(offer(), (std::array<int, 6>{1, 2, 3, 4, 6, 7}));
    engine->Advance(29);
    EXPECT_EQ(p->textTimeRefresh->text, " 00:00");
    // A draw could by chance repeat the old offer; the fixed random seed makes the outcome the
    // same on every run.
    EXPECT_NE(offer(), (std::array<int, 6>{1, 2, 3, 4, 6, 7})) << "drawn afresh at zero";
    // The new hour starts at 3600 and the next tick shows 3599 seconds, which is 59:59.
    engine->Advance(1);
    EXPECT_EQ(p->textTimeRefresh->text, " 59:59");
}

TEST_F(ShopsTest, AnHourOldStampDrawsAtOnceAndAPaidRefreshKeepsTheClock) {
    GameManager::checkPieceRefresh = 1;
    GameManager::idPieceShop = {1, 2, 3, 4, 6, 7};
    GameManager::soldOutPiece = {1, 1, 0, 0, 0, 1};
    // At 61 minutes the hour has run out while the shop was closed, so opening it draws a new
    // offer, clears the sold-out marks and starts a full countdown.
    GameManager::saveTimePieceShop = stampAt(61);
    SystemShopPiece* p = Open<SystemShopPiece>("UIMain/systemShopPiece");
    engine->Frames(2);
    EXPECT_EQ(p->textTimeRefresh->text, " 59:59");
    EXPECT_EQ(GameManager::soldOutPiece, (std::array<int, 6>{}));
    const std::string stamp = GameManager::saveTimePieceShop;
    // Ten seconds must pass before the paid refresh. Otherwise timeCD would still be near its
    // starting value, and a refresh that wrongly restarted the clock would be hard to tell from
    // one that kept it.
    engine->Advance(10);
    GameManager::soldOutPiece = {1, 1, 1, 1, 1, 1};
    // The 10 gems pay for one refresh exactly, so the second call below meets an empty purse.
    GameManager::totalGem = 10;
    const int cd = p->timeCD;
    p->OnclickRefreshShop();
    EXPECT_EQ(GameManager::totalGem, 0);
    EXPECT_EQ(GameManager::soldOutPiece, (std::array<int, 6>{}));
    EXPECT_EQ(p->timeCD, cd);
    EXPECT_EQ(GameManager::saveTimePieceShop, stamp);
    p->OnclickRefreshShop();  // no gems left
    engine->Frames(1);
    EXPECT_EQ(Notices(0), 1);
}

TEST_F(ShopsTest, OffersNeverHoldTheStarterWeaponsNorRepeat) {
    std::set<int> seen;
    for (int draw = 0; draw < 300; ++draw) {
        // Zero here makes the newly opened screen draw an offer instead of keeping the stored one.
        GameManager::checkPieceRefresh = 0;
        SystemShopPiece* p = Open<SystemShopPiece>("UIMain/systemShopPiece");
        engine->Frames(1);
        const std::array<int, 6> drawn = offer();
        std::set<int> one(drawn.begin(), drawn.end());
        // A set drops duplicates, so six members prove that the six slots differ.
        ASSERT_EQ(one.size(), 6u);
        for (int w : one) {
            EXPECT_TRUE(w != 0 && w != 5 && w != 10 && w >= 1 && w <= 12) << w;
            seen.insert(w);
        }
        Destroy(p->gameObject);
    }
    // Weapons 1 to 12 without 5 and 10 leave ten. An offer shows six of them, so many draws are
    // needed to see the whole range.
    EXPECT_EQ(seen.size(), 10u) << "every sellable weapon comes up";
}

TEST_F(ShopsTest, BuyingAPieceAddsItOnceEvenForAnOwnedWeapon) {
    GameManager::checkPieceRefresh = 1;
    GameManager::idPieceShop = {1, 2, 3, 4, 6, 12};
    // A stamp five minutes old keeps the stored offer, so the slots below still hold the weapons
    // set above.
    GameManager::saveTimePieceShop = stampAt(5);
    // Weapon 1 is already owned at level 3. Its piece must still be sold, and added once.
    GameManager::levelWeapon[1] = 3;
    GameManager::totalGem = 7;
    SystemShopPiece* p = Open<SystemShopPiece>("UIMain/systemShopPiece");
    engine->Frames(2);
    p->OnclickBuyPiece(0);
    EXPECT_EQ(GameManager::pieceWeapon[1], 1);
    EXPECT_EQ(GameManager::totalGem, 6);
    EXPECT_FALSE(p->ButtonBuy[0]->gameObject->activeSelf());
    // The button is hidden by now, so this call reaches the handler directly; the sold-out mark
    // has to stop it.
    p->OnclickBuyPiece(0);  // sold out
    EXPECT_EQ(GameManager::pieceWeapon[1], 1);
    p->OnclickBuyPiece(5);  // 6 gems for the Angel Wings
    EXPECT_EQ(GameManager::pieceWeapon[12], 1);
    EXPECT_EQ(GameManager::totalGem, 0);
    // Weapon 6 is still on offer, but the 1 + 6 gems are spent, so the gem notice appears and no
    // piece is added.
    p->OnclickBuyPiece(4);
    engine->Frames(1);
    EXPECT_EQ(Notices(0), 1);
    EXPECT_EQ(GameManager::pieceWeapon[6], 0);
}

TEST_F(ShopsTest, DamagedShopDataIsLoggedAndRepairedNeverSold) {
    Log::SetQuiet(true);
    struct Case {
        const char* what;
        std::string stamp;
        std::array<int, 6> offer;
        bool drawn;      // a fresh offer replaces the stored one
        int countdown;   // seconds after the first tick
    };
    // A valid offer, so that in the rows using it the stamp is the only damage.
    const std::array<int, 6> good = {1, 2, 3, 4, 6, 7};
    // A readable stamp ten minutes old keeps its clock even when the offer is redrawn: 3600 - 600
    // = 3000, and 2999 after the first tick. An unusable or expired stamp restarts at 3599. The
    // future stamp restarts the clock but keeps its valid offer.
    const Case cases[] = {
        {"stamp not a number", "tomorrow", good, true, 3599},
        {"stamp empty", "", good, true, 3599},
        {"stamp in the future", stampAt(-90), good, false, 3599},
        {"stamp years old", stampAt(3 * 365 * 24 * 60), good, true, 3599},
        {"offer of wrong length", stampAt(10), {1, 2, 3, 4, -1, -1}, true, 2999},
        {"offer with a starter weapon", stampAt(10), {0, 2, 3, 4, 6, 7}, true, 2999},
        {"offer outside 0..12", stampAt(10), {1, 2, 3, 4, 6, 44}, true, 2999},
        {"offer repeating a weapon", stampAt(10), {1, 1, 3, 4, 6, 7}, true, 2999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Errors are cleared for each row because the count below must be exactly one: the damage
        // is logged once, not again on the second frame.
        Log::ClearErrors();
        GameManager::checkPieceRefresh = 1;
        GameManager::idPieceShop = c.offer;
        GameManager::soldOutPiece = {};
        GameManager::saveTimePieceShop = c.stamp;
        GameManager::totalGem = 0;
        SystemShopPiece* p = Open<SystemShopPiece>("UIMain/systemShopPiece");
        engine->Frames(2);
        EXPECT_EQ(Log::Errors().size(), 1u);
        EXPECT_TRUE(SystemShopPiece::OfferIsValid());
        if (!c.drawn) {
            EXPECT_EQ(offer(), c.offer);
        } else if (c.offer != good) {
            EXPECT_NE(offer(), c.offer);
        }
        EXPECT_EQ(p->timeCD, c.countdown);
        // The repair also has to leave a readable stamp behind, or the next opening would find the
        // same damage.
        EXPECT_TRUE(SystemShopPiece::ParseStamp(GameManager::saveTimePieceShop).has_value());
        // With no gems, each of the six slots must refuse, including those filled by the repair.
        for (int slot = 0; slot < 6; ++slot) p->OnclickBuyPiece(slot);
        EXPECT_EQ(GameManager::pieceWeapon, (std::array<int, 13>{})) << "nothing for free";
        Destroy(p->gameObject);
        engine->Advance(2.5f);
    }
}

TEST_F(ShopsTest, EachPackGrantsItsContentsOnceAndStaysTakenAfterARestart) {
    PlayerPrefs::Close();  // settings in memory for this test
    // Weapon 11 starts at level 10, its top, so a pack that raises it has nowhere to go.
    GameManager::levelWeapon[11] = 10;
    // A member pointer lets one loop call a different handler for each pack.
    struct Case { int id; void (SystemPack::*take)(); };
    const Case cases[] = {{0, &SystemPack::OnclickBuyPackGem}, {1, &SystemPack::OnclickBuyPackGold},
                          {2, &SystemPack::OnclickBuyPackHp}, {3, &SystemPack::OnclickBuyPackWing},
                          {4, &SystemPack::OnclickBuyPackHero3}};
    for (const Case& c : cases) {
        SystemPack* pack = Open<SystemPack>("UIMain/systemPack");
        pack->idPack = c.id;
        engine->Frames(2);
        (pack->*c.take)();
        (pack->*c.take)();  // a second tap takes nothing more
        // The flag is set by the first tap and makes the second one do nothing.
        EXPECT_EQ(GameManager::_promoPack[c.id], 1);
        EXPECT_FALSE(pack->btnBuyPack[c.id]->gameObject->activeSelf());
        Destroy(pack->gameObject);
        engine->Frames(1);
    }
    // The sums start from a new game's 10 gems, 22000 coins and one potion of each kind. A pack
    // granted twice would show here, for example as 1010 gems instead of 510.
    EXPECT_EQ(GameManager::totalGem, 10 + 500);
    EXPECT_EQ(GameManager::totalCoin, 22000 + 80000 + 30000 + 120000);
    EXPECT_EQ(GameManager::levelWeapon[11], 10) << "wings at the top stay there";
    EXPECT_EQ(GameManager::levelWeapon[12], 1);
    EXPECT_EQ(GameManager::itemSupport, (std::array<int, 2>{1 + 6 + 2, 1 + 6}));
    EXPECT_EQ(GameManager::levelHero[2], 1);
    EXPECT_EQ(GameManager::levelTierHero[2], 1);

    // Taken packs come back taken from storage.
    GameManager::ResetToInitialValues();
    // The reset wipes the flags in memory, so the values after loading can only come from what the
    // packs saved themselves.
    SaveGameController::LoadGame();
    EXPECT_EQ(GameManager::_promoPack, (std::array<int, 6>{1, 1, 1, 1, 1, 0}));
}

TEST_F(ShopsTest, TheHeroPackSaysWhatItPaysAndABadPackIdOffersNothing) {
    SystemPack* pack = Open<SystemPack>("UIMain/systemPack");
    pack->idPack = 4;
    engine->Frames(2);
    auto* values = pack->allPack[4]->GetComponent<SetValuePack>();
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->textDesTwo->text, Localization::Get("UIText/Main_UI_Coin") + " x120000");
    // This screen must be gone before the loop, which counts the living pack screens and expects
    // none.
    Destroy(pack->gameObject);

    Log::SetQuiet(true);
    Log::ClearErrors();
    // Valid ids run from 0 to 4, so these are one below, one above and one far outside. The screen
    // removes itself within two frames, after which p must not be used.
    for (int bad : {-1, 5, 99}) {
        SystemPack* p = Open<SystemPack>("UIMain/systemPack");
        p->idPack = bad;
        engine->Frames(2);
        EXPECT_EQ(Live<SystemPack>(), 0) << bad;
    }
    EXPECT_EQ(Log::Errors().size(), 3u);
    EXPECT_EQ(GameManager::_promoPack, (std::array<int, 6>{}));
}

TEST_F(ShopsTest, TheDailyRewardGoesDayByDayAndEndsForGood) {
    const auto collectShows = [this](DailyReward* d) { return d->btnCollect->gameObject->activeSelf(); };
    // A day is 0 while locked, 1 when it can be collected and 2 once taken. Two days are open
    // here.
    GameManager::BonusDailyRewards = {1, 1, 0, 0, 0, 0, 0};
    DailyReward* d = Open<DailyReward>("UIMain/dailyReward");
    engine->Frames(2);
    EXPECT_EQ(d->textDay[6]->text, Localization::Get("UIText/Main_UI_Day") + " 7");
    EXPECT_TRUE(collectShows(d));
    d->OnclickCollect();
    // The first day adds 2000 coins to the starting 22000.
    EXPECT_EQ(GameManager::totalCoin, 24000);
    EXPECT_EQ(GameManager::BonusDailyRewards[0], 2);
    EXPECT_TRUE(d->Ticked[0]->activeSelf());
    d->OnclickCollect();
    EXPECT_EQ(GameManager::bookTierHero[1], 15000);
    // Nothing more unlocked: the marker waits on day 3 and the button goes.
    EXPECT_FALSE(collectShows(d));
    EXPECT_EQ(d->Selected->parent(), d->boxBonus[2].get());
    EXPECT_TRUE(d->Locked[2]->activeSelf());
    // Calling the handler while day 3 is locked must not pay out its wing pieces.
    d->OnclickCollect();
    EXPECT_EQ(GameManager::pieceWeapon[11], 0);

    // One day at a time, through the hub's day change, to the end.
    int day = 100;
    for (int i = 2; i < 7; ++i) {
        // Each new day number unlocks one more reward. The open screen is then refreshed by hand,
        // boxes first and marker second, before the button is checked.
        MainController::ApplyDayChange(++day);
        d->SetBoxBonus();
        d->SetSelected();
        ASSERT_TRUE(collectShows(d)) << i;
        d->OnclickCollect();
    }
    EXPECT_EQ(GameManager::pieceWeapon[11], 20);
    EXPECT_EQ(GameManager::totalGem, 10 + 80 + 120);
    EXPECT_EQ(GameManager::pieceWeapon[12], 50);
    EXPECT_EQ(GameManager::bookTierHero[2], 120000);
    EXPECT_FALSE(collectShows(d));
    EXPECT_FALSE(d->Selected->activeSelf());
    // A further day after the seventh must not start the week again: the entries stay at 2.
    MainController::ApplyDayChange(++day);
    EXPECT_EQ(MainController::checkDailyReward(), 0) << "the hub has nothing to open by itself";
    EXPECT_EQ(GameManager::BonusDailyRewards, (std::array<int, 7>{2, 2, 2, 2, 2, 2, 2}));
}
}  // namespace
