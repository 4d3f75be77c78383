/*
 * Runs the hub: it opens the screens, shows the totals and offers, unlocks the daily reward and
 * points the tutorial hand. Awake brings everything up to date from GameManager, starts two
 * coroutines and saves; from then on taps drive it. A tap handler gets its screen from MakeScreen,
 * passes on what that screen needs and hangs it under pointMid, or under pointMid2 for the shop.
 * Progress is kept in GameManager and the quest data, not in this class.
 */
#include "screens/MainController.h"
#include <algorithm>
#include <numeric>
#include "audio/AudioController.h"
#include "missions/DataController.h"
#include "missions/SystemQuest.h"
#include "screens/TutorialHook.h"
#include "services/AdsController.h"
#include "services/App.h"
#include "services/RateController.h"
#include "state/SaveGameController.h"
#include "platform/core/LocalClock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/system/AppServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "state/GameManager.h"
#include "screens/SystemHero.h"
#include "screens/SystemMaster.h"
#include "screens/SystemPack.h"
#include "screens/SystemShop.h"
#include "screens/SystemShopPiece.h"
#include "screens/SystemSkill.h"
#include "screens/SystemUpgradeTier.h"
#include "screens/SystemWatchAds.h"
#include "screens/SystemWeapon.h"

namespace {
// False for a negative index as well as one past the end, so it can test an id taken straight from
// the game state.
template <class T>
bool validIndex(const std::vector<T>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size());
}

// Draws `count` distinct entries of `pool`, each remaining one equally likely.
std::vector<int> drawDistinct(std::vector<int> pool, int count) {
    // The pool is a copy, so the caller's list stays whole. Erasing each pick prevents repeats:
    // from 0, 2, 5 a first draw of index 1 takes 2 and leaves 0 and 5. A pool shorter than `count`
    // gives fewer entries. The indexing relies on Range leaving out its upper bound.
    std::vector<int> out;
    for (int k = 0; k < count && !pool.empty(); ++k) {
        int i = Random::Range(0, static_cast<int>(pool.size()));
        out.push_back(pool[i]);
        pool.erase(pool.begin() + i);
    }
    return out;
}
}  // namespace

// ---- opening ------------------------------------------------------------------

void MainController::Awake() {
    // The menu music belongs to the sound controller; a hub opened straight
    // from the command line must still have one.
    if (!AudioController::Instance()) AudioController::Create();
    // The order matters. checkMission recomputes the quests and RefreshNewDay may reset the daily
    // ones, so both come before SetPointRed reads them. ProgressTutorial corrects a stray phase
    // before RefreshNewDay and CheckIndexMain compare it.
    SetPickHero();
    checkMission();
    GameManager::TutorialNoSave = 0;
    ProgressTutorial();
    RandomGift();
    RefreshNewDay();
    SetShowPack();
    SetPointRed();
    CheckIndexMain();
    StartCoroutine(WaitForShowPack());
    StartCoroutine(WaitForRewardedAdReady());
    // Coming back from a battle is when progress changed the most; keep it
    // even if the game is killed on the hub.
    SaveGameController::SaveGame();
}

void MainController::Update() {
    // Written every frame, so code that changes the totals need not tell the hub.
    if (Text* t = textCoin.get()) t->text = std::to_string(GameManager::totalCoin);
    if (Text* t = textGem.get()) t->text = std::to_string(GameManager::totalGem);
}

// ---- screens -------------------------------------------------------------------

void MainController::PlayButtonSound() {
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
}

// Falls back to the coming-soon window both when no template exists and when making it gives
// nothing, so the handlers use the result without a null check. That window has none of the screen
// components they look for, so their set-up is skipped.
GameObject* MainController::MakeScreen(const std::string& path) {
    if (Resources::HasTemplate(path))
        if (GameObject* made = Instantiate(path)) return made;
    Log::Debug("no screen at " + path + " yet; showing the coming-soon window");
    return MakeComingSoon(path);
}

void MainController::OnclickHero() {
    PlayButtonSound();
    GameObject* made = MakeScreen("UIMain/systemHero");
    // The screen gets its links before SetChild puts it in place and activates it; the other
    // handlers keep the same order.
    if (auto* screen = made->GetComponent<SystemHero>()) screen->SetMainAndPointParent(this, pointMid2.get());
    SetChild(made);
}

