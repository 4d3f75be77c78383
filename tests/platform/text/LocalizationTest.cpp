/*
 * Exercises the static Localization interface: loading two JSON language files, switching
 * languages, looking terms up with fallback, mapping a locale to a language and filling
 * placeholder patterns. Loading tests write their own files, call Load on that folder, then
 * compare lookups with the lines collected by Log, so a wrong text and a missing or repeated error
 * both fail. The selected language, the error list and the record of reported problems are shared
 * by the process, which is why tests reset them around their work. The locale and format tests
 * need no files.
 */
#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/text/Localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A language folder of its own per test, so tests can write broken files
// without touching the shipped texts.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearErrors();
        // The folder name carries the running test's name, so two tests never share files. It is
        // removed before it is created because an aborted run skips TearDown and would leave its
        // files behind.
        dir = fs::temp_directory_path() /
              ("bg_lang_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        // The language outlives the fixture, so it goes back to English for the next test. The log
        // is cleared after the switch and unmuted last, so an error logged by the switch itself
        // neither prints nor leaks into a later count.
        Localization::SetLanguage(Localization::English);
        Log::ClearErrors();
        Log::SetQuiet(false);
    }
    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps the bytes exactly as given, including the ill-formed ones. The
        // temporary stream closes at the end of the statement, so the file is complete before Load
        // opens it.
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    void WriteBoth() {
        Write("English.json", R"({"UIText/Hello": "Hello", "UIText/OnlyEnglish": "Only English"})");
        Write("Vietnamese.json", R"({"UIText/Hello": "Xin chào", "UIText/OnlyVietnamese": "Chỉ tiếng Việt"})");
    }
    size_t ErrorsMentioning(const std::string& word) {
        const auto& e = Log::Errors();
        // Counts log lines, not occurrences: a line naming the word twice still counts once.
        return std::count_if(e.begin(), e.end(), [&](const std::string& l) { return l.find(word) != std::string::npos; });
    }
    fs::path dir;
};

TEST_F(LocalizationTest, LoadsBothLanguagesAndSwitches) {
    WriteBoth();
    ASSERT_TRUE(Localization::Load(dir.string()));
    EXPECT_TRUE(Log::Errors().empty());

    Localization::SetLanguage("English");
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Localization::Get("UIText/Hello"), "Hello");

    Localization::SetLanguage("Vietnamese");
    EXPECT_EQ(Localization::CurrentLanguage(), "Vietnamese");
    EXPECT_EQ(Localization::Get("UIText/Hello"), "Xin chào");
    EXPECT_EQ(Localization::Get("UIText/OnlyVietnamese"), "Chỉ tiếng Việt");

    // The terms are the union of both files in sorted order, and the one present in both appears
    // once.
    const std::vector<std::string> expected = {"UIText/Hello", "UIText/OnlyEnglish", "UIText/OnlyVietnamese"};
    EXPECT_EQ(Localization::Terms(), expected);
}

TEST_F(LocalizationTest, UnknownLanguageIsLoggedAndSelectsEnglish) {
    WriteBoth();
    ASSERT_TRUE(Localization::Load(dir.string()));
    // Starting from Vietnamese shows that an unknown name really selects English and does not just
    // keep the language in use.
    Localization::SetLanguage("Vietnamese");
    Localization::SetLanguage("Klingon");
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Localization::Get("UIText/Hello"), "Hello");
    EXPECT_EQ(ErrorsMentioning("Klingon"), 1u);
}

TEST_F(LocalizationTest, MissingTermFallsBackToEnglishThenToTheTermLoggedOnce) {
    WriteBoth();
    ASSERT_TRUE(Localization::Load(dir.string()));
    Localization::SetLanguage("Vietnamese");

    // Has also looks at the English fallback, and falling back to English is normal enough to log
    // nothing.
    EXPECT_TRUE(Localization::Has("UIText/OnlyEnglish"));
    EXPECT_EQ(Localization::Get("UIText/OnlyEnglish"), "Only English");
    EXPECT_TRUE(Log::Errors().empty());

    EXPECT_FALSE(Localization::Has("UIText/Nowhere"));
    // A lookup may run every frame, so a missing term must not flood the log. Three lookups here
    // and one more after the language switch still add up to a single error.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Localization::Get("UIText/Nowhere"), "UIText/Nowhere");
    Localization::SetLanguage("English");
    EXPECT_EQ(Localization::Get("UIText/Nowhere"), "UIText/Nowhere");
    EXPECT_EQ(ErrorsMentioning("UIText/Nowhere"), 1u);

    // A reload is a fresh start: the gap is reported again if still there.
    ASSERT_TRUE(Localization::Load(dir.string()));
    Localization::Get("UIText/Nowhere");
    // The log was not cleared, so this is the one error from before the reload plus one after it.
    EXPECT_EQ(ErrorsMentioning("UIText/Nowhere"), 2u);
}

