/*
 * Checks the static AppServices interface: locale to language mapping, application identity, URL
 * opening, the network setting and alerts. AppServices and Log keep their state between calls, so
 * the fixture resets them before each test and the tests then read back what was recorded. Most of
 * the tests run headless, where opened pages and alerts are only noted and can be counted. The
 * last test leaves headless mode for a single call, with the display variables hidden, to reach
 * the path where a message box fails.
 */
#include <gtest/gtest.h>
#include <SDL.h>
#include <cstdlib>
#include <string>
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/system/AppServices.h"

namespace {

class AppServicesTest : public ::testing::Test {
protected:
    // Headless mode comes first so that no test can open a browser or a box. The counts below are
    // exact, so history and errors left by an earlier test would break them.
    void SetUp() override {
        AppServices::SetHeadless(true);
        AppServices::ClearHistory();
        Log::ClearErrors();
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        // Drops the locale override, which would otherwise carry over into later tests in the same
        // process.
        SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, nullptr);
    }
};

TEST_F(AppServicesTest, LanguageIsVietnameseOnlyForVietnameseLocales) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // Case and separator do not matter, and "vie" counts as well as "vi". "vio" shows that a bare
    // prefix match on "vi" would be wrong, and the empty locale falls back to English.
    const Case cases[] = {
        {"vi", "Vietnamese"}, {"vi_VN", "Vietnamese"}, {"vi-VN", "Vietnamese"}, {"VI_vn.UTF-8", "Vietnamese"},
        {"en_US", "English"}, {"fr_FR", "English"}, {"C", "English"}, {"", "English"}, {"vie", "Vietnamese"},
        {"vio", "English"},
    };
    for (const Case& c : cases) EXPECT_EQ(AppServices::LanguageForLocale(c.locale), c.language) << c.locale;
}

TEST_F(AppServicesTest, SystemLanguageReadsTheFirstPreferredLocale) {
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "vi_VN,en_US");
    EXPECT_EQ(AppServices::SystemLocale(), "vi_VN");
    EXPECT_EQ(AppServices::SystemLanguage(), "Vietnamese");
    // Vietnamese is in the list but second, so the result stays English.
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "de,vi");
    EXPECT_EQ(AppServices::SystemLanguage(), "English");
}

TEST_F(AppServicesTest, IdentifiesTheApplication) {
    EXPECT_EQ(AppServices::ApplicationName(), "Bladeguard");
    EXPECT_EQ(AppServices::ApplicationIdentifier(), "com.bladeguard.game");
    EXPECT_EQ(AppServices::PlatformKind(), "Linux");
    EXPECT_FALSE(AppServices::ApplicationVersion().empty());
}

TEST_F(AppServicesTest, OnlyWebAddressesOpen) {
    const char* good[] = {"https://example.com", "http://example.com/page?id=1#top", "HTTPS://Example.com:8443/a",
                          "https://user@example.com/", "http://[::1]:8080/", "https://xn--vit-nam.example/"};
    // Covers missing or other schemes, empty hosts, spaces and line breaks, shell characters in
    // the host, and ports that are empty or above 65535.
    const char* bad[] = {"", "example.com", "file:///etc/passwd", "javascript:alert(1)", "fb://page/123",
                         "https://", "https:///path", "https://exa mple.com", "https://example.com/\nrm -rf",
                         "https://example.com:99999999/", "https://example.com:/", "ftp://example.com",
                         "https://exa;mple.com", "https://$(reboot)/", " https://example.com"};
    for (const char* u : good) {
        Log::ClearErrors();
        EXPECT_TRUE(AppServices::OpenURL(u)) << u;
        EXPECT_TRUE(Log::Errors().empty()) << u;
    }
    for (const char* u : bad) {
        // Cleared for each address, so the count of 1 below belongs to this refusal alone.
        Log::ClearErrors();
        EXPECT_FALSE(AppServices::OpenURL(u)) << u;
        EXPECT_EQ(Log::Errors().size(), 1u) << u;
    }
    // Headless runs only note the pages, in order, and refused ones not at all.
    ASSERT_EQ(AppServices::OpenedURLs().size(), std::size(good));
    EXPECT_EQ(AppServices::OpenedURLs().front(), good[0]);
    EXPECT_EQ(AppServices::OpenedURLs().back(), good[std::size(good) - 1]);
}

TEST_F(AppServicesTest, NetworkReachabilityIsAStoredSettingThatDefaultsToOn) {
    PlayerPrefs::DeleteKey("networkReachable");
    EXPECT_TRUE(AppServices::IsNetworkReachable());
    AppServices::SetNetworkReachable(false);
    EXPECT_FALSE(AppServices::IsNetworkReachable());
    // The fallback of -1 tells a stored 0 apart from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("networkReachable", -1), 0);
    AppServices::SetNetworkReachable(true);
    EXPECT_TRUE(AppServices::IsNetworkReachable());
    PlayerPrefs::DeleteKey("networkReachable");
}

TEST_F(AppServicesTest, HeadlessAlertsGoToTheLogNotTheScreen) {
    EXPECT_TRUE(AppServices::IsHeadless());
    AppServices::ShowAlert("Bladeguard", "The Gift has been received successfully!");
    AppServices::ShowAlert("Bladeguard", "Faild to load ads! Please try again later!");
    ASSERT_EQ(AppServices::Alerts().size(), 2u);
    EXPECT_EQ(AppServices::Alerts()[0].title, "Bladeguard");
    EXPECT_EQ(AppServices::Alerts()[1].message, "Faild to load ads! Please try again later!");
    // A headless alert is normal operation, so it must not count as an error.
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(AppServicesTest, AlertWithoutADisplayFallsBackToTheLog) {
    // A windowed run whose message box cannot be shown must not lose the
    // message or hang. Hide any display so no box appears on a desktop.
    std::string display = getenv("DISPLAY") ? getenv("DISPLAY") : "";
    // Copied into a string because a pointer from getenv may not stay valid once the environment
    // changes.
    std::string wayland = getenv("WAYLAND_DISPLAY") ? getenv("WAYLAND_DISPLAY") : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    AppServices::SetHeadless(false);
    AppServices::ShowAlert("Bladeguard", "hello");
    AppServices::SetHeadless(true);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    if (!wayland.empty()) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
    EXPECT_EQ(Log::Errors().size(), 1u);  // the missing box is reported
    ASSERT_EQ(AppServices::Alerts().size(), 1u);
    EXPECT_EQ(AppServices::Alerts()[0].message, "hello");
}

}  // namespace
