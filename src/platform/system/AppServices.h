#pragma once
#include <string>
#include <vector>

struct SDL_Window;

// What the game asks of the device and the operating system: its language,
// who the application is, whether the network is there, opening a web page
// and showing a native alert. Class-wide, like the rest of the platform.
//
// Headless runs (the default until the windowed game switches it off) never
// reach the desktop: pages and alerts are written to the log and kept in a
// list instead, so tests and scripts can check them and nothing pops up.
class AppServices {
public:
    // "Vietnamese" when the user's first preferred language is Vietnamese,
    // "English" otherwise (also when the system names no language at all).
    static std::string SystemLanguage();
    // The first preferred locale as the system reports it ("vi_VN", "en"),
    // empty when there is none.
    static std::string SystemLocale();
    // The language name for a locale text such as "vi_VN", "vi-VN" or "en".
    static std::string LanguageForLocale(const std::string& locale);

    static std::string ApplicationName();        // "Bladeguard"
    static std::string ApplicationIdentifier();  // the package identifier
    static std::string ApplicationVersion();
    static std::string PlatformKind();           // "Linux" on this build
    // The user's folder for this game's stored data, made if missing,
    // without the trailing slash; empty when the system offers none.
    static std::string UserDataFolder();
    // Seconds on a steady high-resolution clock, for real frame times.
    static double MonotonicSeconds();

    // A stored setting (default: reachable) so that "no internet" can be
    // tried from the console; this desktop build has no way to lose it.
    static bool IsNetworkReachable();
    static void SetNetworkReachable(bool reachable);

    // Opens a web page in the user's browser. Only http and https addresses
    // with a host are accepted; anything else is refused and logged, and
    // false returned. The address goes to the system as one argument, never
    // through a shell.
    static bool OpenURL(const std::string& url);
    static bool IsOpenableURL(const std::string& url);
    // Starts a new mail to one address in the user's mail program, with an
    // optional subject. The address must be a plain mailbox (no spaces, no
    // second address, no extra headers); anything else is refused and
    // logged. Like OpenURL, the system gets it as one argument.
    static bool OpenMail(const std::string& address, const std::string& subject = "");
    static bool IsMailAddress(const std::string& address);

    // A native message box with one button; blocks until it is closed.
    static void ShowAlert(const std::string& title, const std::string& message);
    // The window alerts are shown over (nullptr: none).
    static void SetAlertParent(SDL_Window* window);

    static void SetHeadless(bool headless);
    static bool IsHeadless();

    // What headless runs did instead of reaching the desktop, oldest first.
    struct Alert {
        std::string title, message;
    };
    static const std::vector<std::string>& OpenedURLs();
    static const std::vector<Alert>& Alerts();
    static void ClearHistory();
};