TEST_F(LocalizationTest, BrokenOrMissingFileLeavesThatLanguageOnFallback) {
    struct Case { const char* name; const char* vietnamese; };
    // A null text means no file is written. In the last case the byte C3 opens a two-byte UTF-8
    // sequence, but the closing quote follows it where a continuation byte belongs.
    const Case cases[] = {
        {"missing file", nullptr},
        {"bad syntax", R"({"UIText/Hello": "Xin chào",)"},
        {"not an object", R"(["UIText/Hello", "Xin chào"])"},
        {"ill-formed UTF-8", "{\"UIText/Hello\": \"Xin ch\xC3\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts with an empty log and no Vietnamese file. Otherwise the count of one
        // would include earlier rounds, and the missing-file case could find a leftover.
        Log::ClearErrors();
        fs::remove(dir / "Vietnamese.json");
        Write("English.json", R"({"UIText/Hello": "Hello"})");
        if (c.vietnamese) Write("Vietnamese.json", c.vietnamese);

        // Load returns false when either file fails, yet the English texts it did read stay
        // usable, as the lookup below shows.
        EXPECT_FALSE(Localization::Load(dir.string()));
        EXPECT_EQ(ErrorsMentioning("Vietnamese.json"), 1u);
        Localization::SetLanguage("Vietnamese");
        EXPECT_EQ(Localization::Get("UIText/Hello"), "Hello");
        Localization::SetLanguage("English");
    }
}

TEST_F(LocalizationTest, NonTextValueIsSkippedAndTheRestKept) {
    Write("English.json", R"({"UIText/Hello": "Hello", "UIText/Count": 3, "UIText/Bye": "Bye"})");
    // An empty object is a valid file, so the false result and the error can only come from the
    // number in the English one.
    Write("Vietnamese.json", R"({})");
    EXPECT_FALSE(Localization::Load(dir.string()));
    EXPECT_EQ(ErrorsMentioning("UIText/Count"), 1u);
    EXPECT_EQ(Localization::Get("UIText/Hello"), "Hello");
    EXPECT_EQ(Localization::Get("UIText/Bye"), "Bye");
    EXPECT_FALSE(Localization::Has("UIText/Count"));
}

TEST_F(LocalizationTest, BothFilesMissingShowsTerms) {
    EXPECT_FALSE(Localization::Load(dir.string()));
    // One error per missing file. This is checked before the lookup below, since a missing term
    // logs an error of its own.
    EXPECT_EQ(Log::Errors().size(), 2u);
    EXPECT_EQ(Localization::Get("UIText/SelectMap_Stage"), "UIText/SelectMap_Stage");
    EXPECT_TRUE(Localization::Terms().empty());
}

TEST(LocalizationLocale, SystemLocaleChoosesTheStartLanguage) {
    // Only the part before the underscore or hyphen counts, in either letter case. It must match
    // as a whole, so "vie" and "v" below select English.
    for (const char* vi : {"vi", "vi_VN", "vi-VN", "VI_vn", "vi_VN.UTF-8"}) {
        EXPECT_EQ(Localization::LanguageForLocale(vi), "Vietnamese") << vi;
    }
    for (const char* other : {"", "en_US", "fr", "vie", "v", "zh_CN"}) {
        EXPECT_EQ(Localization::LanguageForLocale(other), "English") << other;
    }
}

TEST(LocalizationFormat, FillsPlaceholders) {
    struct Case { std::string pattern; std::vector<Localization::FormatValue> args; std::string expected; };
    // A zero in the format is a digit that is always shown, so 5 under "00" gives "05", and the
    // minus sign of -5 comes on top: "-05". Halves round away from zero (2.25 gives "2.3"), a
    // result that rounds to zero loses its sign, text ignores the number format, and doubled
    // braces yield a single one.
    const std::vector<Case> cases = {
        // The protect countdown and the piece-shop timer.
        {" {0:0}:{1:00}", {1LL, 30LL}, " 1:30"},
        {" {0:0}:{1:00}", {0LL, 5LL}, " 0:05"},
        {" {0:00}:{1:00}", {59LL, 59LL}, " 59:59"},
        {" {0:00}:{1:00}", {0LL, 0LL}, " 00:00"},
        // The map's milestone line, arguments used out of order and twice.
        {"Collect {0} stars to get {1} coins", {24LL, 5000LL}, "Collect 24 stars to get 5000 coins"},
        {"{1}-{0}-{1}", {1LL, 2LL}, "2-1-2"},
        {"{0:00}", {-5LL}, "-05"},
        {"{0:0}", {89.6}, "90"},
        {"{0:0.0}", {2.25}, "2.3"},
        {"{0:0.0}", {-0.01}, "0.0"},
        {"{0:0.##}", {1.5}, "1.5"},
        {"{0}", {1.5}, "1.5"},
        {"{0:00}", {std::string("ab")}, "ab"},
        {"{{0}} {0}", {7LL}, "{0} 7"},
        {"no placeholders", {}, "no placeholders"},
    };
    Log::SetQuiet(true);
    Log::ClearErrors();
    for (const Case& c : cases) {
        EXPECT_EQ(Localization::FormatList(c.pattern, c.args), c.expected) << c.pattern;
    }
    EXPECT_TRUE(Log::Errors().empty());
    // Format takes mixed argument types directly, where FormatList wants a ready vector of values.
    EXPECT_EQ(Localization::Format("{0} of {1}: {2}", 3, 10u, "done"), "3 of 10: done");
    Log::SetQuiet(false);
}

TEST(LocalizationFormat, MalformedPatternsKeepTheTextAndLogOnce) {
    struct Case { std::string pattern; std::string expected; };
    const std::vector<Case> cases = {
        {"{1} left", "{1} left"},          // argument missing
        {"{x} left", "{x} left"},          // not a number
        {"open {0", "open {0"},            // no closing brace
        {"lone } brace {0}", "lone } brace 4"},
        {"{0:N2}", "4"},                   // format we do not speak: plain value
    };
    ProcessReset::RunAll();  // a fresh run: nothing reported yet
    Log::SetQuiet(true);
    for (const Case& c : cases) {
        // Clearing the log does not forget which patterns were reported, so each pattern is
        // measured alone: the first call logs one error and the repeat adds none.
        Log::ClearErrors();
        EXPECT_EQ(Localization::Format(c.pattern, 4), c.expected) << c.pattern;
        Localization::Format(c.pattern, 4);
        EXPECT_EQ(Log::Errors().size(), 1u) << c.pattern;
    }
    Log::ClearErrors();
    Log::SetQuiet(false);
}

} // namespace
