#pragma once
#include <array>
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Image;
class RectTransform;
class SkeletonGraphic;
class SystemHero;
class Text;

// The tier dialog: a hero's tier, tier experience and tier books, with the
// button that learns every book (books turn into experience one for one)
// and the three awakening bonuses, lit once the hero has them. Opened from
// the hero screen's tier button, or by the hub directly.
class SystemUpgradeTier : public Component {
    BG_COMPONENT(SystemUpgradeTier)
public:
    // ---- set by SetInfo ------------------------------------------------------
    int idHr = 0;
    Ref<GameObject> pointParent;  // where its notices go
    Ref<SystemHero> systemHero;   // the hero screen that opened it, or none

    // ---- set by the template ------------------------------------------------
    Ref<SkeletonGraphic> skeletonHero;
    Ref<Image> clipExp;
    Ref<Image> imageBook;
    Ref<Text> textExp;
    Ref<Text> textTierNow;
    Ref<Text> textBookTier;
    std::vector<Ref<Text>> textThreeTier;     // three tier captions
    std::vector<Ref<Text>> textDesThreeTier;  // three bonus descriptions
    std::array<std::string, 3> spriteBook = {"UI/book0", "UI/book1", "UI/book2"};
    Ref<RectTransform> board;

    // Tier bonus i (0 health, 1 armour, 2 damage) is had from this tier on;
    // the battle applies the same thresholds.
    static int TierOfBonus(int i) { return i + 2; }

    void SetInfo(int _idHr, GameObject* _pointPr, SystemHero* _systemHero);
    void OnclickLearn();
    void OnclickClose();

    void Awake() override;

    static void RegisterTemplates();
    static void RegisterConsoleFields();

private:
    void SetExp();
    void SetBooks();
    bool closing_ = false;
};
