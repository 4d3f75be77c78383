/*
 * Directs one battle screen: Awake resets the shared GameManager state, Start loads the background
 * and picks the tutorial step, and button taps go on to the hero. Win, Lose and LoseHouse set
 * GameManager::isWin, which marks a decided battle whichever way it went, and open the result
 * window after a delay. Events heard while the component is enabled become damage numbers and a
 * coin count-up. In the tutorial a button is lent to the hand object, and each AfterTutorial step
 * takes it back first. Pause, offer, tutorial and final slow motion all write the one
 * Time::timeScale.
 */
#include "battle/UIGamePlay.h"
#include "battle/BattleHud.h"
#include "battle/EffectSummonMaster.h"
#include "battle/SkillUIController.h"
#include <algorithm>
#include <cmath>
#include "battle/PlaneSupport.h"
#include "battle/PlayerController.h"
#include "battle/SystemWinController.h"
#include "battle/SpawnEnemy.h"
#include "battle/TextBlood.h"
#include "battle/TutorialHand.h"
#include "audio/AudioController.h"
#include "missions/EventManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/CameraShake.h"
#include "platform/core/Random.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/core/Tweens.h"
#include "platform/render/Display.h"
#include "platform/render/WorldText.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"

// The power-up offer window comes with the result windows; until it is in
// the build the offer opens without being told who its director is.
#if __has_include("battle/SystemWatchAdsGamePlay.h")
#include "battle/SystemWatchAdsGamePlay.h"
// Lets HandOverToAdsWindow name the window's type; without it that function compiles to a no-op.
#define BG_HAVE_WATCH_ADS_WINDOW 1
#endif

namespace {
// Background numbers of one 20-stage cycle; the fixed-arena stages (the 3rd
// and 4th of every five) stand in a "Defense" field.
constexpr std::array<int, 20> kBackgroundCycle = {0, 1, 4, 5, 2, 3, 0, 5, 5, 1, 2, 3, 6, 5, 0, 1, 2, 7, 5, 3};

// ZoomCamera has set half speed by then, so these 2 game seconds last 4 real ones and the 2 s zoom
// is over before the window comes.
constexpr float kResultDelay = 2.f;       // game seconds from the finish to the result window
constexpr float kSlowMotion = 0.5f;
constexpr float kZoomFrom = 2.f, kZoomTo = 3.f, kZoomTime = 2.f;  // real seconds
constexpr float kCurtainFade = 0.5f;
constexpr float kGroupSlide = 0.5f;
constexpr float kGroupOut = 520.f;
constexpr float kCountUpTime = 0.25f;
constexpr float kSupportPlaneDelay = 25.f;
constexpr int kPotionHeal = 30000;
constexpr int kUnitCost = 10;  // gems

void playButtonSound() {
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
}

int backgroundNumber(int stageIndex) {
    // A remainder keeps the sign of the dividend in C++, so -1 stays -1 and is moved up to 19.
    // Stage index 23 gives 3 and with it background number 5.
    int i = stageIndex % 20;
    if (i < 0) i += 20;
    return kBackgroundCycle[static_cast<size_t>(i)];
}
}  // namespace

// Unrolls the 20-entry cycle over 75 stages: three full rounds and the first 15 entries of a
// fourth.
std::array<int, 75> UIGamePlay::MakeBackgroundCycle() {
    std::array<int, 75> out{};
    for (int i = 0; i < 75; ++i) out[static_cast<size_t>(i)] = backgroundNumber(i);
    return out;
}

std::string UIGamePlay::BackgroundName(int stageIndex) { return BackgroundNames[backgroundNumber(stageIndex)]; }

// Sets the camera's orthographic size, which is half the visible height. Once ZoomCamera has
// anchored the lower edge, the centre is kept at that edge plus the size, so growing from 2 to 3
// raises the camera by 1 and the ground stays at the bottom of the screen.
void UIGamePlay::SetRunSize(float value) {
    _size = value;
    Camera* cam = MainCamera.get();
    if (!cam) return;
    cam->orthographicSize = value;
    if (zoomAnchored_) {
        Vector3 p = cam->gameObject->transform.position();
        cam->gameObject->transform.SetPosition({p.x, zoomBottom_ + value, p.z});
    }
}

// ---- opening ----------------------------------------------------------------

void UIGamePlay::Awake() {
    // A camera that is already wired in wins; the main one is the fallback.
    if (!MainCamera) MainCamera = Camera::main();
    crrStage = GameManager::stage;
    if (Text* t = textStage.get())
        t->text = Localization::Get("UIText/SelectMap_Stage") + " " + std::to_string(crrStage + 1);
    // Emptied before the hero wakes: it adds itself to Allies after this.
    GameManager::Allies.clear();
    GameManager::AllEnemies.clear();
    // These flags are static and outlive the scene, so what the last battle left in them is
    // cleared before this one reads them.
    GameManager::isStop = false;
    GameManager::isWin = false;
    GameManager::isMSGamePlay = true;
    // RunText counts up from this figure, so the first pickup starts from the coins already owned.
    numberCoin = GameManager::totalCoin;
    StartMusic();
    SetWidthHeightWarningRed();
    FadeStartPanel();
}

