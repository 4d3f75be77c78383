/*
 * Builds the settings dialog in code and runs it. The template function lays out a main page and a
 * controls page, stores references to the changing parts in the component, and wires each button
 * to a handler. Handlers write to shared state (GameManager::key_sound, GameSettings,
 * InputBindings), and the display is then filled again from that state, so the widgets hold no
 * values of their own. Rebinding spans several frames: a click starts a wait and turns the game's
 * bindings off, Update looks for the next press, and BindCaptured stores or refuses it. Each way
 * out of a wait goes through StopWaiting, which turns the bindings on again.
 */
#include "screens/SystemSetting.h"
#include "screens/ScreenFields.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Resources.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/render/Picture.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "state/GameManager.h"
#include "state/GameSettings.h"

namespace {
constexpr float kOpen = 0.25f;
// Exclusive upper ends of the scans in Update: key codes 0 to 511 and pad codes 0 to 31 are tried.
constexpr int kScancodes = 512;
constexpr int kPadButtons = 32;

// Gives the localization term of an action, not its text. Messages keep this term and
// RefreshMessage translates it when it is shown.
std::string actionTerm(InputAction a) { return std::string("UIText/Action_") + InputBindings::ActionName(a); }

// Puts " / " between names but not before the first: "A" and "Left" give "A / Left". An action
// without a binding shows "-", so its button is not blank.
std::string joined(const std::vector<std::string>& names) {
    std::string s;
    for (auto& n : names) s += (s.empty() ? "" : " / ") + n;
    return s.empty() ? "-" : s;
}

// The text is left empty because the words come from the term.
Text* caption(GameObject* parent, const std::string& term, Vector2 pos, float width = 300) {
    Text* t = UIStyle::Label(parent, "caption", "", 30, pos, {width, 48});
    t->term = term;
    t->alignment = TextAnchor::MiddleLeft;
    return t;
}

// Returns the button's Image rather than the Button, since SetInfo later swaps its sprite between
// the on and off pictures. The picture loaded here is just a start value.
Image* switchButton(GameObject* parent, const std::string& name, Vector2 pos, std::function<void()> onClick) {
    Button* b = UIFactory::CreateButton(name, parent, Picture::Load("UI/switchOn"), "", pos, {120, 60});
    b->pressedScale = 0.94f;
    b->onClick.AddPersistentListener(std::move(onClick));
    return b->gameObject->GetComponent<Image>();
}

// The label is set as plain text without a term, as "-" and "+" need no translation.
Button* smallButton(GameObject* parent, const std::string& name, const std::string& label, Vector2 pos,
                    std::function<void()> onClick) {
    Button* b = UIFactory::CreateButton(name, parent, Picture::Load("UI/buttonBlue"), "", pos, {60, 56});
    b->pressedScale = 0.9f;
    Text* t = UIStyle::Label(b->gameObject, "Text", "", 36, {0, 2}, {50, 50});
    t->text = label;
    b->onClick.AddPersistentListener(std::move(onClick));
    return b;
}

// Builds one volume line and hands the bar and the value text back through the two references.
// Both buttons keep their own copy of the change callback and call it with -1 or +1, so the caller
// decides which volume moves.
void volumeRow(GameObject* page, const std::string& key, const std::string& term, float y, Ref<Image>& bar,
               Ref<Text>& value, std::function<void(int)> change) {
    caption(page, term, {-250, y});
    smallButton(page, "btn" + key + "Down", "-", {10, y}, [change] { change(-1); });
    Image* frame = UIFactory::CreateImage("bar" + key, page, "UI/barFrame", {150, y}, {200, 30});
    frame->raycastTarget = false;
    Image* fill = UIFactory::CreateImage("fill", frame->gameObject, "UI/barFillBlue", {0, 0}, {190, 22});
    // A filled image is drawn in part according to fillAmount, which SetInfo sets from the volume
    // level.
    fill->type = Image::Type::Filled;
    fill->raycastTarget = false;
    bar = fill;
    smallButton(page, "btn" + key + "Up", "+", {290, y}, [change] { change(1); });
    value = UIStyle::Label(page, "text" + key, "", 28, {392, y}, {104, 44}, UIStyle::kGold);
}

GameObject* build() {
    GameObject* root = UIStyle::ScreenRoot("systemSetting", 0.6f)->gameObject;
    auto* s = root->AddComponent<SystemSetting>();
    RectTransform* board = UIStyle::Board(root, {1040, 660}, {0, 0});
    GameObject* b = board->gameObject;
    s->board = board;
    // The button callbacks hold this reference instead of a raw pointer, so a click that arrives
    // after the component is gone finds null and does nothing.
    Ref<SystemSetting> self(s);
    // Wraps a handler without arguments in that null check. Handlers that need an argument, such
    // as a volume step, a language or an action, repeat the check in their own lambda.
    auto with = [self](auto fn) {
        return [self, fn] { if (SystemSetting* x = self.get()) fn(x); };
    };
    UIStyle::Close(b, {486, 296})->onClick.AddPersistentListener(with([](SystemSetting* x) { x->OnclickClose(); }));

    // Main page.
    RectTransform* main = UIFactory::CreateRect("pageMain", b, {0, 0}, {1000, 620});
    GameObject* m = main->gameObject;
    s->pageMain = m;
    UIStyle::Title(m, "UIText/Main_Button_Setting", {0, 272});
    caption(m, "UIText/Main_UI_Sound", {-250, 192});
    Button* sound = UIFactory::CreateButton("btnSound", m, Picture::Load("UI/soundOn"), "", {60, 192}, {84, 84});
    sound->pressedScale = 0.92f;
    sound->onClick.AddPersistentListener(with([](SystemSetting* x) { x->OnclickSound(); }));
    s->btnSound = sound->gameObject->GetComponent<Image>();
    volumeRow(m, "Music", "UIText/Setting_Music", 108, s->barMusic, s->textMusic, [self](int d) {
        if (SystemSetting* x = self.get()) x->OnclickMusic(d);
    });
    volumeRow(m, "Effects", "UIText/Setting_Effects", 36, s->barEffects, s->textEffects, [self](int d) {
        if (SystemSetting* x = self.get()) x->OnclickEffects(d);
    });
    caption(m, "UIText/Setting_Language", {-250, -36});
    // The order must match langOn in SetInfo, where entry 0 is lit for English and entry 1 for
    // Vietnamese.
    const char* langs[2] = {Localization::English, Localization::Vietnamese};
    for (int i = 0; i < 2; ++i) {
        const std::string lang = langs[i];
        Button* lb = UIFactory::CreateButton("btnLang" + lang, m, Picture::Load("UI/buttonGrey"), "",
                                             {70.f + 200.f * i, -36}, {190, 60});
        lb->pressedScale = 0.95f;
        lb->onClick.AddPersistentListener([self, lang] { if (SystemSetting* x = self.get()) x->OnclickLanguage(lang); });
        // The blue picture lies over the grey button and is switched on for the chosen language.
        // It takes no raycasts, so the click still reaches the button below.
        Image* on = UIFactory::CreateImage("on", lb->gameObject, "UI/buttonBlue", {0, 0}, {190, 60});
        on->raycastTarget = false;
        s->langOn[i] = on->gameObject;
        Text* t = UIStyle::Label(lb->gameObject, "Text", "", 28, {0, 2}, {170, 48});
        t->term = "UIText/Setting_Lang" + lang;
    }
    caption(m, "UIText/Setting_Fullscreen", {-250, -100});
    s->btnFullscreen = switchButton(m, "btnFullscreen", {70, -100}, with([](SystemSetting* x) { x->OnclickFullscreen(); }));
    caption(m, "UIText/Setting_PauseFocus", {-250, -164}, 300);
    s->btnPauseFocus = switchButton(m, "btnPauseFocus", {70, -164}, with([](SystemSetting* x) { x->OnclickPauseFocus(); }));
    UIStyle::LabelButton(m, "btnControls", "UI/buttonOrange", "UIText/Setting_Controls", {0, -232}, {300, 60}, 30, with([](SystemSetting* x) { x->OnclickControls(true); }));

    // Controls page.
    RectTransform* controls = UIFactory::CreateRect("pageControls", b, {0, 0}, {1000, 620});
    GameObject* c = controls->gameObject;
    s->pageControls = c;
    UIStyle::Title(c, "UIText/Setting_Controls", {0, 272});
    // The headings stand over the columns built below: a column starts at -480 + 500 * col, with
    // its key button 250 and its pad button 395 further right, which gives -230 and -85 for the
    // first.
    for (int col = 0; col < 2; ++col) {
        Text* k = UIStyle::Label(c, "headKeys", "", 22, {-230.f + 500.f * col, 214}, {140, 36}, UIStyle::kGold);
        k->term = "UIText/Setting_Keyboard";
        Text* p = UIStyle::Label(c, "headPad", "", 22, {-85.f + 500.f * col, 214}, {120, 36}, UIStyle::kGold);
        p->term = "UIText/Setting_Gamepad";
    }
    const auto actions = InputBindings::AllActions();
    for (int i = 0; i < static_cast<int>(actions.size()); ++i) {
        const InputAction a = actions[i];
        // Six actions fill a column before the next one starts. Action 7 lands in column 1, row 1,
        // at x = 20 and y = 96. The headings and the page width allow for two columns, so more
        // than 12 actions need a new layout.
        const int col = i / 6, row = i % 6;
        const float x = -480.f + 500.f * col, y = 160.f - 64.f * row;
        Text* name = caption(c, actionTerm(a), {x + 85, y}, 170);
        name->fontSize = 24;
        const std::string an = InputBindings::ActionName(a);
        Button* kb = UIFactory::CreateButton("btnKey_" + an, c, Picture::Load("UI/buttonGrey"), "", {x + 250, y}, {140, 54});
        kb->pressedScale = 0.95f;
        kb->onClick.AddPersistentListener([self, a] { if (SystemSetting* x2 = self.get()) x2->OnclickBindKey(a); });
        // Labels are added in the order of AllActions, here and for the pads below. SetInfo finds
        // them by that same index, so one label must be added per action even if a row changes its
        // look.
        s->textKey.push_back(UIStyle::Label(kb->gameObject, "Text", "", 22, {0, 2}, {128, 44}));
        Button* pb = UIFactory::CreateButton("btnPad_" + an, c, Picture::Load("UI/buttonGrey"), "", {x + 395, y}, {120, 54});
        pb->pressedScale = 0.95f;
        pb->onClick.AddPersistentListener([self, a] { if (SystemSetting* x2 = self.get()) x2->OnclickBindPad(a); });
        s->textPad.push_back(UIStyle::Label(pb->gameObject, "Text", "", 22, {0, 2}, {108, 44}));
    }
    s->textBindMessage = UIStyle::Label(c, "textBindMessage", "", 26, {0, -222}, {940, 44});
    UIStyle::LabelButton(c, "btnResetBindings", "UI/buttonOrange", "UIText/Setting_Reset", {-170, -268}, {300, 66}, 26, with([](SystemSetting* x) { x->OnclickResetBindings(); }));
    UIStyle::LabelButton(c, "btnBack", "UI/buttonBlue", "UIText/Setting_Back", {170, -268}, {300, 66}, 26, with([](SystemSetting* x) { x->OnclickControls(false); }));
    // Hidden last, so the dialog opens on the main page. OnclickControls swaps the two pages from
    // then on.
    c->SetActive(false);
    return root;
}
}  // namespace

