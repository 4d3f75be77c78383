#pragma once

class GameObject;
class Image;
class Text;
class UIGamePlay;

// Builds the battle's heads-up display on the canvas object that carries
// the director, laid out for a phone held sideways (1280 x 720 reference):
// stage caption, coin, gem and potion counters and the mission text along
// the top, the hero's portrait and health bar at the top left, the stick at
// the lower left, the round action buttons at the lower right, pause at the
// top right; then the start curtain, the low-health overlay and the result
// banner. Sets the director's references and wires every button to it.
class BattleHud {
public:
    // The pieces others fill in: the spawner writes the mission text, the
    // hero its health bar.
    struct Parts {
        Text* textCount = nullptr;
        Image* heroBarFill = nullptr;
    };
    static Parts Build(GameObject* canvas, UIGamePlay* director);

    // How far the stick (lower left) and the action buttons (lower right)
    // reach in from the screen's sides at the fighters' height, in canvas
    // units. The camera keeps a hero at the field's edge at least this far
    // in, so he never stands under them.
    static constexpr float kLeftControlsReach = 320.f;
    static constexpr float kRightControlsReach = 520.f;

    // The floating damage numbers: "UIGamePlay/textBloodEnemies" (a hit on
    // an enemy), "UIGamePlay/textBloodEnemiesCrit" (a critical one) and
    // "UIGamePlay/textBlood" (a hit on the hero).
    static void RegisterTemplates();
};