void UIGamePlay::StartMusic() {
    AudioSource* music = AudioGamePlay.get();
    if (!music) return;
    // A clip already set on the source is kept; the battle track is only the default.
    if (!music->clip) music->clip = Audio::LoadClip("battleMusic");
    music->loop = true;
    // The mute is settled before Play, so nothing is heard at the start when sound is off.
    SyncMusicMute();
    music->Play();
}

// Update calls this too, so a change of key_sound during the battle takes effect within a frame.
void UIGamePlay::SyncMusicMute() {
    if (AudioSource* music = AudioGamePlay.get()) music->mute = GameManager::key_sound == 0;
}

// Fades the curtain to full transparency and then destroys it, so that no invisible image stays
// over the screen.
void UIGamePlay::FadeStartPanel() {
    Image* curtain = StartPanel.get();
    if (!curtain) return;
    curtain->gameObject->SetActive(true);
    Ref<GameObject> curtainObj(curtain->gameObject);
    curtain->DOColor(Color{1, 1, 1, 0}, kCurtainFade).SetEase(Ease::Linear).OnComplete([curtainObj] {
        if (GameObject* g = curtainObj.get()) Destroy(g);
    });
}

void UIGamePlay::Start() {
    LoadBackground();
    if (Image* icon = IconHero.get()) {
        int hero = GameManager::idHero;
        // A hero index without an entry in spriteIconHero leaves both pictures as they were.
        if (hero >= 0 && hero < static_cast<int>(spriteIconHero.size())) {
            icon->sprite = spriteIconHero[static_cast<size_t>(hero)];
            icon->SetNativeSize();
            if (Image* thumb = IconThumb.get()) thumb->sprite = icon->sprite;
        }
    }
    RefreshCounters();
    GreyOutMissingActions();
    StartTutorialOrSupport();
}

void UIGamePlay::GreyOutMissingActions() {
    // Buttons whose action is not in the game yet read as unavailable
    // rather than doing nothing when tapped.
    if (Button* b = btnCallUnit.get()) b->interactable = Resources::HasTemplate("UIGamePlay/Unit");
    // OnclickSpecial repeats this test, because a disabled button does not stop a direct call.
    if (Button* b = btnSpecial.get()) b->interactable = Resources::HasTemplate("UIGamePlay/bgSummonMaster");
}

void UIGamePlay::LoadBackground() {
    GameObject* parent = pointBg.get();
    GameObject* bg = Instantiate("UIGamePlay/" + BackgroundName(crrStage), parent);
    if (!bg) return;
    // Scale and position are reset after parenting, so the background sits exactly on pointBg
    // whatever offset its template carries.
    bg->transform.localScale = {1, 1, 1};
    bg->transform.localPosition = {0, 0, 0};
}

// Stops at the shorter of the two lists, so a label without a stock entry, or a stock entry
// without a label, does no harm.
void UIGamePlay::RefreshCounters() {
    for (size_t k = 0; k < textItemSupport.size() && k < GameManager::itemSupport.size(); ++k)
        if (Text* t = textItemSupport[k].get()) t->text = "x" + std::to_string(GameManager::itemSupport[k]);
    if (Text* t = textCoin.get()) t->text = std::to_string(GameManager::totalCoin);
    if (Text* t = textGem.get()) t->text = std::to_string(GameManager::totalGem);
}

// Chooses the opening by tutorial progress: 0 is the guided first battle, 5 on the second stage
// teaches the summon, 6 on the third teaches the unit call, and from 9 on a support plane is
// booked 30 times in 100. Other combinations add nothing here.
void UIGamePlay::StartTutorialOrSupport() {
    const int tut = GameManager::Tutorial;
    // The first battle is the guided one; without the tutorial's hand in the
    // game there is nobody to release the spawner, so it runs as a normal
    // battle rather than an empty field.
    const bool guided = Resources::HasTemplate("Tutorial");
    if (tut == 0) {
        if (guided) {
            if (Button* b = btnPause.get()) b->gameObject->SetActive(false);
            // Regular spawning stays off until AfterTutorialSkill1 turns it on again; the steps in
            // between place their own enemies.
            if (SpawnEnemy* s = _SpawnEnemy.get()) s->StopInstance();
            ShowTutorial(btnJump.get());
        } else {
            Ref<SpawnEnemy> spawner = _SpawnEnemy;
            // The mode is read when the 2 s are up, not now, and only modes 0 and 3 are released
            // from here.
            Invoke("ContinueInstance", 2.f, [spawner] {
                SpawnEnemy* s = spawner.get();
                if (s && (s->idMode == 0 || s->idMode == 3)) s->ContinueInstance();
            });
        }
    } else if (tut == 5 && crrStage == 1) {
        // EndEffectSummon looks for this 5 and passes 50 instead of 10 to BecomeMaster for the
        // lesson.
        crrTut = 5;
        // The summon is ready at once for the lesson: no cooldown cover.
        if (!_skillUI) _skillUI = gameObject->GetComponent<SkillUIController>();
        if (SkillUIController* ui = _skillUI.get())
            if (Image* cover = ui->LayerSummonMaster.get()) cover->color = Color{1, 1, 1, 0};
        ShowTutorial(btnSpecial.get());
    } else if (tut == 6 && crrStage == 2) {
        ShowTutorial(btnCallUnit.get());
    } else if (tut >= 9 && Random::Range(0.f, 100.f) < 30.f) {
        SpawnPlaneSupport();
    }
}

