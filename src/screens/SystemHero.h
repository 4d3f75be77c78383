#pragma once
#include <array>
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Button;
class Image;
class MainController;
class RectTransform;
class SkeletonGraphic;
class Text;
class UpgradeSuccess;

// The hero screen: the three heroes, unlocked with gems and levelled with
// coins (levels 1 to 9) then gems (10 to 19) up to level 20; the pick button
// that sends the shown hero into battle; the animated figure that previews
// the hero's two skills; and the tier button that awakens the hero or opens
// the tier dialog. Made by the hub from "UIMain/systemHero", which hands it
// the hub and its upper layer through SetMainAndPointParent.
class SystemHero : public Component {
    BG_COMPONENT(SystemHero)
public:
    // ---- set by the template -----------------------------------------------
    Ref<SkeletonGraphic> skeletonHero;
    Ref<Image> ImgPrice;
    Ref<Image> ImgBook;
    std::vector<Ref<Image>> ImgSkill;         // two skill icons
    std::vector<Ref<Image>> clipStat;         // health, damage, armour bars (fill 0..1)
    std::array<std::string, 2> spritePrice = {"UI/coin", "UI/gem"};
    std::array<std::string, 3> spriteBook = {"UI/book0", "UI/book1", "UI/book2"};
    Ref<Button> btnUpgrade;
    Ref<Button> btnPick;
    Ref<Button> btnUpgradeTier;
    std::vector<Ref<Button>> allbtn;          // one per hero
    std::vector<Ref<GameObject>> LockHero;    // lock marks of heroes 1 and 2
    Ref<GameObject> SelectHero;
    Ref<Button> btnClose;
    std::vector<Ref<Text>> textInfoCurrent;   // three stat values
    Ref<Text> textNameHero;
    Ref<Text> textLevel;
    Ref<Text> textPrice;
    Ref<Text> textUpgrade;
    Ref<Text> textUpgradeTier;
    Ref<Text> textExpTier;
    Ref<Text> textCoin;
    Ref<Text> textGem;
    Ref<UpgradeSuccess> _upgradeSuccess;
    Ref<RectTransform> board;

    // ---- set by code -----------------------------------------------------------
    int idHr = 0;
    Ref<GameObject> pointParent;
    Ref<MainController> _main;
    Ref<GameObject> tu;
    std::string SDA;      // the figure's skeleton data path
    bool isSKill = false;

    // Price of the step from the current level, [hero][level]: level 0 is the
    // unlock (gems), 1..9 coins, 10..19 gems.
    static const std::array<std::array<int, 20>, 3> price;
    // Stats at level 20: the full scale of the bars.
    static const std::array<std::array<int, 3>, 3> maxinfoPlayer;

    // ---- operations --------------------------------------------------------------
    void SetMainAndPointParent(MainController* _mainA, GameObject* _pointPr);
    void OnclickAllHeroes(int idHero);
    void OnclickUgrade();
    void OnclickPickHero();
    void OnclickUpgradeTier();
    void OnclickSkill1();
    void OnclickSKill2();
    void OnclickAddShopGem();
    void OnclickAddShopCoin();
    void OnclickClose();
    void OnclickCloseTut();
    void SetInfoPlayer();
    void SetInfoTier();

    // ---- tutorial ------------------------------------------------------------------
    void ProgressTutorial();
    void ShowTutorial(Button* btn);
    void AfterTutorialUpgrade();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The effect a skill preview makes: its template and where, in figure
    // units from the figure's feet. Empty name for an animation that has none.
    struct SkillEffect {
        std::string path;
        float x = 0, y = 0;
    };
    static SkillEffect EffectFor(const std::string& animation, int hero);

    static void RegisterTemplates();
    static void RegisterConsoleFields();

private:
    void ShowFigure();
    void RegisterFigureHandlers();
    void UnregisterFigureHandlers();
    void PlayButtonSound();
    void CloseThen(bool tutorial);
    int completeListener_ = -1;
    int eventListener_ = -1;
    bool closing_ = false;
};