void SystemSetting::Start() {
    if (RectTransform* r = board.get()) {
        // Starts at a tenth of the size, so the scaling that follows is seen as growing to full
        // size.
        r->gameObject->transform.localScale = {0.1f, 0.1f, 1};
        // Unscaled, so the dialog opens even while the game's time stands still.
        UIStyle::ScaleBoard(r, 1, kOpen, true, true);
    }
    // SetInfo does not touch the sound button, so both calls are needed to fill the whole dialog.
    SetBtnSound();
    SetInfo();
}

void SystemSetting::SetBtnSound() {
    // The result is used as an index into a sprite array of two entries, so it has to be 0
    // (soundOff) or 1 (soundOn). The limits passed here state that range.
    const int on = ScreenParts::Repaired(GameManager::key_sound, 0, 1, "key_sound");
    UIStyle::ShowSprite(btnSound.get(), spriteBtnSound[on]);
}

void SystemSetting::OnclickSound() {
    // Heard only when the sound was on.
    ScreenParts::SoundBtnAll();
    // Any value other than 0 counts as on and becomes 0, so the switch ends at 0 or 1 whatever was
    // stored.
    GameManager::key_sound = GameManager::key_sound == 0 ? 1 : 0;
    SetBtnSound();
}

void SystemSetting::OnclickClose() {
    ScreenParts::SoundBtnAll();
    // Further clicks during the closing animation still make the click sound, but must not start a
    // second animation with a second Destroy.
    if (closing_) return;
    closing_ = true;
    // Closing in the middle of a rebind would otherwise let Update take the next key while the
    // board shrinks.
    StopWaiting();
    // The callback runs after the animation, when the object may already have been destroyed some
    // other way, so it holds a checked reference.
    Ref<GameObject> self(gameObject);
    // Real time as well: a dialog that opens while time stands still must
    // also be able to close then.
    UIStyle::ScaleBoard(board.get(), 0.1f, kOpen, false, true, [self] {
        if (GameObject* g = self.get()) Destroy(g);
    });
}