void MainController::OnclickWeapon() {
    PlayButtonSound();
    GameObject* made = MakeScreen("UIMain/systemWeapon");
    if (auto* screen = made->GetComponent<SystemWeapon>()) {
        screen->pointParent = pointMid2.get();
        screen->_main = this;
    }
    SetChild(made);
}

void MainController::OnclickSkill() {
    PlayButtonSound();
    GameObject* made = MakeScreen("UIMain/systemSkill");
    if (auto* screen = made->GetComponent<SystemSkill>()) {
        screen->pointParent = pointMid2.get();
        screen->_main = this;
    }
    SetChild(made);
}

void MainController::OnclickMaster() {
    PlayButtonSound();
    GameObject* made = MakeScreen("UIMain/systemMaster");
    if (auto* screen = made->GetComponent<SystemMaster>()) {
        screen->pointParent = pointMid2.get();
        screen->_main = this;
    }
    SetChild(made);
}

void MainController::OnclickUpgradeTier(int _idHr) {
    PlayButtonSound();
    GameObject* made = MakeScreen("UIMain/systemUpgradeTier");
    if (auto* screen = made->GetComponent<SystemUpgradeTier>()) screen->SetInfo(_idHr, pointMid2.get(), nullptr);
    SetChild(made);
}

void MainController::OnclickQuest() {
    PlayButtonSound();
    GameObject* made = MakeScreen("UIMain/systemQuest");
    if (auto* screen = made->GetComponent<SystemQuest>()) screen->InitParam(this, pointMid2.get());
    SetChild(made);
}

void MainController::OnclickShopPiece() {
    PlayButtonSound();
    GameObject* made = MakeScreen("UIMain/systemShopPiece");
    if (auto* screen = made->GetComponent<SystemShopPiece>()) screen->InitParam(this, pointMid2.get());
    SetChild(made);
}

void MainController::OnclickGift() {
    PlayButtonSound();
    GameObject* made = MakeScreen("UIMain/systemWatchAds");
    if (auto* screen = made->GetComponent<SystemWatchAds>()) {
        screen->pointParent = pointMid2.get();
        screen->_main = this;
    }
    SetChild(made);
}

void MainController::OnclickSetting() {
    PlayButtonSound();
    SetChild(MakeScreen("UIMain/systemSetting"));
}

void MainController::OnclickEvent() {
    PlayButtonSound();
    ShowDailyReward();
}

// WaitForShowPack also opens an offer through here, so the button sound is heard then too.
void MainController::OnclickPack(int idPack) {
    PlayButtonSound();
    GameObject* made = MakeScreen("UIMain/systemPack");
    if (auto* screen = made->GetComponent<SystemPack>()) {
        screen->idPack = idPack;
        screen->_main = this;
    }
    SetChild(made);
}

void MainController::OnclickShop() {
    PlayButtonSound();
    ShowShop(0);
}

void MainController::OnclickAddShopGem() {
    PlayButtonSound();
    ShowShop(0);
}

void MainController::OnclickAddShopCoin() {
    PlayButtonSound();
    ShowShop(1);
}

// Shop 0 opens for the plain shop button and the gem counter, 1 for the coin counter. The shop
// hangs under pointMid2, the point handed to other screens, while those screens themselves hang
// under pointMid.
void MainController::ShowShop(int idShop) {
    GameObject* made = MakeScreen("UIMain/systemShop");
    if (auto* screen = made->GetComponent<SystemShop>()) {
        screen->InitParam(this, pointMid2.get());
        screen->idbtnShop = idShop;
    }
    SetChildShop(made);
}

// Silent, because RefreshNewDay also opens the board without a tap; OnclickEvent adds the sound.
void MainController::ShowDailyReward() { SetChild(MakeScreen("UIMain/dailyReward")); }

namespace {
// The parent is set first, since the position and scale that follow are relative to it. Activation
// comes last, when the child is already in place.
void placeUnder(GameObject* child, GameObject* parent) {
    if (!child) return;
    child->SetParent(parent);
    child->transform.localPosition = {0, 0, 0};
    child->transform.localScale = {1, 1, 1};
    RectOf(child)->SetAnchoredPosition({0, 0});
    child->SetActive(true);
}
}  // namespace

