/*
 * Checks that a request for an advertisement is answered once, on a later frame, and with the
 * right result: watched, skipped, cut short, offline or not loaded. A request goes from
 * AdsController to HouseAdProvider, which shows a HouseAdWindow, and the outcome returns to the
 * caller's callback on the main loop. Answers collects the results in a vector, so a missing
 * answer and a repeated one both fail the comparison. Because the provider reports from a worker
 * thread, tests call Settle before judging what it has sent.
 */
#include "ServicesFixture.h"

using Kind = HouseAdProvider::Kind;

TEST_F(ServicesFixture, WithoutNetworkARewardedRequestAnswersFalseOnceOnTheNextFrame) {
    // With advertisements loaded, the missing network is the one reason left for the false answer.
    LoadAds();
    AppServices::SetNetworkReachable(false);
    // The callback keeps a pointer to this object, so it must stay in place until the answer has
    // arrived.
    Answers a;
    ads().ShowRewardedAd(a.Callback());
    EXPECT_TRUE(a.got.empty()) << "never answered inside the request";
    Frames(1);
    ASSERT_EQ(a.got, std::vector<bool>{false});
    EXPECT_EQ(AdWindow(), nullptr);
    // Nothing later turns it into a success.
    AppServices::SetNetworkReachable(true);
    engine->Advance(10.f, kFrame);
    Settle();
    EXPECT_EQ(a.got, std::vector<bool>{false});
}

TEST_F(ServicesFixture, NoAdvertisementIsReadyBeforeTheShortLoad) {
    // Settle steps four frames, about 0.07 s, which has to stay shorter than loadSeconds for this
    // test to hold.
    Settle();
    EXPECT_FALSE(ads().IsRewardedAdReady());
    Answers a;
    ads().ShowRewardedAd(a.Callback());
    Frames(1);
    EXPECT_EQ(a.got, std::vector<bool>{false});
    engine->Advance(provider().loadSeconds + 0.1f, kFrame);
    EXPECT_TRUE(ads().IsRewardedAdReady());
}

TEST_F(ServicesFixture, LoadsFailWhileOfflineAndComeBackWithTheNetwork) {
    Settle();
    // The app made in SetUp began loading while online, so it is thrown away. Its leftover actions
    // are cleared from the queue, and the network goes off before the new app exists, so that its
    // very first load fails.
    engine.reset();
    MainLoopQueue::Clear();
    engine = std::make_unique<Engine>();
    AppServices::SetNetworkReachable(false);
    app = App::Create();
    Settle();
    engine->Advance(provider().loadSeconds + 0.1f, kFrame);
    EXPECT_FALSE(ads().IsRewardedAdReady());
    AppServices::SetNetworkReachable(true);
    // The retry delay only starts a new load; the load time has to pass as well before anything is
    // ready.
    engine->Advance(provider().retrySeconds + 0.1f, kFrame);
    Settle();
    engine->Advance(provider().loadSeconds + 0.1f, kFrame);
    EXPECT_TRUE(ads().IsRewardedAdReady());
}

TEST_F(ServicesFixture, ARewardedAdvertisementWatchedToTheEndAnswersTrueOnce) {
    LoadAds();
    Answers a;
    ads().ShowRewardedAd(a.Callback());
    Frames(1);
    HouseAdWindow* w = AdWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(ads().IsRewardedAdReady()) << "each loaded advertisement is shown once";
    // Stops half a second short of the end, then runs half a second past it, so the answer must
    // fall between the two checks.
    engine->Advance(provider().rewardedSeconds - 0.5f, kFrame);
    EXPECT_TRUE(a.got.empty());
    engine->Advance(1.f, kFrame);
    Settle();
    EXPECT_EQ(a.got, std::vector<bool>{true});
    EXPECT_EQ(AdWindow(), nullptr);
    // The next one loads by itself.
    engine->Advance(provider().loadSeconds + 0.1f, kFrame);
    Settle();
    EXPECT_TRUE(ads().IsRewardedAdReady());
}

TEST_F(ServicesFixture, ClosingEarlyIsASkipForARewardedOneAndCompletesAnInterstitial) {
    struct Case { Kind kind; bool expected; };
    // The same early close gives opposite answers: a reward has to be earned by watching, while an
    // interstitial counts as done.
    for (Case c : {Case{Kind::Rewarded, false}, Case{Kind::Interstitial, true}}) {
        LoadAds();
        Answers a;
        if (c.kind == Kind::Rewarded) ads().ShowRewardedAd(a.Callback());
        else ads().ShowInterstitialAd("between_stages", a.Callback());
        Frames(2);
        ASSERT_NE(AdWindow(), nullptr);
        AdWindow()->OnclickClose();
        Settle();
        EXPECT_EQ(a.got, std::vector<bool>{c.expected}) << static_cast<int>(c.kind);
        engine->Advance(provider().loadSeconds + 0.1f, kFrame);
    }
}

TEST_F(ServicesFixture, AnAdvertisementCutShortByASceneChangeStillAnswersOnce) {
    LoadAds();
    Answers a;
    ads().ShowRewardedAd(a.Callback());
    Frames(1);
    ASSERT_NE(AdWindow(), nullptr);
    // The window goes without OnclickClose, as it would with its scene, so the answer must come
    // from its destruction.
    Destroy(AdWindow()->gameObject);
    Settle();
    engine->Advance(10.f, kFrame);
    Settle();
    EXPECT_EQ(a.got, std::vector<bool>{false});
}

TEST_F(ServicesFixture, ASecondRequestBeforeTheAnswerReplacesTheFirstCaller) {
    Settle();
    AppServices::SetNetworkReachable(false);
    Answers first, second;
    // Offline, the refusal waits for the next frame, which leaves room for a second request that
    // takes over the place of the first callback.
    ads().ShowRewardedAd(first.Callback());
    ads().ShowRewardedAd(second.Callback());
    Frames(3);
    EXPECT_TRUE(first.got.empty());
    EXPECT_EQ(second.got, std::vector<bool>{false});
}

TEST_F(ServicesFixture, ACallerMayAskAgainFromInsideItsAnswer) {
    // The retry fails at once and queues its answer while the first answer
    // is being handed out: that must neither hang nor lose the new caller.
    Settle();
    AppServices::SetNetworkReachable(false);
    Answers retry;
    int firstAnswers = 0;
    ads().ShowRewardedAd([&](bool ok) {
        ++firstAnswers;
        EXPECT_FALSE(ok);
        ads().ShowRewardedAd(retry.Callback());
    });
    // This frame hands out the first answer, and the request made inside it queues another. That
    // one must be left for the next frame, or a caller that keeps retrying would hold the loop
    // forever.
    Frames(1);
    EXPECT_EQ(firstAnswers, 1);
    EXPECT_TRUE(retry.got.empty()) << "the retry's answer waits for the next frame";
    Frames(1);
    EXPECT_EQ(retry.got, std::vector<bool>{false});
    EXPECT_EQ(firstAnswers, 1);
}

TEST_F(ServicesFixture, ASecondAppDestroysItselfAndTheFirstKeepsItsServices) {
    AdsController* ad = App::Ad.get();
    App* second = GameObject::Create("App (copy)")->AddComponent<App>();
    // By the end of this frame the second app is gone, so its pointer must not be used afterwards;
    // the search by name is used instead.
    Frames(1);
    EXPECT_EQ(App::Instance(), app);
    EXPECT_EQ(App::Ad.get(), ad);
    EXPECT_EQ(GameObject::Find("App (copy)"), nullptr);
    (void)second;
}
