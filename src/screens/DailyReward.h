#pragma once
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "screens/ScreenParts.h"

class Button;
class RectTransform;
class Text;

// The seven-day reward: each new day the hub unlocks the next box, and the
// player collects them here strictly in order. After the seventh the ladder
// is done for good. Made from "UIMain/dailyReward".
class DailyReward : public Component {
    BG_COMPONENT(DailyReward)
public:
    static constexpr int kDays = 7;

    int idCollect = 0;  // the day to collect next = days already collected
    // ---- set by the template ---------------------------------------------------
    Ref<RectTransform> board;
    Ref<GameObject> Selected;
    std::vector<Ref<GameObject>> boxBonus;
    Ref<Button> btnCollect;
    std::vector<Ref<GameObject>> Ticked;
    std::vector<Ref<GameObject>> Locked;
    std::vector<Ref<Text>> textDay;

    void Start() override;
    void Update() override;

    void OnclickCollect();
    void OnclickClose();
    void SetBoxBonus();
    void SetSelected();
    void SetTextDay();
    // Grants day `day`'s reward (0..6).
    static void SetReceive(int day);
    // Days whose state is above 0 (unlocked or collected).
    static int checkNumberBox();

    static void RegisterTemplates();
    static void RegisterConsoleFields();

private:
    std::string language_;
    bool closing_ = false;
};
