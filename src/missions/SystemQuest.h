#pragma once
#include <functional>
#include <vector>
#include "missions/QuestMain.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Text;

// The quest screen ("UIMain/systemQuest"): two tabs, achievements and daily
// missions, each a scrolling list of rows. Claimable rows come first, then
// (achievements only) an unclaimed last mission, then the rest in id order.
//
// The hub that opens it and the sound controller sit above this folder, so
// the screen reaches them through class-wide hooks plugged in at start-up:
// refreshing the hub's red dot when the screen closes, opening the hub's
// shop on a page, and the button sound.
class SystemQuest : public Component {
    BG_COMPONENT(SystemQuest)
public:
    int idPos = 0;
    std::string quest = "UIMain/questRow";  // row template
    std::vector<Ref<GameObject>> btnOn;     // per tab: selected look
    std::vector<Ref<GameObject>> btnOFF;    // per tab: unselected look
    std::vector<Ref<GameObject>> systemAll; // per tab: its page
    Ref<GameObject> pointRedQuestSystem;
    Ref<GameObject> pointRedQuestDaily;
    Ref<GameObject> board;
    std::vector<Ref<GameObject>> content;  // 0 achievements, 1 daily
    Ref<Text> textCoin;
    Ref<Text> textGem;
    Ref<GameObject> pointParent;
    Ref<Component> _main;

    inline static std::function<void(Component* main)> mainSetPointRed;
    inline static std::function<void(Component* main, int page)> mainShowShop;
    inline static std::function<void()> buttonSound;

    void InitParam(Component* _mainA, GameObject* _pointPr);
    void Start() override;
    void Update() override;

    void OnclickBtnAll(int id);
    void OnclickClose();
    void OnclickAddShopGem();
    void OnclickAddShopCoin();
    void SetPointRed();
    void SetPointRedAgain() { SetPointRed(); }
    void LoadMission(QuestMain* _qus, int _type, bool isComplete, bool isLast = false);

    // Row height in the lists, and where each row goes by its sibling place.
    static constexpr float RowHeight = 112.f;
    void LayoutRows();
    static void RegisterConsoleFields();

private:
    bool closing_ = false;
};
