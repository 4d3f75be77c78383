#pragma once
#include "platform/core/Math.h"

// The scene "SelectMap" with its 75 stage buttons, and the templates it
// makes: the stage window "UISelectMap/windowStage" and the newest-stage
// marker "UISelectMap/effNewStage".
class SelectMapScene {
public:
    static constexpr float SectionWidth = 1300.f;
    static constexpr int Sections = 5;
    static void Register();
    static void Build();
    // Where stage `idStage` sits on the map's content (x from its left end,
    // y from its middle): three rows of five per section, snaking.
    static Vector2 StagePosition(int idStage);
    static bool IsBossStage(int idStage) { return idStage % 5 == 4; }
    static bool IsBonusStage(int idStage) { return idStage % 5 == 3; }
};
