#pragma once
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Picture.h"

class Button;
class Image;
class SkeletonGraphic;
class Text;

// The stage window "UISelectMap/windowStage": the stage's number, its coin
// reward and drop, the hero as equipped, and the battle button.
class WindowStage : public Component {
    BG_COMPONENT(WindowStage)
public:
    int crrStage = 0;
    Ref<GameObject> pointMid;
    Ref<GameObject> board;
    Ref<Button> btnBattle;
    Ref<SkeletonGraphic> skeletonHero;
    Ref<GameObject> BonusStage;
    Ref<Image> ImageBonus;
    Ref<Text> TextNumberBonus;
    Ref<Text> TextNumberCoin;
    Ref<Text> textStage;
    std::vector<Picture> spriteBook;  // one tier-book icon per hero
    Ref<GameObject> tu;

    void Start() override;
    void OnclickBattle();
    void OnclickBack();
    void ProgressTutorial();
    void TutorialBattle();
    void ShowTutorial(Button* btn);

    // The hero figure's skeleton path for the equipped hero, sword and wings.
    static std::string HeroSkeletonPath();
    static void RegisterConsoleFields();

private:
    bool closing_ = false;
};