void MainController::SetChild(GameObject* child) { placeUnder(child, pointMid.get()); }

void MainController::SetChildShop(GameObject* child) { placeUnder(child, pointMid2.get()); }

void MainController::OnclickStart() {
    PlayButtonSound();
    SceneManager::LoadScene("SelectMap");
}

void MainController::OnclickRate() {
    if (RateController* r = App::Rate.get()) r->OpenStore();
    // Set on every tap, even when there is no rate controller to open the store.
    GameManager::key_rate = 1;
}

void MainController::OnclickGiftCode() {
    // The app link only opens where the social app is installed; the web
    // page is the way in for everyone else.
    if (!AppServices::OpenURL(socialAppLink)) AppServices::OpenURL(socialWebLink);
}

void MainController::HideGift() {
    if (GameObject* g = btnGift.get()) g->SetActive(false);
}

// ---- state shown on the hub ---------------------------------------------------

void MainController::SetPickHero() {
    GameObject* mark = selectHero.get();
    // A hero id without an entry in DePlayer leaves the marker where it is.
    if (!mark || !validIndex(DePlayer, GameManager::idHero) || !DePlayer[GameManager::idHero]) return;
    mark->SetParent(DePlayer[GameManager::idHero].get());
    mark->transform.localScale = {1, 1, 1};
    RectOf(mark)->SetAnchoredPosition({0, 32});
}

void MainController::checkMission() {
    DataController::RecomputeFromGameState();
}

void MainController::checkMissionHero() {
    // Quests 0 to 2 share their ids with the heroes, and their progress is simply that hero's
    // level.
    for (int id = 0; id < 3; ++id)
        if (QuestMain* q = DataController::GetQuestSystemByID(id)) q->progress = GameManager::levelHero[id];
}

void MainController::SetPointRed() {
    // Update does not refresh the dot, so this has to be called again whenever a reward becomes
    // claimable or is claimed.
    if (GameObject* dot = pointRed.get())
        dot->SetActive(DataController::AnySystemClaimable() || DataController::AnyDailyClaimable());
}

// A pack is on offer while its _promoPack entry is 0; pack 4 also drops out once levelHero[2] is
// above or below 0. With five buttons, entries 0, 1, 0, 0, 0 and that level at 3, the result is 0,
// 2, 3. The shorter of the two lists sets the limit.
std::vector<int> MainController::EligiblePacks() const {
    std::vector<int> ids;
    for (int i = 0; i < static_cast<int>(btnAllPack.size()) && i < static_cast<int>(GameManager::_promoPack.size()); ++i) {
        if (GameManager::_promoPack[i] != 0) continue;
        if (i == 4 && GameManager::levelHero[2] != 0) continue;
        ids.push_back(i);
    }
    return ids;
}

// Switches on up to two offers and none off, so the buttons have to start hidden.
void MainController::SetShowPack() {
    for (int id : drawDistinct(EligiblePacks(), 2))
        if (GameObject* b = btnAllPack[id].get()) b->SetActive(true);
    LayoutPacks();
}

void MainController::LayoutPacks() {
    // The shown offers stack from the top of their column, whichever they are.
    float y = 120;
    for (auto& ref : btnAllPack)
        if (GameObject* b = ref.get(); b && b->activeSelf()) {
            // Only shown buttons take a step down: with packs 1 and 4 showing, 1 sits at 120 and 4
            // at -10, with no gap for those between.
            RectOf(b)->SetAnchoredPosition({0, y});
            y -= 130;
        }
}

// Hides the offers whose entry has become 1 and closes the gaps; it does not draw new ones in
// their place.
void MainController::SetBtnPack() {
    for (int i = 0; i < static_cast<int>(btnAllPack.size()) && i < static_cast<int>(GameManager::_promoPack.size()); ++i)
        if (GameManager::_promoPack[i] == 1)
            if (GameObject* b = btnAllPack[i].get()) b->SetActive(false);
    LayoutPacks();
}

// Gives 0 or 1, as the upper bound is left out.
void MainController::RandomGift() { GameManager::BonusGift = Random::Range(0, 2); }

