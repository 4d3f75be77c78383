#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Image;
class RectTransform;
class Text;

// The short notice toast: a panel that slides in, says what is missing
// (gems, coins, books, pieces, connection) for a moment and slides away.
// Made only through GameManager::ShowNotification; lives about 1.8 s and
// removes itself, so several can run at once, each on its own timeline.
class Notification : public Component {
    BG_COMPONENT(Notification)
public:
    int typeNotifice = -1;
    Ref<RectTransform> Board;
    Ref<Text> textNotifice;

    // The term of a notice type, or nullptr for a type outside the table.
    static const char* TermOf(int type);

    void Start() override;
    static void RegisterTemplates();
    static void RegisterConsoleFields();
};
