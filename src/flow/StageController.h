#pragma once
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Image;
class SelectMapController;
class Text;

// One stage button of the map: locked, open (ordinary, boss or bonus), its
// stars, its "section-stage" number and the marker on the newest stage.
class StageController : public Component {
    BG_COMPONENT(StageController)
public:
    int idStage = 0;
    bool isBoss = false;
    bool isBonus = false;
    Ref<GameObject> Stars;
    std::vector<Ref<Image>> starStages;
    Ref<Text> textStage;
    Ref<SelectMapController> _selectMap;
    int keyStage = 0;

    void Start() override { SetStage(); }
    void OnclickMySelf();
    void SetStage();
    void checkStars();
    void InstanceEff();

    // "2-1" for stage index 15: section and place, both from 1.
    static std::string StageLabel(int idStage);
    static void RegisterConsoleFields();
};
