#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "screens/ScreenParts.h"

class Button;
class Image;
class MainController;
class RectTransform;
class SkeletonGraphic;
class Text;
class UpgradeSuccess;

// The skill screen: levels up the two skills of each unlocked hero (levels 1
// to 4 for coins, 5 to 9 for gems, 10 at most) and previews each skill on the
// hero's figure. Made from "UIMain/systemSkill"; the hub hands over `_main`
// and `pointParent` before the first frame.
class SystemSkill : public Component {
    BG_COMPONENT(SystemSkill)
public:
    // Prices by skill row (same order as levelSkill) and current level; both
    // skills of a hero share one row. Levels 1..4 in coins, 5..9 in gems.
    inline static const std::array<std::vector<int>, 6> price = {{
        {0, 3700, 4500, 6050, 8250, 8, 15, 22, 30, 42, 55},
        {0, 3700, 4500, 6050, 8250, 8, 15, 22, 30, 42, 55},
        {0, 7000, 8400, 11000, 15000, 12, 20, 32, 45, 60},
        {0, 7000, 8400, 11000, 15000, 12, 20, 32, 45, 60},
        {0, 12000, 14000, 19500, 27500, 15, 25, 39, 54, 72},
        {0, 12000, 14000, 19500, 27500, 15, 25, 39, 54, 72},
    }};
    // Cooldown of skill 0 and 1 at level 1, and at level 10.
    inline static const std::array<std::array<int, 2>, 3> infoSkill = {{{20, 30}, {20, 30}, {20, 30}}};
    inline static const std::array<std::array<int, 2>, 3> maxinfoSkill = {{{11, 21}, {11, 21}, {11, 21}}};

    // ---- set by the template -------------------------------------------------
    Ref<SkeletonGraphic> skeletonHero;
    Ref<Image> ImgPrice;
    std::vector<Ref<Image>> ImgSkill;     // the two skill icons (also their buttons)
    Ref<Image> clipStat;                  // cooldown bar
    std::array<std::string, 2> spritePrice = {"UI/coin", "UI/gem"};
    Ref<Button> btnUpgrade;
    std::vector<Ref<GameObject>> allbtn;  // one hero button per hero
    std::vector<Ref<GameObject>> allHero; // shown only for unlocked heroes
    Ref<GameObject> SelectHero;
    Ref<GameObject> pointParent;
    Ref<MainController> _main;
    Ref<Button> btnClose;
    Ref<GameObject> selectSkill;
    Ref<Text> textInfoCurrent;
    Ref<Text> textNameHero;
    Ref<Text> textLevel;
    Ref<Text> textPrice;
    Ref<Text> textUpgrade;
    Ref<Text> textCoin;
    Ref<Text> textGem;
    Ref<UpgradeSuccess> _upgradeSuccess;
    Ref<RectTransform> board;

    // ---- set by code -------------------------------------------------------------
    int idHr = 0;
    int idSkill = 0;
    bool isSKill = false;  // a preview plays
    Ref<GameObject> tu;    // the tutorial hand this screen made

    // The tutorial binds a hand made on this screen to it and answers with
    // what a tap on the highlighted control does; without it the hand only
    // shows where to tap and the control keeps its own action.
    inline static std::function<std::function<void()>(GameObject* hand, SystemSkill* owner)> SystemSkillTut;

    void Start() override;
    void Update() override;

    void OnclickAllHeroes(int idHero);
    void OnclickSkill1();
    void OnclickSKill2();
    void OnclickUgrade();
    void OnclickAddShopGem();
    void OnclickAddShopCoin();
    void OnclickClose();
    void OnclickCloseTut();
    void SetButtonHero();
    void SetInfoPlayer();

    void ProgressTutorial();
    void ShowTutorial(Button* btn);
    void AfterTutorialUpgrade();

    // Skill row and level of the selection (the level repaired into 1..10).
    int SelectedRow() const { return idSkill + 2 * idHr; }

    static void RegisterTemplates();
    static void RegisterConsoleFields();

private:
    void ShowHero(int idHero);
    void SetSkillMarker();
    void SetFigure();
    void PlayPreview(const std::string& anim, int skill);
    void OnFigureEvent(const std::string& anim);
    void Leave(bool tutorial);
    bool listening_ = false;
    bool closing_ = false;
    ScreenParts::Home upgradeHome_;
};
