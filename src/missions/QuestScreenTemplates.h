#pragma once

// The quest screen "UIMain/systemQuest" and its row "UIMain/questRow".
class QuestScreenTemplates {
public:
    static void Register();
};
