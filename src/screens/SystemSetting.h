#pragma once
#include <array>
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputBindings.h"
#include "screens/ScreenParts.h"

class Button;
class Image;
class RectTransform;
class Text;

// The settings dialog: the sound switch, music and effects volume, the
// language, fullscreen, pausing when the window loses focus, and a page of
// key and pad bindings that can be changed (a key another action uses is
// refused with a message) or reset. Every change is stored and takes effect
// at once. Made from "UIMain/systemSetting".
class SystemSetting : public Component {
    BG_COMPONENT(SystemSetting)
public:
    // ---- set by the template ---------------------------------------------------
    Ref<RectTransform> board;
    Ref<Image> btnSound;
    std::array<std::string, 2> spriteBtnSound = {"UI/soundOff", "UI/soundOn"};
    std::array<std::string, 2> spriteSwitch = {"UI/switchOff", "UI/switchOn"};
    Ref<Image> btnFullscreen;
    Ref<Image> btnPauseFocus;
    Ref<Image> barMusic;
    Ref<Image> barEffects;
    Ref<Text> textMusic;
    Ref<Text> textEffects;
    std::array<Ref<GameObject>, 2> langOn;  // the chosen look of English, Vietnamese
    Ref<GameObject> pageMain;
    Ref<GameObject> pageControls;
    std::vector<Ref<Text>> textKey;  // per action
    std::vector<Ref<Text>> textPad;
    Ref<Text> textBindMessage;

    // ---- rebinding ------------------------------------------------------------------
    // The action waiting for a key (keyboard) or a pad button, -1 none.
    int waitingAction = -1;
    bool waitingPad = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnclickSound();
    void OnclickClose();
    void SetBtnSound();

    void OnclickMusic(int delta);
    void OnclickEffects(int delta);
    void OnclickLanguage(const std::string& language);
    void OnclickFullscreen();
    void OnclickPauseFocus();
    void OnclickControls(bool show);
    // Starts waiting for a key (or pad button) for the action; pressing the
    // same control again, or Escape, stops waiting.
    void OnclickBindKey(InputAction a);
    void OnclickBindPad(InputAction a);
    void OnclickResetBindings();
    // Binds what was pressed to the waiting action. False (with the
    // message shown) when another action uses it.
    bool BindCaptured(const std::string& name, bool pad);
    void SetInfo();

    static void RegisterTemplates();
    static void RegisterConsoleFields();

private:
    void SetMessage(const std::string& term, std::vector<std::string> args, bool error);
    void StopWaiting();
    void RefreshMessage();
    std::string messageTerm_;
    std::vector<std::string> messageArgs_;
    bool closing_ = false;
};
