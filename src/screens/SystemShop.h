#pragma once
#include <array>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "screens/ScreenParts.h"

class MainController;
class RectTransform;
class Text;

// The shop: gem offers (tab 0), coins for gems (tab 1) and the two potions
// (tab 2). Made from "UIMain/systemShop"; the hub calls InitParam and sets
// the tab to open on.
class SystemShop : public Component {
    BG_COMPONENT(SystemShop)
public:
    inline static const std::array<int, 4> priceChangeGem = {50, 100, 200, 300};
    inline static const std::array<int, 4> coinChangeGem = {10000, 22000, 50000, 80000};
    // The third price has no potion behind it: only two are kept.
    inline static const std::array<int, 3> priceItemSupport = {30, 20, 100};
    inline static const std::array<int, 5> gemOffer = {80, 500, 1200, 2800, 7600};

    int idbtnShop = 0;
    // ---- set by the template ---------------------------------------------------
    Ref<RectTransform> board;
    std::vector<Ref<GameObject>> btnOn;
    std::vector<Ref<GameObject>> btnOFF;
    std::vector<Ref<GameObject>> allShop;
    Ref<Text> textGem;
    Ref<Text> textCoin;
    std::vector<Ref<Text>> textHeld;  // potions held, beside each potion offer
    // ---- set by InitParam ----------------------------------------------------------
    Ref<MainController> _main;
    Ref<GameObject> pointParent;

    void InitParam(MainController* _mainA, GameObject* _pointPr);
    void Start() override;
    void Update() override;

    void OnclickbtnAllShop(int idbtn);
    void OnclickBuyGem(int idBuy);
    void OnclickBuyCoin(int idBuy);
    void OnclickBuySupport(int idBuy);
    void OnclickClose();

    // Makes the shop on tab `idShop` in `layer` (the hub's second layer, or
    // the layer of a screen opened without a hub).
    static SystemShop* Open(MainController* main, GameObject* layer, int idShop);

    static void RegisterTemplates();
    static void RegisterConsoleFields();

private:
    GameObject* Notices() const { return pointParent ? pointParent.get() : gameObject; }
    bool closing_ = false;
};
