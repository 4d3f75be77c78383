#include "battle/EffDePlayer.h"

void EffDePlayer::Update() {
    if (GameObject* t = _transplayer.get()) transform().SetPosition(t->transform.position());
}

// Again after every update, so the effect does not trail a frame behind a
// hero that moved later in the same frame.
void EffDePlayer::LateUpdate() { Update(); }