void UIGamePlay::Update() {
    SyncMusicMute();
    RescueTutorialButton();
}

void UIGamePlay::LateUpdate() {
    // A second check in the same frame catches a hand whose step ended after Update ran, while the
    // button can still be moved out of it.
    RescueTutorialButton();
    KeepHeroClearOfControls();
}

// The field's edges may come to the middle of the screen only so far that
// a hero standing there is still beside the stick and the buttons, not
// under them. Recomputed every frame: the screen's shape and the end zoom
// change how many canvas units a world unit is.
void UIGamePlay::KeepHeroClearOfControls() {
    Camera* cam = MainCamera.get();
    if (!cam || cam->orthographicSize <= 0) return;
    auto* follow = cam->gameObject->GetComponent<CameraFollow>();
    auto* canvas = gameObject->GetComponent<Canvas>();
    if (!follow || !canvas) return;
    // The visible height is twice the orthographic size. A canvas 720 units high at size 3 gives
    // 720 / 6 = 120 canvas units to a world unit, so a reach of 240 canvas units would become a
    // margin of 2.
    const float canvasPerUnit = canvas->rootCanvas()->size().y / (2.f * cam->orthographicSize);
    if (canvasPerUnit <= 0) return;
    follow->marginLeft = BattleHud::kLeftControlsReach / canvasPerUnit;
    follow->marginRight = BattleHud::kRightControlsReach / canvasPerUnit;
}

// A hand that goes away with its step done takes its children along; the
// button it still holds (the unit call's lesson has no after-step) must
// come home first, or it would be gone for the rest of the battle.
void UIGamePlay::RescueTutorialButton() {
    // An empty reference means no button is lent out, which is the usual case.
    if (!tutorialButton_) return;
    GameObject* hand = tu.get();
    if (!hand || hand->IsPendingDestroy()) ReturnTutorialButton();
}

void UIGamePlay::OnEnable() {
    // The flag pairs registration with removal, so a repeated OnEnable cannot register the same
    // listeners twice.
    if (listening_) return;
    listening_ = true;
    EventManager::RegisterListener("GetHit", this, "OnGetHit", [this](const EventParam& p) { OnGetHit(p); });
    EventManager::RegisterListener("GetHitEnemy", this, "OnGetHitEnemy",
                                   [this](const EventParam& p) { OnGetHitEnemy(p); });
    EventManager::RegisterListener("GetCoin", this, "RunText", [this](const EventParam& p) { OnGetCoin(p); });
}

void UIGamePlay::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    // The listeners capture `this`, so they are taken out here, under the same event, owner and
    // name they were registered with.
    EventManager::RemoveListener("GetHit", this, "OnGetHit");
    EventManager::RemoveListener("GetHitEnemy", this, "OnGetHitEnemy");
    EventManager::RemoveListener("GetCoin", this, "RunText");
}

// ---- finishing --------------------------------------------------------------

bool UIGamePlay::heroHealthy() const {
    PlayerController* hero = _PlayerCon.get();
    return hero && hero->checkHp();
}

void UIGamePlay::Win() {
    // FinishStage sets isWin for a loss as well, so the first result stands and later calls do
    // nothing.
    if (GameManager::isWin) return;
    // Read at the moment of winning, since the hero's health could still change before ShowUIWIn
    // hands the stars over.
    star = heroHealthy() ? 3 : 2;
    UIAfterWinLose(0);
    FinishStage();
    Invoke("ShowUIWIn", kResultDelay, [this] { ShowUIWIn(); });
}

void UIGamePlay::Lose() {
    if (GameManager::isWin) return;
    UIAfterWinLose(1);
    FinishStage();
    Invoke("ShowUILose", kResultDelay, [this] { ShowUILose(); });
}

// Opens the same window as Lose, but shows no banner and leaves the corner groups in place.
void UIGamePlay::LoseHouse() {
    if (GameManager::isWin) return;
    FinishStage();
    Invoke("ShowUILose", kResultDelay, [this] { ShowUILose(); });
}

// `i` is 0 for a victory and 1 for a defeat. An index outside SpriteWinLose keeps the banner's
// sprite, while the words treat anything but 0 as a defeat.
void UIGamePlay::UIAfterWinLose(int i) {
    if (Image* banner = ImageWinLose.get()) {
        if (i >= 0 && i < static_cast<int>(SpriteWinLose.size())) banner->sprite = SpriteWinLose[static_cast<size_t>(i)];
        banner->SetNativeSize();
        if (GameObject* words = banner->gameObject->FindChild("Text"))
            if (auto* t = words->GetComponent<Text>())
                t->term = i == 0 ? "UIText/GamePlay_Victory" : "UIText/GamePlay_Defeat";
        banner->gameObject->SetActive(true);
    }
    // The groups leave towards their own side: the right-hand ones to x 520, the left-hand one to
    // -520.
    if (RectTransform* r = UpperRight.get()) r->DOAnchorPosX(kGroupOut, kGroupSlide).SetEase(Ease::Linear);
    if (RectTransform* r = LowerRight.get()) r->DOAnchorPosX(kGroupOut, kGroupSlide).SetEase(Ease::Linear);
    if (RectTransform* r = UpperLeft.get()) r->DOAnchorPosX(-kGroupOut, kGroupSlide).SetEase(Ease::Linear);
}

