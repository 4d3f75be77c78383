#include "platform/core/Log.h"
#include "platform/text/Localization.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Checks on the texts the game ships: both languages cover the same terms,
// every term a screen asks for has a real text, and nothing would show up
// broken on a phone (empty labels, mojibake, stray placeholders).
namespace {

const std::string kLangDir = std::string(BLADEGUARD_ASSET_DIR) + "/lang/";

std::map<std::string, std::string> ReadLanguage(const std::string& name) {
    std::ifstream in(kLangDir + name + ".json", std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(buffer.str(), nullptr, false);
    std::map<std::string, std::string> out;
    if (!doc.is_object()) {
        ADD_FAILURE() << name << ".json is missing or not one JSON object";
        return out;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!it.value().is_string()) {
            ADD_FAILURE() << name << ": " << it.key() << " is not text";
            continue;
        }
        out[it.key()] = it.value().get<std::string>();
    }
    return out;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
// Counts code points on the way so label lengths can be checked.
bool Utf8Length(const std::string& s, size_t& length) {
    length = 0;
    for (size_t i = 0; i < s.size(); ++length) {
        const unsigned char c = s[i];
        size_t n;
        unsigned cp;
        if (c < 0x80) { n = 1; cp = c; }
        else if ((c & 0xE0) == 0xC0) { n = 2; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { n = 3; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { n = 4; cp = c & 0x07; }
        else return false;
        if (i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k) {
            const unsigned char cc = s[i + k];
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += n;
    }
    return true;
}

// Every term the game's screens build, family by family.
std::vector<std::string> TermsTheGameAsksFor() {
    std::vector<std::string> t = {
        // battle: stage title and mission line
        "UIText/SelectMap_Stage", "UIText/GamePlay_Mission_KillEnemies", "UIText/GamePlay_Mission_Protect",
        "UIText/GamePlay_Mission_KillBoss",
        // map milestone line
        "UIText/SelectMap_BonusStars",
        // upgrade screens, tier dialog, daily reward, packs
        "UIText/Main_Button_Upgrade", "UIText/Main_Button_Unlock", "UIText/Main_Button_Learn",
        "UIText/Main_Button_Awake", "UIText/Main_UI_Tier", "UIText/Main_UI_Day", "UIText/Main_UI_Gem",
        "UIText/Main_UI_Coin", "UIText/Shop_HealthPotion", "UIText/Shop_ManaPotion",
        "HeroandUnit/Name_MagicWings", "HeroandUnit/Name_AngelWings",
        // notice toasts, types 0 to 5
        "Notification/Notifice_DontHaveGem", "Notification/Notifice_DontHaveCoin",
        "Notification/Notifice_NoEnougnBookToAwake", "Notification/Notifice_NoBookToLearn",
        "Notification/Notifice_NoConnectInternet", "Notification/Notifice_NotEnough_PieceOfWeapon",
    };
    for (int hero = 0; hero <= 2; ++hero) t.push_back("HeroandUnit/Name_VezoRaduv_" + std::to_string(hero));
    // The quest rows ask for mission 18 with an "A" suffix.
    for (int id = 0; id <= 30; ++id) t.push_back("Quest/Quest_SystemA_" + std::to_string(id) + (id == 18 ? "A" : ""));
    for (int id = 0; id <= 5; ++id) t.push_back("Quest/Quest_DailyA_" + std::to_string(id));
    return t;
}

std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        found.insert(text.substr(open, close == std::string::npos ? std::string::npos : close - open + 1));
    }
    return found;
}

class LanguageData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        english = ReadLanguage("English");
        vietnamese = ReadLanguage("Vietnamese");
    }
    static inline std::map<std::string, std::string> english;
    static inline std::map<std::string, std::string> vietnamese;
};

TEST_F(LanguageData, BothLanguagesHaveTheSameTerms) {
    ASSERT_FALSE(english.empty());
    for (const auto& [term, text] : english) EXPECT_TRUE(vietnamese.count(term)) << "no Vietnamese for " << term;
    for (const auto& [term, text] : vietnamese) EXPECT_TRUE(english.count(term)) << "no English for " << term;
}

TEST_F(LanguageData, EveryTermTheGameAsksForIsThere) {
    for (const std::string& term : TermsTheGameAsksFor()) {
        EXPECT_TRUE(english.count(term)) << term;
        EXPECT_TRUE(vietnamese.count(term)) << term;
    }
}

TEST_F(LanguageData, TextsAreCleanTranslatedAndFitTheirPlace) {
    // Proper names read the same in both languages.
    const std::set<std::string> sameInBoth = {"HeroandUnit/Name_VezoRaduv_0", "HeroandUnit/Name_VezoRaduv_1",
                                              "HeroandUnit/Name_VezoRaduv_2",
                                              // each language is offered under its own name
                                              "UIText/Setting_LangEnglish", "UIText/Setting_LangVietnamese"};
    // Format patterns: the settings screen's binding messages.
    const std::set<std::string> patterns = {"UIText/SelectMap_BonusStars", "UIText/HouseAd_RewardIn",
                                            "UIText/HouseAd_ClosesIn", "UIText/Setting_PressKey",
                                            "UIText/Setting_PressPad", "UIText/Setting_KeyInUse",
                                            "UIText/Setting_KeyUnknown", "UIText/Setting_Bound"};
    // The game's own alert text, shown in a system message box, not a label.
    const std::set<std::string> alerts = {"UIText/Gift_Failed"};
    for (const auto& [term, en] : english) {
        SCOPED_TRACE(term);
        const auto found = vietnamese.find(term);
        if (found == vietnamese.end()) continue;  // reported by the key-set check
        const std::string& vi = found->second;
        size_t enLength = 0, viLength = 0;
        EXPECT_TRUE(Utf8Length(en, enLength));
        EXPECT_TRUE(Utf8Length(vi, viLength));
        EXPECT_GT(enLength, 0u);
        EXPECT_GT(viLength, 0u);
        EXPECT_EQ(en.find_first_of("\r\n\t"), std::string::npos);
        EXPECT_EQ(vi.find_first_of("\r\n\t"), std::string::npos);
        // Texts are shown directly; only format patterns may carry braces,
        // and a translation must keep the same placeholders.
        EXPECT_EQ(Placeholders(en), Placeholders(vi));
        if (!patterns.count(term)) {
            EXPECT_TRUE(Placeholders(en).empty());
        }
        if (!sameInBoth.count(term)) {
            EXPECT_NE(en, vi) << "untranslated";
        }
        // Button captions must fit a phone button.
        if (term.find("_Button_") != std::string::npos) {
            EXPECT_LE(enLength, 18u);
            EXPECT_LE(viLength, 18u);
        }
        // Alerts and the advertisements' lines have a whole box to fill; the
        // browser page's own messages wrap across a whole screen.
        const bool message = term.rfind("UIText/Ads_", 0) == 0 || term.rfind("UIText/HouseAd_Body", 0) == 0 ||
                             term == "UIText/Rate_Body" || alerts.count(term);
        const size_t limit = term.rfind("UIText/Web_", 0) == 0 ? 200u : message ? 90u : 40u;
        EXPECT_LE(enLength, limit);
        EXPECT_LE(viLength, limit);
    }
    const std::set<std::string> milestone = {"{0}", "{1}"};
    EXPECT_EQ(Placeholders(english.at("UIText/SelectMap_BonusStars")), milestone);
}

TEST_F(LanguageData, ServiceServesTheShippedTexts) {
    Log::SetQuiet(true);
    Log::ClearErrors();
    ASSERT_TRUE(Localization::Load(Localization::DefaultLangDir()));
    EXPECT_TRUE(Log::Errors().empty());
    EXPECT_EQ(Localization::Terms().size(), english.size());

    Localization::SetLanguage("Vietnamese");
    EXPECT_EQ(Localization::Get("UIText/Main_Button_Upgrade"), vietnamese.at("UIText/Main_Button_Upgrade"));
    // The milestone line as the map builds it: 24 stars for 5000 coins.
    const std::string line = Localization::GetFormat("UIText/SelectMap_BonusStars", 24, 5000);
    EXPECT_NE(line.find("24"), std::string::npos);
    EXPECT_NE(line.find("5000"), std::string::npos);
    EXPECT_EQ(line.find('{'), std::string::npos);

    Localization::SetLanguage("English");
    EXPECT_EQ(Localization::Get("UIText/SelectMap_Stage") + " " + std::to_string(1), english.at("UIText/SelectMap_Stage") + " 1");
    EXPECT_TRUE(Log::Errors().empty());
    Log::SetQuiet(false);
}

} // namespace
