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

// The weapon screen: five swords, five guns and three pairs of wings in one
// numbering (0..4 swords, 5..9 guns, 10..12 wings). A weapon is unlocked by
// collecting its pieces (which are kept) or with gems, levelled from 1 to 10
// with coins (levels 1 to 4) then gems (5 to 9), and equipped; the figure
// shows the hero holding it. Made by the hub from "UIMain/systemWeapon",
// which sets `_main` and `pointParent`.
class SystemWeapon : public Component {
    BG_COMPONENT(SystemWeapon)
public:
    // ---- set by the template -----------------------------------------------
    Ref<SkeletonGraphic> skeletonHero;
    Ref<Image> ImgPrice;
    Ref<Image> IconWeapon;
    Ref<Image> clipStat;
    std::array<std::string, 2> spritePrice = {"UI/coin", "UI/gem"};
    Ref<Button> btnUnlock;
    Ref<Button> btnUpgrade;
    Ref<Button> btnPick;
    std::vector<Ref<Button>> allbtn;            // one per weapon index
    std::vector<Ref<GameObject>> LockWeapon;    // one per weapon index
    Ref<GameObject> Select;
    Ref<Button> btnClose;
    Ref<Button> btnWing;
    Ref<GameObject> pointBtnAll;                // normal parent of btnWing and btnUnlock
    Ref<Text> textAttack;
    Ref<Text> textName;
    Ref<Text> textLevel;
    Ref<Text> textPrice;
    Ref<Text> textPiece;
    Ref<Text> textUpgrade;
    Ref<Text> textCoin;
    Ref<Text> textGem;
    Ref<UpgradeSuccess> _upgradeSuccess;
    Ref<RectTransform> board;
    std::vector<Ref<GameObject>> SwordAndGun;   // tab pages: swords, guns, wings
    std::vector<Ref<Button>> tabs;              // the three tab buttons, for their look

    // ---- given by the hub ---------------------------------------------------
    Ref<GameObject> pointParent;
    Ref<MainController> _main;

    // ---- set by code ---------------------------------------------------------
    int idbtnWeapon = 0;
    int idHr = 0;
    int _idWing = 0;   // the wings last shown on the figure
    int idWing = -1;
    bool isGun = false;
    std::string SDA;
    Ref<GameObject> tu;

    // Price of the step from the current level, [weapon][level]: level 0 is
    // the gem unlock, 1..4 coins, 5..9 gems; the last entry is never asked.
    static const std::array<std::array<int, 11>, 13> price;
    // The attack shown at level 10 and the full scale of the attack bar.
    static const std::array<int, 13> maxAttackWeapon;

    // ---- operations --------------------------------------------------------------
    void OnclickBtnAll(int idbtn);
    void OnclickWeapon(int idbtn);
    void OnclickUpgradeWeapon();
    void OnclickUnlock();
    void OnclickPick();
    void OnclickAddShopGem();
    void OnclickAddShopCoin();
    void OnclickClose();
    void OnclickCloseTut();
    void SetInfoWeapon();
    void SetBtnPick();
    void SetLockWeapon();
    void SetSelect();

    // ---- tutorial ------------------------------------------------------------------
    void ProgressTutorial();
    void ShowTutorial(Button* btn);
    void AfterTutorialUpgrade();
    void AfterTutorialPickWing();
    void AfterTutorialUnlock();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The equipped weapon of kind `tab` (0 swords, 1 guns, 2 wings; no
    // wings shows the first pair).
    static int EquippedOfTab(int tab);
    // True when weapon w is the one equipped in its kind.
    static bool IsEquipped(int w);
    // The wing effect the figure makes for wings 0..2.
    static std::string WingEffect(int wing);

    static void RegisterTemplates();
    static void RegisterConsoleFields();

private:
    void ShowFigure(const std::string& data, const std::string& animation);
    void RegisterFigureHandlers();
    void UnregisterFigureHandlers();
    void PlayButtonSound();
    void CloseThen(bool tutorial);
    GameObject* Layer();
    int completeListener_ = -1;
    int eventListener_ = -1;
    bool closing_ = false;
};
