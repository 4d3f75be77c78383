/*
 * Plays whole sessions as console scripts and checks rewards, star records, visible buttons, and
 * when a rating prompt or an advertisement appears. A script sets GameManager values, loads
 * GamePlay, ends the battle with UIGamePlay.Win or Lose, waits for the result screen and compares
 * values with expect. State carries on within a script, so later totals build on earlier steps.
 * The C++ side sees only the exit status, which must be 0, and the printed text, which some tests
 * search for messages.
 */
#include "GameScriptFixture.h"

// The result screens and the advertisement cadence as a player's session
// would meet them, driven through the console of the real game.
using ResultScript = GameScriptFixture;

TEST_F(ResultScript, WinsBookWhatTheyShouldAndHideTheRightButtons) {
    // The totals are absolute and rest on a start of 22000 coins and 10 gems: the first win makes
    // 22500 and 15, the replay 23000. A win also moves the stage on by one, so each part sets the
    // stage again before loading the scene. In the last part star is changed right after the Win
    // call because the result is booked during the wait that follows; the record keeps the better
    // 3.
    Result r = Run(R"(
set GameManager.Tutorial 20
# First win of stage index 0.
set GameManager.stage 0
scene GamePlay
frames 3
call UIGamePlay.Win
wait 5
expect SystemWinController._bnsCoin 500
expect SystemWinController._bnsGem 5
expect GameManager.totalCoin 22500
expect GameManager.totalGem 15
expect GameManager.bookTierHero[0] 100
expect GameManager.stage 1
expect GameManager.key_stage 1
expect GameManager.key_star[0] 3
# Replay: coins and books again, no gems.
click btnReplay
wait 1
call UIGamePlay.Win
wait 5
expect SystemWinController._bnsGem 0
expect GameManager.totalCoin 23000
expect GameManager.bookTierHero[0] 200
# Stage index 4, a boss stage: a piece of the first wings and 6 gems.
set GameManager.stage 4
scene GamePlay
frames 3
call UIGamePlay.Win
wait 5
expect SystemWinController._bnsGem 6
expect GameManager.pieceWeapon[10] 1
# Index 3 is a fixed-arena stage: no Replay.
set GameManager.stage 3
scene GamePlay
frames 3
call UIGamePlay.Win
wait 5
expect SystemWinController.replayShown false
expect SystemWinController.nextShown true
# The last stage: no Next, 20 gems, and the stage counter runs to 75.
set GameManager.stage 74
scene GamePlay
frames 3
call UIGamePlay.Win
wait 5
expect SystemWinController.nextShown false
expect SystemWinController._bnsGem 20
expect GameManager.stage 75
expect GameManager.key_stage 75
# Two stars after three keep three.
set GameManager.stage 0
scene GamePlay
frames 3
call UIGamePlay.Win
set UIGamePlay.star 2
wait 5
expect GameManager.key_star[0] 3
)");
    EXPECT_EQ(r.status, 0) << r.out;
}

TEST_F(ResultScript, TheDoubleBonusDoublesTheAmountsNotTheDrop) {
    // The win pays 500 coins and 5 gems, and the double pays the same once more: 22500 becomes
    // 23000 and 15 becomes 20. The books stay at 100. The 6 s wait covers the advertisement, whose
    // true answer is what releases the bonus.
    Result r = Run(R"(
set GameManager.Tutorial 20
set GameManager.stage 0
scene GamePlay
wait 2
call UIGamePlay.Win
wait 5
expect GameManager.totalCoin 22500
click btnWatchDouble
wait 6
expect App.adShowing false
expect AdsController.answeredTrue 1
expect SystemWinController.doubleShown false
expect GameManager.totalCoin 23000
expect GameManager.totalGem 20
expect GameManager.bookTierHero[0] 100
)");
    EXPECT_EQ(r.status, 0) << r.out;
}

TEST_F(ResultScript, WithoutNetworkARewardedRequestAnswersFalseOnce) {
    // The network goes down only after the win has been booked, so the failure touches nothing but
    // the request. The false answer is there after one frame, and the 10 s wait shows that no
    // second answer follows. The offer stays visible and the coins stay at 22500.
    Result r = Run(R"(
set GameManager.Tutorial 20
set GameManager.stage 0
scene GamePlay
wait 2
call UIGamePlay.Win
wait 5
call AdsController.SetNetworkConnection 0
click btnWatchDouble
frames 1
expect AdsController.answeredFalse 1
wait 10
expect AdsController.answeredFalse 1
expect AdsController.answeredTrue 0
expect SystemWinController.doubleShown true
expect GameManager.totalCoin 22500
)");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Failed to load ads! Please try again later!"), std::string::npos) << r.out;
}

// countAds starts at 6 and every result screen adds one. At 7 the rating prompt comes and no
// advertisement, at 8 an advertisement, at 9 none again. key_rate is set to 1 after the first
// loss, so the second one is played as if the rating had been dealt with.
TEST_F(ResultScript, TheCadenceOfTheRatingPromptAndTheInterstitial) {
    // The counter is taken after the screen has counted itself.
    Result r = Run(R"(
set GameManager.Tutorial 20
set GameManager.key_stage 10
set GameManager.key_rate 0
set GameManager.countAds 6
set GameManager.stage 5
scene GamePlay
wait 2
call UIGamePlay.Lose
wait 5
expect GameManager.countAds 7
expect App.adShowing false
get RateController.dialog
click btnLater
set GameManager.key_rate 1
scene GamePlay
wait 2
call UIGamePlay.Lose
wait 5
expect GameManager.countAds 8
expect App.adShowing true
click btnCloseAd
scene GamePlay
wait 2
call UIGamePlay.Lose
wait 5
expect GameManager.countAds 9
expect App.adShowing false
)");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Rate"), std::string::npos);
    EXPECT_NE(r.out.find("Ads Full"), std::string::npos);
    // The script's get prints the dialog's value, and null there would mean that the prompt never
    // opened; this search must therefore find nothing.
    EXPECT_EQ(r.out.find("RateController.dialog = null"), std::string::npos) << r.out;
}