void SystemSetting::OnclickMusic(int delta) {
    ScreenParts::SoundBtnAll();
    // The step is added without a limit here, so a click at either end asks for a level one step
    // outside the range. SetInfo reads the level back from GameSettings and does not rely on this
    // sum.
    GameSettings::SetMusicVolume(GameSettings::MusicVolume() + delta);
    SetInfo();
}

void SystemSetting::OnclickEffects(int delta) {
    GameSettings::SetEffectsVolume(GameSettings::EffectsVolume() + delta);
    // After the change, so the click is heard at the new volume.
    ScreenParts::SoundBtnAll();
    SetInfo();
}

void SystemSetting::OnclickLanguage(const std::string& language) {
    ScreenParts::SoundBtnAll();
    GameSettings::SetLanguage(language);
    SetInfo();
}

void SystemSetting::OnclickFullscreen() {
    ScreenParts::SoundBtnAll();
    GameSettings::SetFullscreen(!GameSettings::Fullscreen());
    SetInfo();
}

void SystemSetting::OnclickPauseFocus() {
    ScreenParts::SoundBtnAll();
    GameSettings::SetPauseOnFocusLoss(!GameSettings::PauseOnFocusLoss());
    SetInfo();
}

void SystemSetting::OnclickControls(bool show) {
    ScreenParts::SoundBtnAll();
    // Leaving the page during a wait would keep the game's bindings off and bind the next key
    // unseen. The message is cleared too, so an old one does not greet the player on the next
    // visit.
    StopWaiting();
    SetMessage("", {}, false);
    if (GameObject* p = pageMain.get()) p->SetActive(!show);
    if (GameObject* p = pageControls.get()) p->SetActive(show);
    SetInfo();
}

