#pragma once
#include <array>
#include <optional>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/LocalClock.h"
#include "screens/ScreenParts.h"

class Button;
class Image;
class MainController;
class RectTransform;
class Text;

// The piece shop: six weapon pieces for gems, drawn afresh every hour (the
// hour is kept in the stored stamp saveTimePieceShop) or on demand for 10
// gems. Made from "UIMain/systemShopPiece"; the hub calls InitParam.
class SystemShopPiece : public Component {
    BG_COMPONENT(SystemShopPiece)
public:
    // Gems per piece, by weapon index; the first sword, gun and wings are
    // never offered.
    inline static const std::array<int, 13> priceBuyPiece = {0, 1, 2, 5, 8, 0, 1, 2, 5, 8, 0, 4, 6};
    static constexpr int kSlots = 6;
    static constexpr int kRefreshPrice = 10;

    int timeCD = 0;         // seconds until the next draw
    DateTime Timenow;       // when the screen was opened
    std::vector<int> listWeapon;
    // ---- set by the template ---------------------------------------------------
    Ref<RectTransform> board;
    Ref<Text> textCoin;
    Ref<Text> textGem;
    Ref<Text> textTimeRefresh;
    std::vector<Ref<Text>> textPriceBuy;
    std::vector<Ref<Image>> ImagePiece;
    std::vector<Ref<Button>> ButtonBuy;
    // ---- set by InitParam ----------------------------------------------------------
    Ref<MainController> main;
    Ref<GameObject> pointParent;

    void InitParam(MainController* _main, GameObject* _pointPr);
    void Start() override;
    void Update() override;

    void OnclickBuyPiece(int idBtn);
    void OnclickRefreshShop();
    void OnclickAddShopGem();
    void OnclickAddShopCoin();
    void OnclickClose();

    void CheckPieceRefreshStart();
    void CheckTimeShop();
    void RefreshShop();
    void SetInfoPiece();
    void RunTimeInvokeShop();
    void RunTimeSingle();
    void SetTextTimeItem();

    // The weapons the shop may offer: every one but 0, 5 and 10.
    static std::vector<int> Candidates();
    // True when the stored offer is six distinct offerable weapons and the
    // sold-out flags are 0 or 1.
    static bool OfferIsValid();
    // The stored stamp as a time, or nothing (logged) when it is not a
    // date-time code this game wrote.
    static std::optional<DateTime> ParseStamp(const std::string& text);
    static std::string Stamp(const DateTime& t);

    static void RegisterTemplates();
    static void RegisterConsoleFields();

private:
    GameObject* Notices() const { return pointParent ? pointParent.get() : gameObject; }
    bool closing_ = false;
};
