#pragma once
#include <vector>
#include "platform/core/Component.h"
#include "platform/render/Picture.h"

class Image;
class Text;
class UIGamePlay;

// The power-up offer ("UIGamePlay/systemWatchAdsGamePlay"): the support
// plane's gift. It draws a power-up (a sword or gun above the equipped ones,
// or a potion's effect when there is none) and trades a rewarded
// advertisement for it. The battle stands still while it is up.
//
// Power-ups: 0..3 sword idBonus + 1, 4..7 gun idBonus - 3, 8 the health
// potion's effect, 9 the mana potion's.
class SystemWatchAdsGamePlay : public Component {
    BG_COMPONENT(SystemWatchAdsGamePlay)
public:
    int idBonus = 8;
    std::vector<int> listBonus;
    Ref<Image> imageBonus;
    Ref<Text> textBonus;
    std::vector<Picture> spriteBonus;  // by power-up
    Ref<UIGamePlay> _UIGamePlay;       // handed over by the director

    void Start() override;
    void OnclickWatch();
    void OnclickCancel();

    // The candidates for an equipped sword and gun.
    static std::vector<int> Candidates(int idSword, int idGun);
    // The localized term naming a power-up.
    static const char* BonusTerm(int idBonus);
    // The icon path of a power-up.
    static std::string BonusPicture(int idBonus);

    static void RegisterConsoleFields();

private:
    void AfterAds(bool ok);
    void Close();
    bool asked_ = false;
    bool closed_ = false;
};
