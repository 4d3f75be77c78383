#pragma once
#include <string>
#include "platform/core/Component.h"

class GameObject;

// Asks the player to rate the game, with a small dialog of our own (Rate,
// Feedback, Postpone, Refuse), and opens the store page. The store and the
// support addresses are stored settings, so they can change without a new
// build; only http and https pages and mailto addresses are ever opened, and
// always through the platform layer.
class RateController : public Component {
    BG_COMPONENT(RateController)
public:
    enum Answer { Refuse = 0, Postpone = 1, Feedback = 2, Rate = 3 };

    // The game's identifier in the iOS store (used on iOS only).
    std::string IosAppId = "0";

    // Shows the rating dialog over the current scene; its buttons answer
    // through OnPromptAnswer.
    void ShowPrompt();
    // Opens the application's store page. False when the stored address is
    // not an openable web page.
    bool OpenStore();
    // What a dialog answer does: Rate opens the store (the write-review page
    // on iOS) and sets key_rate to 1; Feedback opens a mail to the support
    // address; Postpone and Refuse change nothing.
    void OnPromptAnswer(int answer);

    // The store page for this platform, from the stored settings.
    std::string StoreAddress() const;
    static std::string SupportMailAddress();

    // Stored-setting keys and their defaults.
    static constexpr const char* StoreUrlKey = "rateStoreUrl";
    static constexpr const char* IosStoreUrlKey = "rateIosStoreUrl";
    static constexpr const char* SupportMailKey = "rateSupportMail";
    static std::string DefaultStoreUrl();
    static std::string DefaultIosStoreUrl();
    static std::string DefaultSupportMail();

    // The dialog now shown, if any.
    Ref<GameObject> dialog;

    void Awake() override;

    static void RegisterConsoleFields();
    static void RegisterTemplates();  // "Services/RateDialog"
};
