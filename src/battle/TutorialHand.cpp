/*
 * Stores the screen a tutorial hand belongs to and marks the hand as started.
 */
#include "battle/TutorialHand.h"
#include "battle/UIGamePlay.h"

void TutorialHand::UIGamePlayTut(UIGamePlay* _param) {
    _UIGamePlay = _param;
    isStart = true;
}