// The common end of all three results. Setting isWin here is what makes the pause, potion, unit,
// summon and offer calls refuse a decided battle.
void UIGamePlay::FinishStage() {
    if (GameObject* stick = Joytick.get()) stick->SetActive(false);
    GameManager::isWin = true;
    ZoomCamera();
}

void UIGamePlay::ZoomCamera() {
    if (Camera* cam = MainCamera.get()) {
        // The lower edge has to be measured before the size changes. A camera at height 0 with
        // size 5 has its edge at -5, and SetRunSize(2) then puts the centre at -3.
        zoomBottom_ = cam->gameObject->transform.position().y - cam->orthographicSize;
        zoomAnchored_ = true;
    }
    SetRunSize(kZoomFrom);
    // SetUpdate(true) runs the zoom on unscaled time, so the half speed set below does not stretch
    // it.
    Tweens::ToFloat(gameObject, [this] { return runSize(); }, [this](float v) { SetRunSize(v); }, kZoomTo, kZoomTime)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Time::timeScale = kSlowMotion;
}

void UIGamePlay::ShowUIWIn() {
    // Ends the slow motion first, so normal speed returns even when no window can be made.
    Time::timeScale = 1;
    GameObject* window = Instantiate("UIGamePlay/systemWin");
    if (!window) return;
    if (auto* w = window->GetComponent<SystemWinController>()) {
        w->stars = star;
        w->pointMid = pointMid;
    }
    SetChild(window);
}

void UIGamePlay::ShowUILose() {
    // The game keeps running at half speed behind the window.
    SetChild(Instantiate("UIGamePlay/systemLose"));
}

// ---- buttons ----------------------------------------------------------------

void UIGamePlay::OnclickJump() {
    // A tap that comes when the hero is gone is dropped, here and in the three handlers below.
    if (PlayerController* p = _PlayerCon.get()) p->OnclickJump();
}
void UIGamePlay::OnclickAttack() {
    if (PlayerController* p = _PlayerCon.get()) p->OnclickAttack();
}
void UIGamePlay::OnclickGun() {
    if (PlayerController* p = _PlayerCon.get()) p->OnclickGun();
}
void UIGamePlay::OnclickSkill1() {
    if (PlayerController* p = _PlayerCon.get()) p->OnclickSkill1();
}

void UIGamePlay::OnclickPause() {
    // The pause key still works after the button has slid away; a decided
    // battle is already heading for its result window, and a second pause
    // window over the first would leave the game frozen behind it.
    if (GameManager::isWin || pauseWindow_) return;
    playButtonSound();
    Time::timeScale = 0;
    GameObject* window = Instantiate("UIGamePlay/systemPause");
    // Remembered so that another press is refused while the window exists; once it is destroyed
    // the Ref is empty and pausing works again.
    pauseWindow_ = window;
    SetChild(window);
}

// Puts a window under pointMid, centred and at full scale. Activation comes last, so a window that
// was made inactive first appears in its final place.
void UIGamePlay::SetChild(GameObject* child) {
    if (!child) return;
    child->SetParent(pointMid.get());
    child->transform.localPosition = {0, 0, 0};
    child->transform.localScale = {1, 1, 1};
    // A RectTransform is placed relative to its anchors, so its anchored position is zeroed as
    // well.
    if (auto* r = child->GetComponent<RectTransform>()) r->SetAnchoredPosition({0, 0});
    child->SetActive(true);
}

// ---- low-health overlay -----------------------------------------------------

void UIGamePlay::ShowHideWarningRed(int isShow) {
    // Any value but 0 shows the overlay.
    if (RectTransform* r = WarningRed.get()) r->gameObject->SetActive(isShow != 0);
}

Vector2 UIGamePlay::WarningRedSize(float ratio) {
    // Two decimals, a half to the even neighbour (the default rounding mode).
    const long hundredths = std::lrint(static_cast<double>(ratio) * 100.0);
    switch (hundredths) {
        case 133: return {1280, 960};
        case 150: return {1280, 860};
        case 160: return {1280, 800};
        case 200: return {1450, 720};
        default: return {1280, 720};
    }
}

void UIGamePlay::SetWidthHeightWarningRed() {
    RectTransform* r = WarningRed.get();
    // The height is tested because the ratio below divides by it.
    if (!r || Display::Height() <= 0) return;
    // The casts come before the division; in integers 1280 / 720 would be 1.
    const float ratio = static_cast<float>(Display::Width()) / static_cast<float>(Display::Height());
    Vector2 size = WarningRedSize(ratio);
    // Screens longer than the table knows (19.5:9 phones, 21:9) get a canvas
    // wider than 1280 units; the overlay still has to reach both edges.
    if (Canvas* canvas = r->gameObject->GetComponentInParent<Canvas>()) {
        const Vector2 c = canvas->rootCanvas()->size();
        // Each axis takes the larger value: a table size of 1280 by 720 on a canvas of 1560 by 720
        // gives 1560 by 720.
        size = {std::max(size.x, c.x), std::max(size.y, c.y)};
    }
    r->SetSizeDelta(size);
}