void SystemSetting::OnclickBindKey(InputAction a) {
    ScreenParts::SoundBtnAll();
    const int id = static_cast<int>(a);
    // Only the same button cancels. If the wait is for a pad button of this action, or for another
    // action, the click falls through and moves the wait to this key.
    if (waitingAction == id && !waitingPad) {
        StopWaiting();
        SetMessage("", {}, false);
        return;
    }
    waitingAction = id;
    waitingPad = false;
    // The keys pressed now are for the binding, not for the game's controls.
    InputBindings::SetEnabled(false);
    SetMessage("UIText/Setting_PressKey", {actionTerm(a)}, false);
}

void SystemSetting::OnclickBindPad(InputAction a) {
    ScreenParts::SoundBtnAll();
    const int id = static_cast<int>(a);
    if (waitingAction == id && waitingPad) {
        StopWaiting();
        SetMessage("", {}, false);
        return;
    }
    // Replaces any wait already running, including a keyboard wait for the same action, so there
    // is just one wait at a time.
    waitingAction = id;
    waitingPad = true;
    InputBindings::SetEnabled(false);
    SetMessage("UIText/Setting_PressPad", {actionTerm(a)}, false);
}

void SystemSetting::OnclickResetBindings() {
    ScreenParts::SoundBtnAll();
    // Ends the wait first, so a key pressed after the reset does not change a binding that was
    // just restored.
    StopWaiting();
    InputBindings::ResetToDefaults();
    SetMessage("UIText/Setting_ResetDone", {}, false);
    SetInfo();
}

