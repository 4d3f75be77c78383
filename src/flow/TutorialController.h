#pragma once
#include <string>
#include "battle/TutorialHand.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Tween.h"
#include "screens/TutorialHook.h"

class Button;
class MainController;
class RectTransform;
class SelectMapController;
class SystemWinController;
class WindowStage;

// The tutorial's pointing hand (template "Tutorial") and the step logic of
// the whole tutorial. A screen that wants the player to tap one of its
// controls makes the hand, binds it to itself and lifts the control into
// it; a tap on that control reaches OnclickHandTutorial, which looks up the
// current (Tutorial, TutorialNoSave) pair, moves the step on, performs the
// control's action itself and, for most steps, takes the hand away.
//
// The hand also keeps watch: should the control it holds or the screen that
// made it go away while it points, it puts things back (the lifted control
// home, a frozen battle running again, a held spawner released) and goes,
// so the player is never left facing a backdrop with nothing to tap.
class TutorialController : public TutorialHand {
    BG_COMPONENT(TutorialController)
public:
    Ref<RectTransform> arrow;

    // The screen this hand serves (one of them; _UIGamePlay is the battle's).
    Ref<SelectMapController> _selectMap;
    Ref<WindowStage> _windowStage;
    Ref<SystemWinController> _systemWin;
    Ref<MainController> _main;
    // The upgrade screens (SystemHero, SystemWeapon, SystemSkill), kept as
    // components so the hand builds whichever of them are in the game.
    Ref<Component> _systemHero;
    Ref<Component> _systemWeapon;
    Ref<Component> _systemSkill;

    // ---- binding: each stores the screen and marks the hand started --------
    void SelectMapTut(SelectMapController* _param);
    void WindowStageTut(WindowStage* _param);
    void UIGamePlayTut(UIGamePlay* _param) override;
    void SystemWinControllerTut(SystemWinController* _param);
    void MainControllerTut(MainController* _param);
    void SystemHeroTut(Component* _param);
    void SystemWeaponTut(Component* _param);
    void SystemSkillTut(Component* _param);

    // The step machine: a tap on the highlighted control.
    void OnclickHandTutorial() override;

    void Start() override;
    void LateUpdate() override;

    // The control the hand holds now (nullptr when none).
    Button* HeldControl() const;
    // Which kind of screen made the hand: "hub", "map", "battle", ...
    std::string OwnerName() const;
    // Where a highlighted control belongs, when the screen said so.
    void RememberHome(Button* control, const TutorialHook::Home& home);

    // The phases a stored Tutorial may hold. Anything else is read as the
    // nearest phase below it (0 below the first); the log says so.
    static bool IsPhase(int tutorial);
    static int NearestPhase(int tutorial);

    // The "Tutorial" template and the screens' hooks into this controller.
    static void RegisterTemplates();
    static void RegisterHooks();
    static void RegisterConsoleFields();
    // The game without its tutorial: no hand template and no hooks, so the
    // screens highlight nothing. Tests of everything else start from here;
    // RegisterTemplates and RegisterHooks bring the tutorial back.
    static void RemoveFromGame();

    static constexpr float kArrowRise = 20.f;
    static constexpr float kArrowTime = 0.75f;

private:
    // Which screen kind the hand was bound to.
    enum class Owner { None, Map, Window, Battle, Win, Hub, Hero, Weapon, Skill };
    bool OwnerAlive() const;
    // Moves the held control back where it belongs, if it still sits here.
    void ReleaseHeld();
    // Releases the control and destroys the hand.
    void Finish();
    // The control or its screen went while the hand pointed at it.
    void PutEverythingBack();
    void Bind(Owner o);
    // The backdrop covers the whole screen and the glove stays on it.
    void FitToScreen();

    Owner owner_ = Owner::None;
    Ref<Button> held_;
    bool heldSeen_ = false;
    bool homeKnown_ = false;
    TutorialHook::Home home_;
    bool finished_ = false;
    Tween arrowTween_;
    Ref<GameObject> backdrop_;
    Ref<GameObject> glove_;
};
