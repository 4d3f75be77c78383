/*
 * Fades a sprite by taking 0.025 off its alpha every 0.05 s, so from 1 it lasts about two seconds
 * after the initial wait, then destroys the object.
 */
#include "battle/EffItemDrop.h"
#include "platform/render/SpriteRenderer.h"

void EffItemDrop::Start() {
    Img = gameObject->GetComponent<SpriteRenderer>();
    Invoke("changeColor", 0.5f, [this] { changeColor(); });
}

void EffItemDrop::changeColor() {
    a -= 0.025f;
    if (SpriteRenderer* img = Img.get()) img->color = Color{1, 1, 1, a};
    if (a < 0) {
        Destroy(gameObject);
        return;
    }
    Invoke("changeColor", 0.05f, [this] { changeColor(); });
}