// Decides the fate of one captured name. Without a running wait nothing happens. Otherwise the
// wait ends in every case, accepted or not, and the player has to click the button again for
// another try.
bool SystemSetting::BindCaptured(const std::string& name, bool pad) {
    if (waitingAction < 0) return false;
    const InputAction a = static_cast<InputAction>(waitingAction);
    InputAction owner;
    const bool used = pad ? InputBindings::PadOwner(name, owner) : InputBindings::KeyOwner(name, owner);
    // A name the waiting action already owns is let through, so pressing its present key again is
    // no conflict. The owner is read only when the lookup reports one.
    if (used && owner != a) {
        // Taking it silently would leave the other action without it.
        SetMessage("UIText/Setting_KeyInUse", {name, actionTerm(owner)}, true);
        StopWaiting();
        return false;
    }
    const bool ok = pad ? InputBindings::BindPad(a, 0, name) : InputBindings::BindKey(a, 0, name);
    // Called before the result is looked at, so a name that cannot be bound ends the wait too. It
    // leaves the message alone, which lets the texts set around it stay visible.
    StopWaiting();
    if (!ok) {
        SetMessage("UIText/Setting_KeyUnknown", {name}, true);
        return false;
    }
    SetMessage("UIText/Setting_Bound", {actionTerm(a), name}, false);
    SetInfo();
    return true;
}

void SystemSetting::StopWaiting() {
    // Bindings are turned on only if a wait had turned them off. Close, reset and destroy call
    // this without a wait as well, and must not then enable controls that something else has
    // disabled.
    if (waitingAction >= 0) InputBindings::SetEnabled(true);
    waitingAction = -1;
    waitingPad = false;
}

// Covers removal without OnclickClose. The enabled state lives in InputBindings and outlasts the
// dialog, so the game would be left without controls.
void SystemSetting::OnDestroy() { StopWaiting(); }

void SystemSetting::Update() {
    if (waitingAction >= 0) {
        if (!waitingPad) {
            // Tested before the scan, so Escape cancels the wait and cannot itself be bound here.
            if (Input::GetKeyDown("Escape")) {
                StopWaiting();
                SetMessage("", {}, false);
            } else {
                // The lowest code wins when several keys go down in the same frame. A key without
                // a name is passed over and the wait goes on, since bindings are stored by name.
                for (int code = 0; code < kScancodes; ++code)
                    if (Input::GetKeyDown(code)) {
                        const std::string name = Input::KeyName(code);
                        if (!name.empty()) {
                            BindCaptured(name, false);
                            break;
                        }
                    }
            }
        } else {
            // The keyboard's Escape cancels a pad wait as well; other keys are ignored until a pad
            // button is pressed.
            if (Input::GetKeyDown("Escape")) {
                StopWaiting();
                SetMessage("", {}, false);
            } else {
                for (int code = 0; code < kPadButtons; ++code)
                    if (Gamepad::GetButtonDown(code)) {
                        const std::string name = Gamepad::ButtonName(code);
                        if (!name.empty()) {
                            BindCaptured(name, true);
                            break;
                        }
                    }
            }
        }
    }
    // Runs on every frame, waiting or not, so the message is rebuilt from its term each time.
    RefreshMessage();
}