// ---- feedback ---------------------------------------------------------------

void UIGamePlay::OnGetHit(const EventParam& param) {
    // data2 carries the critical flag and data3 the damage. The flag picks the template path,
    // which is also the merge key, so critical and ordinary numbers on one fighter stay apart.
    const bool crit = EventManager::ParseBool(param.data2);
    const int damage = EventManager::ParseInt(param.data3);
    InstanceText(param.data.AsGameObject(), crit ? textBloodEnemiesCrit : textBloodEnemies, damage);
}

void UIGamePlay::OnGetHitEnemy(const EventParam& param) {
    // No critical flag is read here, so hits from this event share one template and can merge with
    // each other.
    InstanceText(param.data.AsGameObject(), textBlood, EventManager::ParseInt(param.data3));
}

void UIGamePlay::InstanceText(GameObject* position, const std::string& templatePath, int value) {
    if (!position) return;
    Vector3 at = position->transform.position();
    // Both offsets are drawn before the merge test, so a merged hit uses three random draws, just
    // as a new number does.
    at.x += Random::Range(-0.2f, 0.2f);
    at.y += Random::Range(1.4f, 1.8f);
    // A quick run of hits on one fighter shows as one growing number.
    if (TextBlood* live = TextBlood::FindMergeable(position, templatePath)) {
        Random::Range(0.8f, 1.0f);  // the rise a new number would have drawn: the battle's dice stay in step
        live->AddValue(value);
        return;
    }
    GameObject* number = Instantiate(templatePath, TextBlood::ClearSpot(at), 0.f);
    if (!number) return;
    // `true` keeps the world position, so the place found by ClearSpot survives the change of
    // parent.
    number->SetParent(pointCanvasText.get(), true);
    TextBlood* blood = number->GetComponent<TextBlood>();
    if (!blood) blood = number->AddComponent<TextBlood>();
    // FindMergeable compares these two; without them later hits could not join this number and
    // would stack up beside it.
    blood->source = position;
    blood->kind = templatePath;
    blood->SetValue(value);
}

void UIGamePlay::HandOverToAdsWindow(GameObject* window) {
#ifdef BG_HAVE_WATCH_ADS_WINDOW
    if (auto* offer = window->GetComponent<SystemWatchAdsGamePlay>()) offer->_UIGamePlay = this;
#else
    (void)window;
#endif
}

void UIGamePlay::OnGetCoin(const EventParam&) { RunText(); }

void UIGamePlay::RunText() {
    const int target = GameManager::totalCoin;
    // Has to be read before Complete. Say numberCoin is 100, a count to 150 is running and the
    // total is now 170: completing sets numberCoin to 170, but `start` is still 100, so the label
    // runs from 100 to 170 instead of standing still.
    const int start = numberCoin;
    // A count-up still running jumps to its end first (its completion sets
    // numberCoin), then the new one starts from the value read above.
    if (_tween.IsActive()) _tween.Complete();
    // The tween's getter and setter share this float and outlive the call, so it is held by a
    // shared_ptr and not on the stack.
    auto value = std::make_shared<float>(static_cast<float>(start));
    Ref<Text> label = textCoin;
    _tween = Tweens::ToFloat(
                 gameObject, [value] { return *value; },
                 [value, label](float v) {
                     *value = v;
                     // The cast drops the fraction, so the label shows whole coins on the way.
                     if (Text* t = label.get()) t->text = std::to_string(static_cast<int>(v));
                 },
                 static_cast<float>(target), kCountUpTime)
                 .SetEase(Ease::Linear)
                 .OnComplete([this] { numberCoin = GameManager::totalCoin; });
}

// ---- support items ----------------------------------------------------------

void UIGamePlay::OnclickItemSupport(int idSupport) {
    playButtonSound();
    if (idSupport < 0 || idSupport >= static_cast<int>(GameManager::itemSupport.size())) return;
    // A reference, so the decrement below changes the stored stock itself.
    int& count = GameManager::itemSupport[static_cast<size_t>(idSupport)];
    if (count <= 0) return;
    // A potion cannot help a fallen hero or a decided battle; keep it.
    PlayerController* hero = _PlayerCon.get();
    if (!hero || hero->isDeath || GameManager::isWin) return;
    // Taken only after the refusals above, so a tap that does nothing costs nothing.
    --count;
    // 0 is the health potion, and any other index that passed the range test gives mana. The two
    // report to the missions under different numbers, 16 and 17.
    if (idSupport == 0) {
        BuffHp();
        EventManager::TriggerEvent("MissionSystem", 16, 1);
    } else {
        BuffMana();
        EventManager::TriggerEvent("MissionSystem", 17, 1);
    }
    RefreshCounters();
}

void UIGamePlay::BuffHp() {
    if (PlayerController* p = _PlayerCon.get()) p->Buff(kPotionHeal);
}

