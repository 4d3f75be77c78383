/*
 * Dresses one map button from the progress held in GameManager and passes its taps to the map.
 * SetStage does the main work: it picks the sprite, then calls checkStars and, for the newest
 * stage, InstanceEff. All three take their artwork from the map in _selectMap, so that reference
 * has to be set before Start.
 */
#include "flow/StageController.h"
#include "audio/AudioController.h"
#include "flow/SelectMapController.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"

std::string StageController::StageLabel(int id) {
    // Fifteen stages make a section: id 44 gives 44 / 15 + 1 = 3 and 44 % 15 + 1 = 15, so "3-15".
    return std::to_string(id / 15 + 1) + "-" + std::to_string(id % 15 + 1);
}

void StageController::SetStage() {
    keyStage = GameManager::key_stage;
    SelectMapController* map = _selectMap.get();
    Image* img = gameObject->GetComponent<Image>();
    Button* btn = gameObject->GetComponent<Button>();
    if (!img || !map) return;
    img->sprite = Picture();
    auto setClickable = [btn](bool on) {
        if (btn) btn->interactable = on;
    };
    if (keyStage < idStage) {
        img->sprite = map->spriteLock;
        setClickable(false);
        if (GameObject* s = Stars.get()) s->SetActive(false);
        if (Text* t = textStage.get()) t->gameObject->SetActive(false);
    } else {
        setClickable(true);
        if (isBoss) {
            img->sprite = map->spriteBoss;
        } else if (!isBonus) {
            img->sprite = map->spriteLight;
        } else if (GameManager::BonusStage[idStage] != 0) {
            img->sprite = map->spriteBonusGray;
            // Takes back the click allowed above: a bonus stage with a nonzero entry stays visible
            // but cannot be entered.
            setClickable(false);
        } else {
            img->sprite = map->spriteBonus;
        }
        if (GameObject* s = Stars.get()) s->SetActive(true);
        checkStars();
        if (Text* t = textStage.get()) {
            t->gameObject->SetActive(true);
            t->text = StageLabel(idStage);
        }
        // With keyStage 7, stages 0 to 6 are open without a marker, 7 is open with one and 8 is
        // locked.
        if (idStage == keyStage) InstanceEff();
    }
    img->SetNativeSize();
}

void StageController::checkStars() {
    SelectMapController* map = _selectMap.get();
    if (!map) return;
    const int stars = GameManager::key_star[idStage];
    // Lights the stars from the first on: a count of 2 lights indices 0 and 1 and greys the rest.
    for (int i = 0; i < static_cast<int>(starStages.size()); ++i)
        if (Image* s = starStages[i].get()) s->sprite = i < stars ? map->starLight : map->starGray;
}

void StageController::InstanceEff() {
    SelectMapController* map = _selectMap.get();
    if (!map) return;
    GameObject* eff = Instantiate(map->Eff, gameObject);
    if (!eff) return;
    eff->transform.localScale = {1, 1, 1};
    RectOf(eff)->SetAnchoredPosition({0, 25});
    // Drawn behind the button's own number and stars.
    eff->SetAsFirstSibling();
}

void StageController::OnclickMySelf() {
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
    if (SelectMapController* map = _selectMap.get()) map->OnclickStage(idStage);
}

void StageController::RegisterConsoleFields() {
    auto c = ConsoleClass<StageController>::Component();
    CONSOLE_FIELD(c, idStage);
    CONSOLE_FIELD(c, isBoss);
    CONSOLE_FIELD(c, isBonus);
    CONSOLE_FIELD(c, keyStage);
    CONSOLE_FIELD(c, textStage);
}
