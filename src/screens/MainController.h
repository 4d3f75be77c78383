#pragma once
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Button;
class Text;

// The hub between battles: the root component of the "Main" scene. It shows
// the coins and gems, marks the chosen hero, opens every progression screen
// on top of itself, starts the stage map, and on opening does the day-change
// bookkeeping, refreshes the missions that follow from the game state,
// offers packs, shows the daily reward once per run, re-opens a screen the
// lose window asked for and points the tutorial hand at the next button.
//
// How a screen gets the hub. Every screen is a template under "UIMain/...".
// The hub makes it with Instantiate (which runs Awake only), finds the
// screen's component on the made root object, hands over the references
// right away — before the screen's Start, so a screen must not use them in
// Awake — and then places the root under pointMid (SetChild) or, for the
// shop, pointMid2 (SetChildShop):
//   "UIMain/systemHero"        SystemHero::SetMainAndPointParent(MainController*, GameObject*)
//   "UIMain/systemWeapon"      SystemWeapon:  _main = hub, pointParent = pointMid2
//   "UIMain/systemSkill"       SystemSkill:   _main = hub, pointParent = pointMid2
//   "UIMain/systemMaster"      SystemMaster:  _main = hub, pointParent = pointMid2
//   "UIMain/systemUpgradeTier" SystemUpgradeTier::SetInfo(int idHero, GameObject* pointParent, SystemHero* = nullptr)
//   "UIMain/systemQuest"       SystemQuest::InitParam(MainController*, GameObject*)
//   "UIMain/systemShopPiece"   SystemShopPiece::InitParam(MainController*, GameObject*)
//   "UIMain/systemWatchAds"    SystemWatchAds: _main = hub, pointParent = pointMid2
//   "UIMain/systemSetting"     nothing
//   "UIMain/dailyReward"       nothing
//   "UIMain/systemPack"        SystemPack:    idPack = id, _main = hub
//   "UIMain/systemShop"        SystemShop::InitParam(MainController*, GameObject*), idbtnShop = page
// `_main` may be a MainController* or a Ref<MainController>, `pointParent` a
// GameObject* or a Ref<GameObject>: the hub assigns raw pointers. A path
// with no template yet opens a small "coming soon" window, so no button of
// the hub ever does nothing.
class MainController : public Component {
    BG_COMPONENT(MainController)
public:
    // ---- set by the scene --------------------------------------------------
    Ref<Text> textCoin;
    Ref<Text> textGem;
    std::vector<Ref<GameObject>> DePlayer;  // one slot per hero id 0..2
    Ref<GameObject> selectHero;
    Ref<GameObject> pointMid;   // full screens go here
    Ref<GameObject> pointMid2;  // drawn above pointMid: the shop, and every screen's pointParent
    Ref<GameObject> pointBtn;   // normal parent of the four main buttons
    Ref<Button> btnStart;
    Ref<Button> btnHero;
    Ref<Button> btnWp;
    Ref<Button> btnUnit;
    Ref<GameObject> pointRed;           // red dot on the quest button
    std::vector<Ref<GameObject>> btnAllPack;  // index = pack id 0..4
    Ref<GameObject> btnGift;
    // Where the social button goes: the app link first, the web page as a
    // fallback. Settings, so a build can point them elsewhere.
    std::string socialAppLink = "bladeguard-social://page/bladeguard";
    std::string socialWebLink = "https://social.bladeguard.example/bladeguard";

    // ---- opening -------------------------------------------------------------
    void Awake() override;  // the opening steps, in order
    void Update() override;  // coin and gem labels

    // ---- screens -------------------------------------------------------------
    void OnclickHero();
    void OnclickWeapon();
    void OnclickSkill();
    void OnclickMaster();
    void OnclickUpgradeTier(int _idHr);
    void OnclickQuest();
    void OnclickShopPiece();
    void OnclickGift();
    void OnclickSetting();
    void OnclickEvent();
    void OnclickPack(int idPack);
    void OnclickShop();
    void OnclickAddShopGem();
    void OnclickAddShopCoin();
    void ShowShop(int idShop);
    void ShowDailyReward();
    void SetChild(GameObject* child);
    void SetChildShop(GameObject* child);
    void OnclickStart();
    void OnclickRate();
    void OnclickGiftCode();
    void HideGift();

    // ---- state shown on the hub ------------------------------------------
    void SetPickHero();
    void checkMission();
    void checkMissionHero();
    void SetPointRed();
    void SetShowPack();
    void SetBtnPack();
    void RandomGift();
    void RefreshNewDay();
    void CheckIndexMain();
    Routine WaitForShowPack();
    Routine WaitForRewardedAdReady();

    // ---- tutorial ------------------------------------------------------------
    void ProgressTutorial();
    void ShowTutorial(Button* btn);
    void btnComeBack(int id);
    void TutorialSelectMap();
    void TutorialHero();
    void TutorialWeapon();
    void TutorialUnit();

    // ---- helpers shared with tests and the map --------------------------
    // The pack ids that may be offered now: not taken, and the hero pack (4)
    // only while hero 2 is locked.
    std::vector<int> EligiblePacks() const;
    // Number of daily rewards waiting to be collected.
    static int checkDailyReward();
    // The day change for a given day of the year (1..366); true when it was
    // a new day. RefreshNewDay calls it with today's date.
    static bool ApplyDayChange(int dayOfYear);
    // A small window that says the screen at `path` is not there yet and
    // closes on tap; used when a template is missing.
    static GameObject* MakeComingSoon(const std::string& path);

    static void RegisterConsoleFields();

private:
    friend class MainScene;
    // Makes the screen at `path`; falls back to the coming-soon window.
    GameObject* MakeScreen(const std::string& path);
    void PlayButtonSound();
    void LayoutPacks();
    Ref<GameObject> tu;
};