void UIGamePlay::BuffMana() {
    if (PlayerController* p = _PlayerCon.get()) p->BuffMana();
}

// ---- the unit call ----------------------------------------------------------

void UIGamePlay::OnclickUnit() {
    playButtonSound();
    // One bought unit per battle; and a decided battle keeps its gems, as
    // it keeps its potions.
    if (unitBought_ || GameManager::isWin) return;
    // Too few gems bring up a notice and leave unitBought_ unset, so the call can be tried again
    // later in the battle.
    if (GameManager::totalGem < kUnitCost) {
        GameManager::ShowNotification(0, pointMid.get());
        return;
    }
    // Set before the unit is made, so a second tap cannot charge another 10 gems.
    unitBought_ = true;
    GameManager::totalGem -= kUnitCost;
    if (Button* b = btnCallUnit.get()) b->gameObject->SetActive(false);
    EventManager::TriggerEvent("MissionDaily", 4, 1);
    CallUnit();
}

// Places the unit at the hero's x, or at 0 without a hero. It takes no gems and does not set
// unitBought_; that is the work of OnclickUnit, and the console can call this directly.
void UIGamePlay::CallUnit() {
    float x = 0;
    if (PlayerController* p = _PlayerCon.get()) x = p->gameObject->transform.position().x;
    Instantiate("UIGamePlay/Unit", Vector3{x, 0, 0}, 0.f);
    // Shows the gem total that OnclickUnit has just lowered.
    RefreshCounters();
}

// ---- master summon ----------------------------------------------------------

void UIGamePlay::OnclickSpecial() {
    // A summon while one is already playing, or after the battle is
    // decided, would only stack freezes; the button can't be pressed then,
    // but the tutorial and the console call this directly.
    if (GameManager::isStop || GameManager::isWin) return;
    // Tested before isStop is raised, so a summon that cannot be shown does not freeze the battle.
    if (!Resources::HasTemplate("UIGamePlay/bgSummonMaster")) return;
    GameManager::isStop = true;
    if (GameObject* fx = Instantiate("UIGamePlay/bgSummonMaster")) {
        // The effect learns its director before SetActive below switches it on.
        if (auto* summon = fx->GetComponent<EffectSummonMaster>()) summon->_UIGamePlay = this;
        if (GameObject* mid = pointMid.get()) fx->SetParent(mid, false);
        fx->transform.localPosition = {0, 0, 0};
        fx->transform.localScale = {100, 100, 100};
        fx->SetActive(true);
    }
    // Swaps the normal controls for the master ones; AfterBecomeMaster swaps them back.
    if (GameObject* g = UINormal.get()) g->SetActive(false);
    if (GameObject* g = UIMaster.get()) g->SetActive(true);
    if (!_skillUI) _skillUI = gameObject->GetComponent<SkillUIController>();
    if (SkillUIController* ui = _skillUI.get()) ui->CooldownSummonMaster();
    EventManager::TriggerEvent("MissionSystem", 19, 1);
    // Started even if no effect object was made, because isStop is already up and EndStop is what
    // lowers it.
    StartCoroutine(EndStop());
}

Routine UIGamePlay::EndStop() {
    // The wait is in game time, so a pause during the summon does not eat into the freeze.
    co_await WaitForSeconds{4.f};
    GameManager::isStop = false;
}

void UIGamePlay::EndEffectSummon() {
    if (PlayerController* p = _PlayerCon.get()) p->BecomeMaster(crrTut == 5 ? 50.f : 10.f);
}

// Closes what OnclickSpecial opened. The end effect is optional and hangs on the hero, so it moves
// along with him; the controls are swapped back with or without it.
void UIGamePlay::AfterBecomeMaster() {
    if (PlayerController* p = _PlayerCon.get())
        if (Resources::HasTemplate("UIGamePlay/EffEndSummonMaster"))
            if (GameObject* fx = Instantiate("UIGamePlay/EffEndSummonMaster", p->gameObject)) fx->transform.localPosition = {0, 0, 0};
    if (GameObject* g = UINormal.get()) g->SetActive(true);
    if (GameObject* g = UIMaster.get()) g->SetActive(false);
}

// ---- power-up offer ---------------------------------------------------------

void UIGamePlay::ShowUIAdsVideo() {
    // The offer is for a battle still being fought, and one at a time: a
    // second window over the first would freeze the game behind it.
    if (GameManager::isWin || adsWindow_) return;
    // Opening nothing must not stop the clock.
    if (!Resources::HasTemplate(kAdsWindow)) return;
    GameObject* window = Instantiate(kAdsWindow);
    if (!window) return;
    // Stopped only once the window exists: WatchVideoSuccess and ContinueFailAds start the clock
    // again, and without a window there would be no offer to end.
    Time::timeScale = 0;
    // Done before SetChild activates the window, so the offer has its director by then.
    HandOverToAdsWindow(window);
    adsWindow_ = window;
    SetChild(window);
}

