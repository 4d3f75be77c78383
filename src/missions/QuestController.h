#pragma once
#include <vector>
#include "missions/QuestMain.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Picture.h"

class Button;
class Image;
class SystemQuest;
class Text;

// One row of the quest screen: the mission's title, its progress bar and
// count, the reward, and the claim button or the claimed mark.
class QuestController : public Component {
    BG_COMPONENT(QuestController)
public:
    int idQuest = 0;
    int typeQuest = 0;  // 0 achievement, 1 daily
    QuestMain* _Quest = nullptr;
    Ref<Button> btnReceive;
    Ref<GameObject> Collected;
    Ref<Image> ImageBonus;
    std::vector<Picture> SpriteBonus;  // 0 coins, 1 gems
    Ref<Image> clipProgress;
    Ref<Text> textNameMission;
    Ref<Text> textBonus;
    Ref<Text> textProgress;
    Ref<SystemQuest> _systemQuest;

    void Start() override;
    void OnclickReceive();
    static void AddBonus(int idBonus, int bonus);

    // The title term of a mission of either list.
    static std::string TitleTerm(int typeQuest, int id);

private:
    void ShowSystemState();
    void ShowDailyState();
    void ShowState(int target, int kind, int amount, bool touchCollected);
};
