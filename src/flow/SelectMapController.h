#pragma once
#include <array>
#include <string>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Picture.h"

class Button;
class ScrollRect;
class Text;

// The stage map "SelectMap": 75 stage buttons on a sideways-scrolling map,
// the stars earned out of 225, and a ladder of seven star milestones that
// each pay coins once. A tapped stage opens the stage window.
class SelectMapController : public Component {
    BG_COMPONENT(SelectMapController)
public:
    int countStars = 0;
    std::array<int, 7> starsMaxBonus = {24, 36, 55, 75, 120, 175, 200};
    std::array<int, 7> bonusCoin = {5000, 7500, 10000, 12000, 18000, 25000, 40000};

    Ref<GameObject> pointMid;
    Ref<Button> btnStage1;
    Ref<Button> btnStage2;
    Ref<GameObject> pointStage1;
    Ref<GameObject> pointStage2;
    Ref<Text> textStars;
    Ref<Text> textCoin;
    Ref<Text> textGem;
    Ref<Text> textReward;
    Ref<Button> btnReceiveBonus;
    Ref<GameObject> effBonusStar;
    std::string Eff = "UISelectMap/effNewStage";
    std::string bonusToast = "UIMain/BonusToast";
    Ref<ScrollRect> scroll;
    Picture spriteLock, spriteLight, spriteBoss, spriteBonus, spriteBonusGray, starLight, starGray;
    Ref<GameObject> tu;

    void Start() override;
    void Update() override;

    void OnclickStage(int idStage);
    void ShowInfoStage();
    void OnclickBack();
    void OnclickReceiveBonus();
    void OnclickAddShopGem();
    void OnclickAddShopCoin();
    void ShowShop(int idShop);
    void SetChild(GameObject* child);
    void TutorialStage1();
    void TutorialStage2();
    void ShowTutorial(Button* btn, GameObject* point);
    bool checkStar(int maxstar) const { return countStars >= maxstar; }

    // Milestone button and text for the current bonusStars.
    void RefreshBonus();
    bool BonusClaimable() const;
    // Where the map scrolls (0 left end, 1 right end) for a key_stage.
    static float ScrollFor(int keyStage);
    static void RegisterConsoleFields();
};
