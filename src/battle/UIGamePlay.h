#pragma once
#include <array>
#include <string>
#include <vector>
#include "missions/EventParam.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Tween.h"
#include "platform/render/Picture.h"

class AudioSource;
class Button;
class Camera;
class Image;
class PlayerController;
class RectTransform;
class SpawnEnemy;
class Text;

// The director of one battle and the owner of its heads-up display. It sits
// on the display canvas "UIGamePlay" of the "GamePlay" scene. It opens the
// battle (fresh combatant lists and flags, stage caption, counters, curtain,
// music), puts the stage's background in place on the first frame, forwards
// the on-screen buttons to the hero, and carries a finished battle out: the
// stars, the slow motion and zoom, the banner and, 2 s of game time later,
// the result window.
//
// The references below are set by whoever builds the scene (GamePlayScene);
// the director never goes looking for them, so a test can build a smaller
// scene and leave out what it does not need: every use checks the handle.
class SkillUIController;
class UIGamePlay : public Component {
    BG_COMPONENT(UIGamePlay)
public:
    // ---- references set by the scene ------------------------------------
    std::string textBloodEnemies = "UIGamePlay/textBloodEnemies";
    std::string textBloodEnemiesCrit = "UIGamePlay/textBloodEnemiesCrit";
    std::string textBlood = "UIGamePlay/textBlood";
    std::string planeSupport = "UIGamePlay/planeSupport";
    Ref<Image> IconHero;
    Ref<Image> IconThumb;
    std::vector<Picture> spriteIconHero;  // by idHero
    Ref<Image> StartPanel;
    std::vector<Ref<Text>> textItemSupport;  // 0 health potion, 1 mana potion
    Ref<Text> textStage;
    Ref<Text> textCoin;
    Ref<Text> textGem;
    Ref<GameObject> pointCanvasText;
    Ref<GameObject> pointMid;
    Ref<SkillUIController> _skillUI;  // the skill buttons on this same object
    Ref<GameObject> pointBg;
    Ref<Button> btnAtk;
    Ref<Button> btnGun;
    Ref<Button> btnSkill1;
    Ref<Button> btnJump;
    Ref<Button> btnSpecial;
    Ref<GameObject> pointAtkSkill;
    Ref<Button> btnCallUnit;
    Ref<Button> btnPause;
    Ref<GameObject> Joytick;
    Ref<GameObject> UINormal;
    Ref<GameObject> UIMaster;
    Ref<RectTransform> WarningRed;
    Ref<RectTransform> UpperRight;
    Ref<RectTransform> LowerRight;
    Ref<RectTransform> UpperLeft;
    Ref<Image> ImageWinLose;
    std::vector<Picture> SpriteWinLose;  // 0 win, 1 loss
    Ref<AudioSource> AudioGamePlay;
    Ref<PlayerController> _PlayerCon;
    Ref<SpawnEnemy> _SpawnEnemy;

    // ---- state ----------------------------------------------------------
    int crrStage = 0;
    int crrTut = 0;
    int numberCoin = 0;
    // Background number per stage index; a 20-stage cycle in which the
    // fixed-arena stages get the "Defense" variants.
    std::array<int, 75> idBgGP = MakeBackgroundCycle();
    int star = 0;
    float _size = 2.f;
    Tween _tween;
    Ref<GameObject> tu;
    Ref<Camera> MainCamera;

    // The end-of-battle zoom value; writing it also sets the camera's size,
    // keeping the bottom of the view where it was so the ground stays in
    // the picture.
    float runSize() const { return _size; }
    void SetRunSize(float value);

    // ---- lifecycle ------------------------------------------------------
    void Awake() override;  // opening the battle
    void Start() override;  // first frame
    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    // ---- finishing ------------------------------------------------------
    void Win();
    void Lose();
    void LoseHouse();
    void UIAfterWinLose(int i);
    void FinishStage();
    void ZoomCamera();
    void ShowUIWIn();
    void ShowUILose();

    // ---- buttons --------------------------------------------------------
    void OnclickJump();
    void OnclickAttack();
    void OnclickGun();
    void OnclickSkill1();
    void OnclickPause();
    void SetChild(GameObject* child);

    // ---- low-health overlay ---------------------------------------------
    void ShowHideWarningRed(int isShow);
    void SetWidthHeightWarningRed();
    // The overlay's size for a screen width / height ratio.
    static Vector2 WarningRedSize(float ratio);

    // ---- feedback -------------------------------------------------------
    void OnGetHit(const EventParam& param);
    void OnGetHitEnemy(const EventParam& param);
    void OnGetCoin(const EventParam& param);
    void RunText();
    void InstanceText(GameObject* position, const std::string& templatePath, int value);
    void RefreshCounters();

    // ---- support items, unit call, master summon -------------------------
    void OnclickItemSupport(int idSupport);
    void BuffHp();
    void BuffMana();
    void OnclickUnit();
    void CallUnit();
    void OnclickSpecial();
    Routine EndStop();
    void EndEffectSummon();
    void AfterBecomeMaster();

    // ---- power-up offer ---------------------------------------------------
    static constexpr const char* kAdsWindow = "UIGamePlay/systemWatchAdsGamePlay";
    void ShowUIAdsVideo();
    void WatchVideoSuccess(int idBonus);
    void ContinueFailAds();
    void ShakeCamera(int idPreset);
    void SpawnPlaneSupport();

    // ---- tutorial hooks ---------------------------------------------------
    // The hand is the object made from "Tutorial"; its TutorialHand gets
    // this director and the highlighted button's taps.
    void ShowTutorial(Button* btn);
    void AfterTutorialJump();
    void StopGame();
    void AfterTutorialDoubleJump();
    void AfterTutorialAttack();
    void AfterTutorialGun();
    Routine InstanceEnemies();
    void AfterTutorialSkill1();
    void AfterTutorialSpecial();
    // True while `btn` sits in the tutorial hand: its tap then belongs to
    // the hand's step, which performs the button's action itself.
    bool HeldByTutorial(const Button* btn) const;
    // Puts the button the hand holds back where it was and drops the taps
    // added for the hand.
    void ReturnTutorialButton();

    // ---- helpers shared with the scene and tests ------------------------
    static constexpr const char* BackgroundNames[8] = {
        "bgForest", "bgKingdom", "bgIce", "bgDesert",
        "bgForestDefense", "bgKingdomDefense", "bgIceDefense", "bgDesertDefense"};
    static std::array<int, 75> MakeBackgroundCycle();
    // The background name of a stage index (any index; the cycle repeats).
    static std::string BackgroundName(int stageIndex);

    // Registers the console fields and calls (UIGamePlay.star, call UIGamePlay.Win ...).
    static void RegisterConsoleFields();

private:
    void LoadBackground();
    void StartTutorialOrSupport();
    void GreyOutMissingActions();
    void FadeStartPanel();
    void StartMusic();
    void SyncMusicMute();
    bool heroHealthy() const;
    bool listening_ = false;
    void RescueTutorialButton();
    void KeepHeroClearOfControls();
    void HandOverToAdsWindow(GameObject* window);
    Ref<GameObject> pauseWindow_;
    Ref<GameObject> adsWindow_;
    bool unitBought_ = false;
    Ref<Button> tutorialButton_;
    Ref<GameObject> tutorialButtonHome_;
    int tutorialButtonSibling_ = -1;
    Vector2 tutorialButtonAnchored_;
    bool zoomAnchored_ = false;
    float zoomBottom_ = 0;  // world y of the view's lower edge when the zoom began
};
