#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Tween.h"
#include "platform/render/Picture.h"

class AdsFullController;
class Button;
class Image;
class SkeletonGraphic;
class Text;

// The win screen ("UIGamePlay/systemWin"): where a won battle is booked into
// the progress (best stars, the next stage opened, the drop, coins, first-win
// and boss gems), with the double bonus for a rewarded advertisement, the
// tutorial's two stops and the win missions. The director sets `stars` (and
// its own window point) before the first frame.
class SystemWinController : public Component {
    BG_COMPONENT(SystemWinController)
public:
    int stars = 2;
    int crrStage = 0;
    int _bnsCoin = 0;
    int _bnsGem = 0;

    Ref<GameObject> pointMid;
    Ref<Button> btnHome;
    Ref<Button> btnNext;
    Ref<Button> btnReplay;
    Ref<Button> btnWatchDouble;
    Ref<Image> lightAfter;
    std::vector<Ref<Image>> StarsAll;
    Ref<GameObject> BonusStage;  // the drop panel
    Ref<Image> ImageBonus;
    Ref<Text> TextNumberBonus;
    std::vector<Picture> spriteBook;  // one tier book per hero
    Ref<SkeletonGraphic> skeletonHero;
    Ref<Text> textBonusCoin;
    Ref<Text> textBonusGem;
    Ref<Text> textStage;
    Ref<AdsFullController> _adsFull;
    Ref<GameObject> tu;  // the tutorial hand while one shows

    // What the tutorial adds to a highlighted button: given the hand made
    // from "Tutorial" and this screen, the tutorial binds the hand and
    // returns the hand's click action (OnclickHandTutorial). Set by the
    // tutorial; without it the hand only points.
    static inline std::function<std::function<void()>(GameObject* hand, Component* screen)> tutorialHandBinder;

    void Awake() override;
    void Start() override;

    void OnclickHome();
    void OnclickReplay();
    void OnclickNext();
    void OnclickWatchVideoDoubleBonus();
    void WatchVideoSuccess();
    // The advertisement did not play to the end.
    void WatchVideoFailed();

    // Books the win into the progress (stars and stages, the drop, coins and
    // gems). Runs once per screen; true when this call booked it.
    bool BookResult();
    // The gems a win of stage index s pays, given whether its first-win
    // bonus was already paid.
    static int GemsFor(int s, bool firstWinPaid);
    // Whether a battle's result screen is already up in this scene, so a
    // second one (a double tap, a win and a loss in one frame) books nothing.
    static bool ResultShown();
    // Registers the screen's console fields and calls.
    static void RegisterConsoleFields();

    // Shared with the lose screen: the hero figure and the stage title.
    static void ShowHeroFigure(SkeletonGraphic* figure);
    static void ShowStageTitle(Text* title, int stageIndex);
    // Puts the tutorial hand on `button` (under `point`); the hand object.
    static GameObject* HighlightButton(Button* button, GameObject* point, Component* screen);

private:
    friend class SystemLoseController;
    Routine RunStars();
    Routine LoadAfter(float seconds);
    void ShowButtons();
    void ShowDrop(int drop);
    void RunTutorial();
    bool booked_ = false;
    bool leaving_ = false;
    bool duplicate_ = false;
    bool doubled_ = false;
    Tween lightTween_;
    static inline Ref<GameObject> resultShown_;
};
