#pragma once
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// The test start screen: a check box that switches test mode (a rich,
// far-advanced player) and a start button into the normal start-up.
class QuestionTest : public Component {
    BG_COMPONENT(QuestionTest)
public:
    Ref<GameObject> tick;
    std::vector<Ref<GameObject>> posBox;  // [0] test mode off, [1] on

    void Start() override;
    void SetTick();
    void SetPosTick(int idPos);
    void OnclickBtnCheckBox();
    void OnclickStart();
    static void RegisterConsoleFields();
};