// Restarts the clock and turns the offer's index into a reward: 0 to 3 call the sword change with
// 1 to 4, and 4 to 7 the gun change with 1 to 4, so 5 becomes gun 2. 8 heals, and any other value,
// a negative one included, gives mana.
void UIGamePlay::WatchVideoSuccess(int idBonus) {
    Time::timeScale = 1;
    PlayerController* hero = _PlayerCon.get();
    if (idBonus >= 0 && idBonus <= 3) {
        if (hero) hero->changePlayerSDASword(idBonus + 1);
    } else if (idBonus >= 4 && idBonus <= 7) {
        if (hero) hero->changePlayerSDAGun(idBonus - 3);
    } else if (idBonus == 8) {
        BuffHp();
    } else {
        BuffMana();
    }
}

// The end of an offer without a reward: only the clock is restarted.
void UIGamePlay::ContinueFailAds() { Time::timeScale = 1; }

void UIGamePlay::ShakeCamera(int idPreset) {
    if (Camera* cam = MainCamera.get())
        if (auto* shake = cam->gameObject->GetComponent<CameraShake>()) shake->Shake(idPreset);
}

// ---- tutorial hooks ---------------------------------------------------------

void UIGamePlay::ShowTutorial(Button* btn) {
    if (!btn || !Resources::HasTemplate("Tutorial")) return;
    // One hand at a time: a button still held by the last one goes home first.
    ReturnTutorialButton();
    GameObject* hand = Instantiate("Tutorial");
    if (!hand) return;
    // RescueTutorialButton watches this reference, and HeldByTutorial compares the button's parent
    // with it.
    tu = hand;
    if (auto* t = hand->GetComponent<TutorialHand>()) t->UIGamePlayTut(this);
    GameObject* button = btn->gameObject;
    // Taken before any reparenting and applied to the hand as a world position, so the two
    // coincide although their parents differ.
    const Vector3 at = button->transform.position();
    hand->SetParent(pointMid.get(), false);
    hand->transform.localScale = {1, 1, 1};
    hand->transform.SetPosition(at);
    hand->SetActive(true);

    auto* rect = button->GetComponent<RectTransform>();
    tutorialButton_ = btn;
    // Parent, sibling index and anchored position are recorded before the button moves, because
    // reparenting changes them.
    tutorialButtonHome_ = button->parent();
    tutorialButtonSibling_ = button->GetSiblingIndex();
    tutorialButtonAnchored_ = rect ? rect->anchoredPosition() : Vector2{};
    // Keeps the world position, so the button does not jump on the screen.
    button->SetParent(hand, true);
    // Index 1 puts the button just after the hand's first child; siblings are drawn in order, so
    // it lies over that child and under the later ones.
    button->SetSiblingIndex(1);
    button->transform.localScale = {1, 1, 1};
    // Held as a Ref, so a tap that arrives after the hand is gone does nothing.
    Ref<GameObject> handRef(hand);
    btn->onClick.AddListener([handRef] {
        if (GameObject* h = handRef.get())
            if (auto* t = h->GetComponent<TutorialHand>()) t->OnclickHandTutorial();
    });
}

// Goes by the button's actual parent, so the answer turns false as soon as ReturnTutorialButton
// has moved it.
bool UIGamePlay::HeldByTutorial(const Button* btn) const {
    GameObject* hand = tu.get();
    return btn && hand && btn->gameObject->parent() == hand;
}

void UIGamePlay::ReturnTutorialButton() {
    Button* btn = tutorialButton_.get();
    // Cleared at once, so a repeated call or the check in each frame finds nothing left to return.
    tutorialButton_ = nullptr;
    if (!btn) return;
    GameObject* home = tutorialButtonHome_.get();
    // If the recorded parent no longer exists, pointAtkSkill takes the button in.
    if (!home) home = pointAtkSkill.get();
    GameObject* button = btn->gameObject;
    button->SetParent(home, false);
    // Index and anchored position are relative to the parent, so both are restored after
    // SetParent.
    if (tutorialButtonSibling_ >= 0) button->SetSiblingIndex(tutorialButtonSibling_);
    button->transform.localScale = {1, 1, 1};
    if (auto* rect = button->GetComponent<RectTransform>()) rect->SetAnchoredPosition(tutorialButtonAnchored_);
    // The taps added for the hand go; the button's own action stays.
    btn->onClick.RemoveAllListeners();
}

// Gives the jump button back and, half a game second later, StopGame halts the clock and lends the
// same button again for the double jump.
void UIGamePlay::AfterTutorialJump() {
    ReturnTutorialButton();
    Invoke("StopGame", 0.5f, [this] { StopGame(); });
}

void UIGamePlay::StopGame() {
    Time::timeScale = 0;
    ShowTutorial(btnJump.get());
}

void UIGamePlay::AfterTutorialDoubleJump() {
    ReturnTutorialButton();
    ShowTutorial(btnAtk.get());
    SpawnEnemy* s = _SpawnEnemy.get();
    PlayerController* p = _PlayerCon.get();
    // One enemy, 3 units along x from the hero, is there for the attack lesson.
    if (s && p) s->SinhPlus(0, p->gameObject->transform.position() + Vector3{3, 0, 0});
}

// The attack step hands over to the gun, and the gun step to the first skill.
void UIGamePlay::AfterTutorialAttack() {
    ReturnTutorialButton();
    ShowTutorial(btnGun.get());
}

