/*
 * Fills one mission row from its record and pays the reward when it is claimed. Start copies the
 * id from _Quest and picks the achievement or daily tables by typeQuest; both paths end in
 * ShowState, which sets the button, bar and texts. A claim changes the shared record, pays into
 * GameManager's totals, redraws the row and then has the screen refresh its red dots. _Quest and
 * typeQuest must therefore be set before Start runs.
 */
#include "missions/QuestController.h"
#include "missions/SystemQuest.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"

// Achievement 18 has a term with an extra letter: type 0 with id 18 gives Quest/Quest_SystemA_18A,
// while id 17 gives Quest/Quest_SystemA_17.
std::string QuestController::TitleTerm(int type, int id) {
    if (type == 0) return "Quest/Quest_SystemA_" + std::to_string(id) + (id == 18 ? "A" : "");
    return "Quest/Quest_DailyA_" + std::to_string(id);
}

void QuestController::Start() {
    if (!_Quest) return;
    idQuest = _Quest->idQuest;
    if (Text* t = textNameMission.get()) t->term = TitleTerm(typeQuest, idQuest);
    if (typeQuest == 0) ShowSystemState();
    else ShowDailyState();
}

void QuestController::ShowSystemState() {
    // The range is checked against the target table, so the two bonus tables must be at least as
    // long.
    if (idQuest < 0 || idQuest >= static_cast<int>(GameManager::maxProgressSystemMission.size())) return;
    ShowState(GameManager::maxProgressSystemMission[idQuest], GameManager::idbonusSystemQuest[idQuest],
              GameManager::bonusSystemQuest[idQuest], true);
}

void QuestController::ShowDailyState() {
    if (idQuest < 0 || idQuest >= static_cast<int>(GameManager::maxProgressDailyission.size())) return;
    ShowState(GameManager::maxProgressDailyission[idQuest], GameManager::idbonusDailyQuest[idQuest],
              GameManager::bonusDailyQuest[idQuest], false);
}

void QuestController::ShowState(int target, int kind, int amount, bool touchCollected) {
    auto show = [](auto& ref, bool on) {
        if (auto* p = ref.get()) {
            if constexpr (std::is_same_v<std::decay_t<decltype(*p)>, GameObject>) p->SetActive(on);
            else p->gameObject->SetActive(on);
        }
    };
    if (_Quest->starQuest > 0) {
        show(btnReceive, false);
        // With touchCollected false the mark keeps the state it had, so a daily row opened after
        // its claim stays without one.
        if (touchCollected) show(Collected, true);
        if (Image* bar = clipProgress.get()) bar->fillAmount = 1;
        show(textProgress, false);
        show(textBonus, false);
        return;
    }
    if (_Quest->progress < target) {
        show(btnReceive, false);
        // The cast keeps the fraction: 3 of 4 fills 0.75, where integer division would give 0.
        if (Image* bar = clipProgress.get()) bar->fillAmount = static_cast<float>(_Quest->progress) / target;
    } else {
        show(btnReceive, true);
        if (Image* bar = clipProgress.get()) bar->fillAmount = 1;
    }
    if (touchCollected) show(Collected, false);
    if (Text* t = textProgress.get()) t->text = std::to_string(_Quest->progress) + "/" + std::to_string(target);
    if (Text* t = textBonus.get()) t->text = "+" + std::to_string(amount);
    if (Image* icon = ImageBonus.get()) {
        if (kind >= 0 && kind < static_cast<int>(SpriteBonus.size())) icon->sprite = SpriteBonus[kind];
        icon->SetNativeSize();
    }
}

void QuestController::OnclickReceive() {
    if (SystemQuest::buttonSound) SystemQuest::buttonSound();
    // The button only shows while the reward waits; a second tap in the same
    // frame (or a scripted press) must not pay twice.
    if (!_Quest || _Quest->starQuest >= 1) return;
    // Marking the record before paying is what makes the check above reject a repeated call.
    _Quest->starQuest += 1;
    if (typeQuest == 0) {
        AddBonus(GameManager::idbonusSystemQuest[idQuest], GameManager::bonusSystemQuest[idQuest]);
    } else {
        AddBonus(GameManager::idbonusDailyQuest[idQuest], GameManager::bonusDailyQuest[idQuest]);
    }
    // The daily row shows its mark through the achievement look on purpose:
    // the player sees the claim land.
    if (typeQuest == 0) ShowSystemState();
    else ShowState(GameManager::maxProgressDailyission[idQuest], GameManager::idbonusDailyQuest[idQuest],
                   GameManager::bonusDailyQuest[idQuest], true);
    if (SystemQuest* s = _systemQuest.get()) s->SetPointRedAgain();
}

void QuestController::AddBonus(int idBonus, int bonus) {
    // Kind 0 pays coins and kind 1 gems; another kind pays nothing.
    if (idBonus == 0) GameManager::AddSaturated(GameManager::totalCoin, bonus);
    else if (idBonus == 1) GameManager::AddSaturated(GameManager::totalGem, bonus);
}