void SystemSetting::RefreshMessage() {
    // The message is made of terms, so it follows a language switch.
    if (Text* t = textBindMessage.get()) {
        if (messageTerm_.empty()) t->text.clear();
        else {
            std::vector<Localization::FormatValue> args;
            // An argument that is itself a term, such as an action's name, is translated. Any
            // other, such as a key name without an entry, is shown as it is.
            for (auto& a : messageArgs_) args.emplace_back(Localization::Has(a) ? Localization::Get(a) : a);
            t->text = Localization::FormatList(Localization::Get(messageTerm_), args);
        }
    }
}

// An empty term clears the line. Errors are tinted red and other messages are white, and the text
// is refreshed at once rather than on the next Update.
void SystemSetting::SetMessage(const std::string& term, std::vector<std::string> args, bool error) {
    messageTerm_ = term;
    messageArgs_ = std::move(args);
    if (Text* t = textBindMessage.get()) t->color = error ? Color{1, 0.42f, 0.38f, 1} : Color::white();
    RefreshMessage();
}

// Copies the stored settings into the widgets and changes no setting, so it can be called after
// any change. Missing widgets are skipped.
void SystemSetting::SetInfo() {
    const int music = GameSettings::MusicVolume(), effects = GameSettings::EffectsVolume();
    // The cast comes before the division to keep the fraction; dividing whole numbers would leave
    // the bar empty below the top level. The label shows ten percent per step, so level 7 reads
    // "70%".
    if (Image* b = barMusic.get()) b->fillAmount = static_cast<float>(music) / GameSettings::kVolumeSteps;
    if (Image* b = barEffects.get()) b->fillAmount = static_cast<float>(effects) / GameSettings::kVolumeSteps;
    if (Text* t = textMusic.get()) t->text = std::to_string(music * 10) + "%";
    if (Text* t = textEffects.get()) t->text = std::to_string(effects * 10) + "%";
    const std::string lang = GameSettings::Language();
    if (langOn[0]) langOn[0]->SetActive(lang == Localization::English);
    if (langOn[1]) langOn[1]->SetActive(lang == Localization::Vietnamese);
    UIStyle::ShowSprite(btnFullscreen.get(), spriteSwitch[GameSettings::Fullscreen() ? 1 : 0]);
    UIStyle::ShowSprite(btnPauseFocus.get(), spriteSwitch[GameSettings::PauseOnFocusLoss() ? 1 : 0]);
    const auto actions = InputBindings::AllActions();
    for (int i = 0; i < static_cast<int>(actions.size()); ++i) {
        const auto& bind = InputBindings::Get(actions[i]);
        // The size checks allow for a component that was not filled by the template and so has
        // fewer labels than there are actions.
        if (i < static_cast<int>(textKey.size()))
            if (Text* t = textKey[i].get()) t->text = joined(bind.keys);
        if (i < static_cast<int>(textPad.size()))
            if (Text* t = textPad[i].get()) t->text = joined(bind.pad);
    }
}

void SystemSetting::RegisterTemplates() { Resources::RegisterTemplate("UIMain/systemSetting", build); }

void SystemSetting::RegisterConsoleFields() {
    auto c = ConsoleClass<SystemSetting>::Component();
    CONSOLE_FIELD(c, waitingAction);
    CONSOLE_FIELD(c, waitingPad);
    c.Computed("textBindMessage", ScreenFields::Label(&SystemSetting::textBindMessage));
    c.Computed("textMusic", ScreenFields::Label(&SystemSetting::textMusic));
    c.Computed("textEffects", ScreenFields::Label(&SystemSetting::textEffects));
    // Shows which sprite the sound button has at the moment of asking, or an empty string when the
    // image is gone.
    c.Node("soundSprite", [](SystemSetting* s) -> NodePtr {
        return MakeReadOnlyNode([s] { Image* i = s->btnSound.get(); return ValueText::Quote(i ? i->sprite.path() : ""); });
    });
    CONSOLE_METHOD(c, OnclickSound);
    CONSOLE_METHOD(c, OnclickClose);
    CONSOLE_METHOD(c, OnclickResetBindings);
    GameSettings::RegisterConsoleFields();
}
