#pragma once
#include <array>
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

// The master screen: levels up the master form (one level for all heroes,
// 1 to 20; levels 1 to 9 for coins, 10 to 19 for gems) and previews its
// three skills. Made from "UIMain/systemMaster"; the hub hands over `_main`
// and `pointParent` before the first frame.
class SystemMaster : public Component {
    BG_COMPONENT(SystemMaster)
public:
    inline static const std::array<int, 20> price = {0,      15600,  21600,  37800, 45600, 64000, 84000,
                                                     105000, 125000, 150000, 50,    60,    70,    80,
                                                     90,     100,    110,    120,   130,   140};
    inline static const std::array<int, 3> infoPlayer = {4240, 9000, 320};
    inline static const std::array<int, 3> IncreaseinfoPlayer = {730, 548, 53};
    inline static const std::array<int, 3> maxinfoPlayer = {18110, 19412, 1327};

    // ---- set by the template -------------------------------------------------
    Ref<SkeletonGraphic> skeletonHero;
    Ref<Image> ImgPrice;
    std::vector<Ref<Image>> clipStat;  // three bars
    std::array<std::string, 2> spritePrice = {"UI/coin", "UI/gem"};
    Ref<Button> btnUpgrade;
    std::vector<Ref<GameObject>> LockHero;   // heroes 1 and 2
    std::vector<Ref<GameObject>> LockSkill;  // their master skills
    Ref<GameObject> effSuccess;
    Ref<GameObject> pointParent;
    Ref<MainController> _main;
    std::vector<Ref<Text>> textInfoCurrent;  // three values
    Ref<Text> textLevel;
    Ref<Text> textPrice;
    Ref<Text> textCoin;
    Ref<Text> textGem;
    Ref<UpgradeSuccess> _upgradeSuccess;
    Ref<RectTransform> board;

    bool isSKill = false;

    void Start() override;
    void Update() override;

    void OnclickUgrade();
    void OnclickSkill1();
    void OnclickSKill2();
    void OnclickSKill3();
    void OnclickClose();
    void OnclickAddShopGem();
    void OnclickAddShopCoin();
    void SetInfoPlayer();

    static void RegisterTemplates();
    static void RegisterConsoleFields();

private:
    void PlayPreview(const std::string& anim);
    bool listening_ = false;
    bool closing_ = false;
};
