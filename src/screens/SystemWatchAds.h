#pragma once
#include <array>
#include <string>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "screens/ScreenParts.h"

class MainController;
class RectTransform;

// The gift dialog: the player watches a rewarded advertisement for 2000
// coins or 10 gems (which one the hub drew into BonusGift). Made from
// "UIMain/systemWatchAds"; the hub hands over `pointParent` and `_main`.
class SystemWatchAds : public Component {
    BG_COMPONENT(SystemWatchAds)
public:
    static constexpr int kGiftCoins = 2000;
    static constexpr int kGiftGems = 10;

    std::array<Ref<GameObject>, 2> bonus;  // the gift pictures: 0 coins, 1 gems
    Ref<GameObject> pointParent;
    Ref<MainController> _main;
    Ref<RectTransform> board;
    bool waiting = false;  // an advertisement was asked for and has not answered

    void Start() override;
    void OnclickWatch();
    void OnclickCancel();
    void SetReward();
    // What the advertisement's answer does (granted even when the dialog is
    // gone by then: the player watched it).
    static void GiftAnswer(bool completed);

    static void RegisterTemplates();
    static void RegisterConsoleFields();
};