void UIGamePlay::AfterTutorialGun() {
    ReturnTutorialButton();
    ShowTutorial(btnSkill1.get());
    // Runs as a coroutine, so the skill button is lent at once while the enemies arrive about 0.2,
    // 0.4 and 0.6 s later.
    StartCoroutine(InstanceEnemies());
}

Routine UIGamePlay::InstanceEnemies() {
    for (int i = 0; i < 3; ++i) {
        co_await WaitForSeconds{0.2f};
        // Looked up again after each wait, since spawner or hero may have gone meanwhile; the
        // remaining enemies are then left out.
        SpawnEnemy* s = _SpawnEnemy.get();
        PlayerController* p = _PlayerCon.get();
        if (!s || !p) co_return;
        s->SinhPlus(0, p->gameObject->transform.position() + Vector3{Random::Range(4.f, 5.f), 0, 0});
    }
}

// The last step of the guided battle: regular spawning takes over from the enemies placed by hand.
void UIGamePlay::AfterTutorialSkill1() {
    ReturnTutorialButton();
    if (SpawnEnemy* s = _SpawnEnemy.get()) s->ContinueInstance();
}

void UIGamePlay::AfterTutorialSpecial() { ReturnTutorialButton(); }

// ---- support plane ----------------------------------------------------------

void UIGamePlay::SpawnPlaneSupport() {
    // The plane is made 25 s after this call, and a console call waits just as long.
    Invoke("SpawnPlaneSupport", kSupportPlaneDelay, [this] {
        GameObject* plane = Instantiate(planeSupport, Vector3{-10.f, -0.5f, 0}, 0.f);
        if (!plane) return;
        if (auto* p = plane->GetComponent<PlaneSupport>()) p->_UIGamePlay = this;
    });
}

// ---- console ----------------------------------------------------------------

void UIGamePlay::RegisterConsoleFields() {
    auto c = ConsoleClass<UIGamePlay>::Component();
    CONSOLE_FIELD(c, crrStage);
    CONSOLE_FIELD(c, crrTut);
    CONSOLE_FIELD(c, star);
    CONSOLE_FIELD(c, numberCoin);
    CONSOLE_FIELD(c, idBgGP);
    CONSOLE_FIELD(c, _size);
    CONSOLE_FIELD(c, textStage);
    CONSOLE_FIELD(c, textCoin);
    CONSOLE_FIELD(c, textGem);
    c.Computed("runSize", [](const UIGamePlay& d) { return ValueText::FormatFloat(d.runSize(), true); });
    // Computed, because the state shown belongs to the overlay's object and not to a field here.
    c.Computed("WarningRedShown", [](const UIGamePlay& d) {
        return std::string(d.WarningRed && d.WarningRed->gameObject->activeSelf() ? "true" : "false");
    });
    CONSOLE_METHOD(c, Win);
    CONSOLE_METHOD(c, Lose);
    CONSOLE_METHOD(c, LoseHouse);
    CONSOLE_METHOD(c, OnclickPause);
    CONSOLE_METHOD(c, OnclickJump);
    CONSOLE_METHOD(c, OnclickAttack);
    CONSOLE_METHOD(c, OnclickGun);
    CONSOLE_METHOD(c, OnclickSkill1);
    CONSOLE_METHOD(c, RunText);
    CONSOLE_METHOD(c, ShowHideWarningRed);
    // OnclickItemSupport returns silently on an index it does not know, so the range is tested
    // here first and the caller gets an explanation.
    c.Method("OnclickItemSupport", [](UIGamePlay* d, int idSupport) {
        if (idSupport < 0 || idSupport > 1) return std::string("takes 0 (health potion) or 1 (mana potion)");
        d->OnclickItemSupport(idSupport);
        return std::string();
    });
    CONSOLE_METHOD(c, OnclickUnit);
    CONSOLE_METHOD(c, CallUnit);
    CONSOLE_METHOD(c, OnclickSpecial);
    CONSOLE_METHOD(c, ShowUIAdsVideo);
    CONSOLE_METHOD(c, ContinueFailAds);
    CONSOLE_METHOD(c, SpawnPlaneSupport);
    CONSOLE_METHOD(c, AfterTutorialJump);
    CONSOLE_METHOD(c, AfterTutorialDoubleJump);
    CONSOLE_METHOD(c, AfterTutorialAttack);
    CONSOLE_METHOD(c, AfterTutorialGun);
    CONSOLE_METHOD(c, AfterTutorialSkill1);
    CONSOLE_METHOD(c, AfterTutorialSpecial);
    CONSOLE_METHOD(c, WatchVideoSuccess);
    CONSOLE_METHOD(c, ShakeCamera);
    CONSOLE_FIELD(c, tu);
    // Counts over the static list of live numbers, so the result does not depend on which director
    // is asked.
    c.Computed("textBloodCount", [](const UIGamePlay&) { return std::to_string(TextBlood::LiveCount()); });
    // activeInHierarchy takes the parents into account, so a button under a hidden group reads as
    // not shown.
    c.Computed("btnCallUnitShown", [](const UIGamePlay& d) {
        return std::string(d.btnCallUnit && d.btnCallUnit->gameObject->activeInHierarchy() ? "true" : "false");
    });
}
