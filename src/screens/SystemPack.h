#pragma once
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "screens/ScreenParts.h"

class Button;
class MainController;
class RectTransform;

// The five one-time packs: 0 gems, 1 coins, 2 Magic Wings, 3 Angel Wings,
// 4 the third hero. Made from "UIMain/systemPack"; the hub sets `idPack`
// and `_main`. A pack once taken is never offered again.
class SystemPack : public Component {
    BG_COMPONENT(SystemPack)
public:
    static constexpr int kPacks = 5;

    int idPack = 0;
    // ---- set by the template ---------------------------------------------------
    Ref<RectTransform> board;
    std::vector<Ref<GameObject>> allPack;  // one page per pack
    std::vector<Ref<Button>> btnBuyPack;   // one take button per pack
    // ---- set by the hub ----------------------------------------------------------
    Ref<MainController> _main;

    void Start() override;

    void OnclickBuyPackGem();
    void OnclickBuyPackGold();
    void OnclickBuyPackHp();
    void OnclickBuyPackWing();
    void OnclickBuyPackHero3();
    void BuySuccessGem();
    void BuySuccessGold();
    void BuySuccessHp();
    void BuySuccessPackWing();
    void BuySuccessHero3();
    void AfterSuccess(int id);
    void OnclickClose();

    static void RegisterTemplates();
    static void RegisterConsoleFields();

private:
    // The common start of every take: false (nothing happens) for a pack
    // that is not the one shown or was already taken.
    bool CanTake(int id) const;
    bool closing_ = false;
};
