/*
 * Fills two labels with the contents of one pack, looked up by idPack in two fixed switches. Start
 * fills them once, and Update compares the language each frame and refills only when it differs.
 */
#include "screens/SetValuePack.h"
#include "platform/text/Localization.h"
#include "platform/ui/Text.h"

namespace {
std::string L(const char* term) { return Localization::Get(term); }
}  // namespace

std::string SetValuePack::LineOne(int idPack) {
    switch (idPack) {
        case 0: return L("UIText/Main_UI_Gem") + " x300";
        case 1: return L("UIText/Main_UI_Coin") + " x60000";
        case 2: return L("UIText/Shop_HealthPotion") + " x6";
        case 3: return L("UIText/Shop_HealthPotion") + " x2";
        case 4: return L("HeroandUnit/Name_VezoRaduv_2");
        default: return "";
    }
}

std::string SetValuePack::LineTwo(int idPack) {
    switch (idPack) {
        case 0: return L("UIText/Main_UI_Gem") + " x200";
        case 1: return L("UIText/Main_UI_Coin") + " x20000";
        // Packs 2 and 3 hold two things in this half, so one label carries two rows split by a
        // line break.
        case 2: return L("UIText/Shop_ManaPotion") + " x6\n" + L("HeroandUnit/Name_MagicWings");
        case 3: return L("UIText/Main_UI_Coin") + " x30000\n" + L("HeroandUnit/Name_AngelWings");
        // The hero pack pays 120000 coins; the label says what is paid.
        case 4: return L("UIText/Main_UI_Coin") + " x120000";
        default: return "";
    }
}

void SetValuePack::Fill() {
    // Stored before filling, so Update sees no difference on the next frame and does not rebuild
    // the texts each time.
    language_ = Localization::CurrentLanguage();
    if (Text* t = textDesOne.get()) t->text = LineOne(idPack);
    if (Text* t = textDesTwo.get()) t->text = LineTwo(idPack);
}

void SetValuePack::Start() { Fill(); }

void SetValuePack::Update() {
    if (Localization::CurrentLanguage() != language_) Fill();
}