// Counts boxes unlocked but not yet collected: 2, 1, 1, 0, 0, 0, 0 gives 2.
// DailyReward::checkNumberBox would give 3, as it includes collected ones.
int MainController::checkDailyReward() {
    return static_cast<int>(std::count(GameManager::BonusDailyRewards.begin(), GameManager::BonusDailyRewards.end(), 1));
}

bool MainController::ApplyDayChange(int dayOfYear) {
    // Days are compared for being different, not later, so the turn of the year from 365 to 1
    // counts as a new day.
    if (dayOfYear == GameManager::_saveDay) return false;
    // One change unlocks one box, however many days went by: from day 40 to 45 a single 0 becomes
    // 1. When no 0 is left the ladder stays as it is, but the daily quests below are still reset.
    for (int& r : GameManager::BonusDailyRewards)
        if (r == 0) {
            r = 1;
            break;
        }
    GameManager::_saveDay = dayOfYear;
    DataController::ResetDaily();
    return true;
}

void MainController::RefreshNewDay() {
    ApplyDayChange(LocalClock::Now().DayOfYear());
    // The board opens by itself only past phase 6, not in phase 11, and only with a box waiting.
    // Setting countDailyReward to 1 keeps it from opening again on later calls while that value
    // stands.
    if (GameManager::countDailyReward == 0 && GameManager::Tutorial > 6 && GameManager::Tutorial != 11 &&
        checkDailyReward() > 0) {
        ShowDailyReward();
        GameManager::countDailyReward = 1;
    }
}

void MainController::CheckIndexMain() {
    // Leaving here keeps the request in indexMain, so it is still there for a hub opened at phase
    // 6 or later.
    if (GameManager::Tutorial < 6) return;
    if (GameManager::indexMain == 0) OnclickHero();
    else if (GameManager::indexMain == 1) OnclickWeapon();
    // The request is used once; left standing, it would open the same screen on every return to
    // the hub.
    if (GameManager::indexMain != -1) GameManager::indexMain = -1;
}

Routine MainController::WaitForShowPack() {
    std::vector<int> ids = EligiblePacks();
    co_await WaitForSeconds{1.f};
    // The counter restarts only when an offer really opens. With no eligible pack it stays at 7 or
    // more, and a later hub tries again.
    if (GameManager::countLevelComplete >= 7 && !ids.empty()) {
        GameManager::countLevelComplete = 0;
        OnclickPack(ids[Random::Range(0, static_cast<int>(ids.size()))]);
    }
}

// The gift button stays hidden until an ad is ready. The first test comes before any wait, so a
// ready ad shows it at once; otherwise it is tried every 5 seconds. The controller is fetched anew
// each round because it may not exist yet. After the first success the watch ends and does not
// hide the button again.
Routine MainController::WaitForRewardedAdReady() {
    HideGift();
    while (true) {
        AdsController* ads = App::Ad.get();
        if (ads && ads->IsRewardedAdReady()) {
            if (GameObject* g = btnGift.get()) g->SetActive(true);
            co_return;
        }
        co_await WaitForSeconds{5.f};
    }
}

// ---- tutorial --------------------------------------------------------------------

void MainController::ProgressTutorial() {
    // Every phase resumes here; a value between phases (set by hand, or an
    // old save) would show no hand at all and never finish.
    const int phase = GameManager::TutorialPhaseAtOrBelow(GameManager::Tutorial);
    if (phase != GameManager::Tutorial) {
        Log::Error("Tutorial " + std::to_string(GameManager::Tutorial) + " is not a tutorial phase; going on from " +
                   std::to_string(phase));
        GameManager::Tutorial = phase;
    }
    // Phases 0, 4 and 12 share the start button, and 2 and 11 the weapon button. A phase without a
    // case shows no hand on the hub.
    switch (GameManager::Tutorial) {
        case 0: case 4: case 12: ShowTutorial(btnStart.get()); break;
        case 1: ShowTutorial(btnHero.get()); break;
        case 2: case 11: ShowTutorial(btnWp.get()); break;
        case 3: ShowTutorial(btnUnit.get()); break;
        default: break;
    }
}

