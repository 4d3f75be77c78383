/*
 * Checks what a result screen brings up, a rating prompt, an interstitial or nothing, and where
 * the answers to the prompt lead. Adding AdsFullController to an object counts the screen in
 * GameManager, and CheckshowAdsFull then acts on the new count, so counting comes before deciding.
 * The prompt belongs to RateController, whose answers open stored addresses through AppServices;
 * the list of opened addresses is how the tests see the result.
 */
#include "ServicesFixture.h"
#include "platform/ui/Button.h"
#include "services/AdsFullController.h"
#include "services/RateController.h"

using Outcome = AdsFullController::Outcome;

TEST(AdsFullController, CadenceOfTheRatingPromptAndTheInterstitial) {
    // The rows fit this order: early stages get nothing, then a multiple of 7 prompts while
    // keyRate is 0, then an even count shows an interstitial. So 14 prompts before rating and
    // shows an interstitial after it, while 7 falls through to nothing once rated.
    struct Case { int countAds, keyStage, keyRate; Outcome expected; };
    const Case cases[] = {
        {7, 10, 0, Outcome::RatePrompt},    // rating only, no interstitial
        {14, 10, 0, Outcome::RatePrompt},   // even, but the prompt comes first
        {7, 10, 1, Outcome::None},          // rated already, 7 is odd
        {8, 10, 1, Outcome::Interstitial},
        {8, 10, 0, Outcome::Interstitial},
        {9, 10, 1, Outcome::None},
        {14, 10, 1, Outcome::Interstitial},
        {8, 3, 0, Outcome::None},           // early stages see nothing
        {7, 3, 0, Outcome::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdsFullController::Decide(c.countAds, c.keyStage, c.keyRate), c.expected)
            << c.countAds << " " << c.keyStage << " " << c.keyRate;
}

TEST_F(ServicesFixture, AResultScreenCountsItselfAndShowsWhatIsDue) {
    LoadAds();
    // The decision uses the count after the screen has added itself: 6 becomes 7 and prompts, 7
    // becomes 8 and shows an interstitial. At stage 3 the count stays at 7, and the prompt that 7
    // would bring is held back.
    struct Case { int countAdsBefore, keyStage, keyRate; int countAdsAfter; bool prompt, interstitial; };
    const Case cases[] = {
        {6, 10, 0, 7, true, false},
        {7, 10, 1, 8, false, true},
        {8, 10, 1, 9, false, false},
        {0, 5, 0, 1, false, false},  // first result screen of a run
        {7, 3, 0, 7, false, false},  // not counted in the first stages
    };
    for (const Case& c : cases) {
        GameManager::countAds = c.countAdsBefore;
        GameManager::countLevelComplete = 4;
        GameManager::key_stage = c.keyStage;
        GameManager::key_rate = c.keyRate;
        auto* pacing = GameObject::Create("systemWin")->AddComponent<AdsFullController>();
        EXPECT_EQ(GameManager::countAds, c.countAdsAfter);
        // Completed levels are counted in every row, even where countAds stands still.
        EXPECT_EQ(GameManager::countLevelComplete, 5);
        pacing->CheckshowAdsFull();
        Frames(1);
        RateController* rate = App::Rate.get();
        EXPECT_EQ(static_cast<bool>(rate->dialog), c.prompt) << c.countAdsBefore;
        EXPECT_EQ(AdWindow() != nullptr, c.interstitial) << c.countAdsBefore;
        // Whatever this row opened is removed and the next advertisement given time to load; a
        // leftover dialog or window would be taken for the next row's result.
        if (GameObject* d = rate->dialog.get()) Destroy(d);
        if (HouseAdWindow* w = AdWindow()) w->OnclickClose();
        Destroy(pacing->gameObject);
        Settle();
        engine->Advance(provider().loadSeconds + 0.1f, kFrame);
    }
}

TEST_F(ServicesFixture, RatingAnswersOpenTheStoredAddressesOnly) {
    RateController& rate = *App::Rate.get();
    rate.ShowPrompt();
    Frames(1);
    ASSERT_TRUE(rate.dialog);
    rate.ShowPrompt();  // one question at a time
    Frames(1);
    int dialogs = 0;
    // Counted among the scene roots because rate.dialog can point to one dialog only and would
    // hide a second.
    for (GameObject* root : SceneTree::AllRoots()) dialogs += root->name == "RateDialog" && !root->IsPendingDestroy();
    EXPECT_EQ(dialogs, 1);
    // Rate: the store page and key_rate.
    GameObject* btn = rate.dialog->FindChild("Panel/btnRate");
    ASSERT_NE(btn, nullptr);
    btn->GetComponent<Button>()->Press();
    Frames(1);
    EXPECT_FALSE(rate.dialog);
    EXPECT_EQ(GameManager::key_rate, 1);
    // The fixture clears the history, so this is the first address opened. None is stored yet,
    // hence the default page.
    ASSERT_EQ(AppServices::OpenedURLs().size(), 1u);
    EXPECT_EQ(AppServices::OpenedURLs().back(), RateController::DefaultStoreUrl());

    // Feedback: a new mail to the stored support address.
    PlayerPrefs::SetString(RateController::SupportMailKey, "help@example.org");
    rate.OnPromptAnswer(RateController::Feedback);
    // A match at position 0 means "starts with", so a subject or text may follow the address.
    EXPECT_EQ(AppServices::OpenedURLs().back().rfind("mailto:help@example.org", 0), 0u);

    // Postpone and Refuse change nothing.
    GameManager::key_rate = 0;
    // Baseline for the rest of the test: postponing, refusing and every bad address below must
    // leave this count as it is.
    const size_t opened = AppServices::OpenedURLs().size();
    rate.OnPromptAnswer(RateController::Postpone);
    rate.OnPromptAnswer(RateController::Refuse);
    EXPECT_EQ(AppServices::OpenedURLs().size(), opened);
    EXPECT_EQ(GameManager::key_rate, 0);

    // Stored addresses that are not a web page or a plain mailbox go nowhere.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://x.org/a b", "--help"}) {
        // A bad stored address must not fall back to the default page either, which the final
        // count would reveal.
        PlayerPrefs::SetString(RateController::StoreUrlKey, bad);
        EXPECT_FALSE(rate.OpenStore()) << bad;
    }
    // In a mail link, a question mark, an ampersand or a comma could add fields or recipients, so
    // such mailboxes are refused whole. The answer handler reports nothing back here, so the check
    // is the count after the loop.
    for (const char* bad : {"a@b.org?cc=c@d.org", "a@b.org&body=x", "two@a.org,three@b.org", "no-at-sign", "a b@c.org"}) {
        PlayerPrefs::SetString(RateController::SupportMailKey, bad);
        rate.OnPromptAnswer(RateController::Feedback);
    }
    EXPECT_EQ(AppServices::OpenedURLs().size(), opened);
}
