#pragma once
#include <string>
#include "platform/core/Component.h"

// The win, lose and pause windows of the battle as plain panels ("Victory",
// "Defeat", "Paused") until the full result screens arrive: the templates
// "UIGamePlay/systemWin", "UIGamePlay/systemLose" and "UIGamePlay/systemPause".
// They book nothing; they offer to play the stage again and, when paused,
// to carry on.
class ResultWindowPlaceholder : public Component {
    BG_COMPONENT(ResultWindowPlaceholder)
public:
    enum class Kind { Win, Lose, Pause };
    Kind kind = Kind::Pause;
    int stars = 0;  // shown on the win window

    void OnclickReplay();
    void OnclickContinue();  // pause window only
    void Start() override;

    static void RegisterTemplates();
    // The localized term of the window's title.
    static std::string TitleTerm(Kind kind);
};
