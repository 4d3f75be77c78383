/*
 * Checks the short-lived notices: toasts made by GameManager::ShowNotification and the labels that
 * rise after an upgrade. Objects are opened on the fixture's layer, the clock is stepped by hand,
 * and live objects are counted before and after their expected end. Objects already waiting for
 * destruction are left out of the Live counts. Timing is checked in frames or in seconds, at 60
 * frames per second.
 */
#include <gtest/gtest.h>
#include "ScreenFixture.h"
#include <memory>
#include <set>
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/text/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "screens/ItemSuccess.h"
#include "screens/ScreensRegistry.h"
#include "screens/UpgradeSuccess.h"
#include "state/GameManager.h"
#include "state/Notification.h"

namespace {
using NoticeTest = ScreenFixture;
}  // namespace

TEST_F(NoticeTest, EachTypeShowsItsTermAndAnUnknownTypeKeepsThePlainToast) {
    struct Case { int type; std::string text; };
    for (const Case& c : {Case{0, Localization::Get("Notification/Notifice_DontHaveGem")},
                          Case{2, Localization::Get("Notification/Notifice_NoEnougnBookToAwake")},
                          Case{5, Localization::Get("Notification/Notifice_NotEnough_PieceOfWeapon")},
                          Case{6, "!"}, Case{-1, "!"}}) {
        // The two types without a term log an error on purpose. Clearing the list on every pass
        // makes the count below belong to this case alone.
        Log::SetQuiet(true);
        Log::ClearErrors();
        GameManager::ShowNotification(c.type, layer);
        engine->Frames(1);
        auto toasts = FindObjectsOfType<Notification>();
        ASSERT_EQ(toasts.size(), 1u) << c.type;
        Notification* n = toasts[0];
        EXPECT_EQ(n->typeNotifice, c.type);
        EXPECT_EQ(n->textNotifice->DisplayText(), c.text) << c.type;
        EXPECT_EQ(n->gameObject->parent(), layer);
        EXPECT_EQ(RectOf(n->gameObject)->anchoredPosition(), (Vector2{0, 150}));
        // A type with a term logs nothing, while 6 and -1 log one error each and still show the
        // "!" text.
        EXPECT_EQ(Log::Errors().size(), Notification::TermOf(c.type) ? 0u : 1u) << c.type;
        // Also clears the layer for the next pass, which expects to find exactly one toast.
        engine->Advance(2.5f);
        EXPECT_EQ(Live<Notification>(), 0) << "the toast goes by itself";
    }
}

TEST_F(NoticeTest, TwoToastsInARowRunTheirOwnTimelines) {
    GameManager::ShowNotification(0, layer);
    engine->Advance(0.5f);
    GameManager::ShowNotification(1, layer);
    engine->Frames(1);
    EXPECT_EQ(Live<Notification>(), 2);
    // The first lives about 1.8 s: gone at 2.0 s while the second stays.
    engine->Advance(1.5f);
    EXPECT_EQ(Live<Notification>(), 1);
    EXPECT_EQ(FindObjectsOfType<Notification>()[0]->typeNotifice, 1);
    // The second toast is about 1.5 s old here. Another 0.6 s brings it to about 2.1 s, past the
    // life of 1.8 s.
    engine->Advance(0.6f);
    EXPECT_EQ(Live<Notification>(), 0);
}

TEST_F(NoticeTest, ToastWithoutAParentOrTemplateDoesNotCrash) {
    GameManager::ShowNotification(0, nullptr);
    engine->Frames(1);
    // Without a parent the toast is still created; it just hangs under no layer.
    EXPECT_EQ(Live<Notification>(), 1);
    Resources::RegisterTemplate("NotificeToast", [] { return static_cast<GameObject*>(nullptr); });
    Log::SetQuiet(true);
    // No result is checked for the null template: getting past this call and the next frame is the
    // test.
    GameManager::ShowNotification(0, layer);
    engine->Frames(1);
    // Puts the real templates back in place of the null one registered above.
    RegisterScreens();
}

TEST_F(NoticeTest, ThreeRisingLabelsFollowTheBurstAQuarterStepApart) {
    GameObject* holder = Instantiate("UIMain/upgradeSuccess", layer);
    auto* u = holder->GetComponent<UpgradeSuccess>();
    // The burst and the labels are looked for under this parent, not under the holder.
    u->pointParent = layer;
    u->InstanceEffSuccessThree({30, 5, 2});
    engine->Frames(1);
    // One frame in, the burst is already there but the first label is still waiting for its delay.
    EXPECT_EQ(Live<ItemSuccess>(), 0);
    ASSERT_NE(layer->FindChild("effUpgrade"), nullptr);
    std::vector<int> seenAt;
    std::set<std::string> shown;
    for (int frame = 1; frame <= 40; ++frame) {
        engine->Frames(1);
        // A text enters the set once, so seenAt gets the frame of its first appearance. That is
        // why the three values must differ; labels with no text yet are skipped.
        for (ItemSuccess* l : FindObjectsOfType<ItemSuccess>())
            if (!l->textIncrease->text.empty() && shown.insert(l->textIncrease->text).second) seenAt.push_back(frame);
    }
    ASSERT_EQ(seenAt.size(), 3u);
    // 0.15 s is 9 frames at 60 per second.
    EXPECT_NEAR(seenAt[0], 9, 1);
    EXPECT_NEAR(seenAt[1] - seenAt[0], 9, 1);
    EXPECT_NEAR(seenAt[2] - seenAt[1], 9, 1);
    EXPECT_EQ(shown, (std::set<std::string>{"30", "5", "2"}));
    // The burst is gone at 0.67 s whatever the labels do.
    engine->Advance(0.67f - 41.f / 60.f + 0.05f);
    // 41 frames, about 0.683 s, have run before the last step, which adds about 0.037 s. The check
    // thus falls near 0.72 s, 0.05 s after the burst should end.
    EXPECT_EQ(layer->FindChild("effUpgrade"), nullptr);
    engine->Advance(1);
    EXPECT_EQ(Live<ItemSuccess>(), 0);
}