void MainController::ShowTutorial(Button* btn) {
    if (!btn) return;
    // The hand is placed by the button's position, so the layout has to be worked out first; Awake
    // calls this while the hub is only just being set up.
    RectTransform::ApplyLayoutTree(gameObject);
    if (GameObject* hand = TutorialHook::Show(this, btn, pointMid.get(), btn->transform().position(), false)) tu = hand;
}

// Ids 0, 1 and 2 are the hero, weapon and unit buttons. Another id, or no pointBtn to return to,
// changes nothing.
void MainController::btnComeBack(int id) {
    Button* b = id == 0 ? btnHero.get() : id == 1 ? btnWp.get() : id == 2 ? btnUnit.get() : nullptr;
    if (!b || !pointBtn) return;
    b->gameObject->SetParent(pointBtn.get(), true);
    // The tap the hand added goes with it; the button's own action is back.
    b->heldBy = nullptr;
    b->onClick.RemoveAllListeners();
}

// These four point the hand without looking at the saved phase, so the caller must know which step
// is due.
void MainController::TutorialSelectMap() { ShowTutorial(btnStart.get()); }
void MainController::TutorialHero() { ShowTutorial(btnHero.get()); }
void MainController::TutorialWeapon() { ShowTutorial(btnWp.get()); }
void MainController::TutorialUnit() { ShowTutorial(btnUnit.get()); }

// ---- coming soon -------------------------------------------------------------------

GameObject* MainController::MakeComingSoon(const std::string& path) {
    // The shade itself is the close button, so it covers the canvas and a tap anywhere on it
    // closes the window. It is made without a parent; SetChild or SetChildShop places it.
    Image* shade = UIFactory::CreateImage("comingSoon", nullptr, Picture::Solid({0, 0, 0, 0.55f}), {0, 0}, {1280, 720});
    RectOf(shade->gameObject)->Stretch();
    Button* close = shade->gameObject->AddComponent<Button>();
    Ref<GameObject> self(shade->gameObject);
    close->onClick.AddPersistentListener([self] {
        if (GameObject* g = self.get()) Destroy(g);
    });
    Text* t = UIFactory::CreateText("textComingSoon", shade->gameObject, "", 40, {0, 0}, {700, 120});
    t->term = "UIText/Main_ComingSoon";
    t->bestFit = true;
    return shade->gameObject;
}

void MainController::RegisterConsoleFields() {
    auto c = ConsoleClass<MainController>::Component();
    CONSOLE_FIELD(c, textCoin);
    CONSOLE_FIELD(c, textGem);
    CONSOLE_FIELD(c, selectHero);
    CONSOLE_FIELD(c, pointRed);
    CONSOLE_FIELD(c, btnGift);
    CONSOLE_FIELD(c, btnAllPack);
    CONSOLE_FIELD(c, DePlayer);
    CONSOLE_FIELD(c, tu);
    CONSOLE_FIELD(c, socialAppLink);
    CONSOLE_FIELD(c, socialWebLink);
    // The pointer type fits only handlers without arguments, so OnclickPack and
    // OnclickUpgradeTier, which take an id, cannot be registered through it.
    auto method = [&c](const char* name, void (MainController::*fn)()) { c.Method(name, fn); };
    method("OnclickHero", &MainController::OnclickHero);
    method("OnclickWeapon", &MainController::OnclickWeapon);
    method("OnclickSkill", &MainController::OnclickSkill);
    method("OnclickMaster", &MainController::OnclickMaster);
    method("OnclickQuest", &MainController::OnclickQuest);
    method("OnclickShopPiece", &MainController::OnclickShopPiece);
    method("OnclickGift", &MainController::OnclickGift);
    method("OnclickSetting", &MainController::OnclickSetting);
    method("OnclickEvent", &MainController::OnclickEvent);
    method("OnclickShop", &MainController::OnclickShop);
    method("OnclickStart", &MainController::OnclickStart);
    method("OnclickRate", &MainController::OnclickRate);
    method("OnclickGiftCode", &MainController::OnclickGiftCode);
    method("checkMission", &MainController::checkMission);
    method("SetPointRed", &MainController::SetPointRed);
    method("SetShowPack", &MainController::SetShowPack);
    method("SetBtnPack", &MainController::SetBtnPack);
    method("RefreshNewDay", &MainController::RefreshNewDay);
    method("ProgressTutorial", &MainController::ProgressTutorial);
}
