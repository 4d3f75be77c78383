/*
 * Checks addresses and alerts, hands them to SDL, and answers questions about locale, data folder
 * and time. OpenURL, OpenMail and ShowAlert share one path: OpenURL and OpenMail first validate
 * their input, then each request is recorded in the shared State, and the headless flag decides
 * whether it ends in the log or goes on to SDL. The network switch is kept in PlayerPrefs rather
 * than in State, so it follows that class's storage and batches.
 */
#include "platform/system/AppServices.h"
#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <string_view>
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

constexpr const char* kNetworkKey = "networkReachable";
constexpr size_t kMaxUrl = 2048;
constexpr size_t kMaxHistory = 256;

struct State {
    bool headless = true;  // nothing reaches the desktop until the window says so
    SDL_Window* parent = nullptr;
    std::vector<std::string> urls;
    std::vector<AppServices::Alert> alerts;
};

// The one State is built on first use, so a call made during another file's static initialisation
// still finds it ready.
State& S() {
    static State s;
    return s;
}

// Keeps the newest kMaxHistory entries: with 256 held, the next call drops the oldest before
// appending. The erase shifts the whole list, which stays cheap at this size.
template <class T>
void Remember(std::vector<T>& list, T item) {
    if (list.size() >= kMaxHistory) list.erase(list.begin());
    list.push_back(std::move(item));
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Checks the host's characters and length only and looks nothing up. The caller must have removed
// any port, since a colon is accepted only between brackets.
bool ValidHost(const std::string& host) {
    if (host.empty() || host.size() > 253) return false;
    if (host.front() == '[') {  // IPv6 literal
        // The shortest literal that passes is "[::]", four characters long.
        if (host.back() != ']' || host.size() < 4) return false;
        return std::all_of(host.begin() + 1, host.end() - 1,
                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; });
    }
    // Letters, digits, dots and hyphens; bytes above ASCII allow names in
    // other scripts, which the browser turns into their encoded form.
    return std::all_of(host.begin(), host.end(), [](char c) {
        unsigned char u = static_cast<unsigned char>(c);
        return std::isalnum(u) || c == '-' || c == '.' || u >= 0x80;
    });
}

}  // namespace

std::string AppServices::LanguageForLocale(const std::string& locale) {
    // Without a separator, find_first_of gives npos and substr keeps the whole text. "vi_VN" and
    // "VI-vn" both become "vi"; an empty locale stays empty and ends as English.
    std::string lang = Lower(locale.substr(0, locale.find_first_of("_-.@")));
    return (lang == "vi" || lang == "vie") ? "Vietnamese" : "English";
}

std::string AppServices::SystemLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string out;
    if (locales && locales[0].language) {
        out = locales[0].language;
        if (locales[0].country) out += std::string("_") + locales[0].country;
    }
    // Language and country point into this allocation, so they are copied into out first. SDL_free
    // accepts null, which covers a system that reports no locales.
    SDL_free(locales);
    return out;
}

std::string AppServices::SystemLanguage() { return LanguageForLocale(SystemLocale()); }

std::string AppServices::ApplicationName() { return "Bladeguard"; }
std::string AppServices::ApplicationIdentifier() { return "com.bladeguard.game"; }
std::string AppServices::ApplicationVersion() { return BLADEGUARD_VERSION; }
std::string AppServices::PlatformKind() { return SDL_GetPlatform(); }

// Any stored integer but 0 counts as reachable, and a key holding text falls back to the default
// of 1.
bool AppServices::IsNetworkReachable() { return PlayerPrefs::GetInt(kNetworkKey, 1) != 0; }
void AppServices::SetNetworkReachable(bool reachable) { PlayerPrefs::SetInt(kNetworkKey, reachable ? 1 : 0); }

bool AppServices::IsOpenableURL(const std::string& url) {
    if (url.empty() || url.size() > kMaxUrl) return false;
    // No spaces or control characters anywhere: they have no place in an
    // address and are how a crafted one would smuggle in something else.
    for (char c : url) {
        unsigned char u = static_cast<unsigned char>(c);
        // The comparison needs the unsigned value: as a signed char, bytes from 0x80 up would be
        // negative, fall below 0x20 and rule out hosts in other scripts.
        if (u <= 0x20 || u == 0x7f) return false;
    }
    size_t colon = url.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme = Lower(url.substr(0, colon));
    if (scheme != "http" && scheme != "https") return false;
    size_t start = colon + 3;
    size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    size_t at = authority.rfind('@');
    std::string hostPort = at == std::string::npos ? authority : authority.substr(at + 1);
    std::string host = hostPort;
    size_t portColon = hostPort.rfind(':');
    // A ']' after the last colon means that colon belongs to an IPv6 literal. "[::1]" therefore
    // has no port, while "[::1]:8080" splits into "[::1]" and "8080".
    if (portColon != std::string::npos && hostPort.find(']', portColon) == std::string::npos) {
        std::string port = hostPort.substr(portColon + 1);
        if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            return false;
        host = hostPort.substr(0, portColon);
    }
    return ValidHost(host);
}

bool AppServices::OpenURL(const std::string& url) {
    if (!IsOpenableURL(url)) {
        Log::Error("OpenURL: refused \"" + url + "\" (only http and https addresses open)");
        return false;
    }
    State& s = S();
    // Recorded before the mode is looked at, so windowed runs and opens that SDL then fails are
    // listed too; refused addresses are not.
    Remember(s.urls, url);
    if (s.headless) {
        Log::Debug("OpenURL: " + url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("OpenURL: could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

bool AppServices::IsMailAddress(const std::string& address) {
    if (address.empty() || address.size() > 254) return false;
    size_t at = address.find('@');
    if (at == 0 || at == std::string::npos || address.find('@', at + 1) != std::string::npos) return false;
    // Characters that would end the address or start another part of a
    // mailto link (a second address, a header, a body) are not let through.
    auto localOk = [](char c) {
        unsigned char u = static_cast<unsigned char>(c);
        return std::isalnum(u) || std::string_view("._+-").find(c) != std::string_view::npos;
    };
    std::string local = address.substr(0, at), host = address.substr(at + 1);
    if (!std::all_of(local.begin(), local.end(), localOk)) return false;
    // The search for a dot must come first: it rejects an empty host, as in "a@", before front()
    // and back() are called on it.
    if (host.find('.') == std::string::npos || host.front() == '.' || host.back() == '.') return false;
    return ValidHost(host) && host.front() != '[';
}

namespace {
// Percent-encodes everything but unreserved characters, so a subject cannot
// add fields to the link.
std::string PercentEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char c : s) {
        unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            // The high four bits pick the first digit and the low four the second: '&' is 0x26 and
            // becomes "%26". Text in UTF-8 is encoded byte by byte.
            out += hex[u >> 4];
            out += hex[u & 15];
        }
    }
    return out;
}
}  // namespace

bool AppServices::OpenMail(const std::string& address, const std::string& subject) {
    if (!IsMailAddress(address)) {
        Log::Error("OpenMail: refused \"" + address + "\" (not a plain mail address)");
        return false;
    }
    // The address can go in unencoded because IsMailAddress lets no '?', '&' or '%' through; the
    // subject has no such check and must be encoded.
    std::string url = "mailto:" + address;
    if (!subject.empty()) url += "?subject=" + PercentEncode(subject);
    State& s = S();
    Remember(s.urls, url);
    if (s.headless) {
        Log::Debug("OpenMail: " + url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("OpenMail: could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void AppServices::ShowAlert(const std::string& title, const std::string& message) {
    State& s = S();
    Remember(s.alerts, Alert{title, message});
    // The headless test comes first, so SDL is not called at all in that mode. A box that was
    // shown ends the call here, and the message is then not logged.
    if (!s.headless &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), s.parent) == 0)
        return;
    if (!s.headless) Log::Error(std::string("Alert: no message box (") + SDL_GetError() + ")");
    // Headless, or no box could be shown: the player's message still lands
    // somewhere readable.
    Log::Debug("Alert: " + title + ": " + message);
}

// Only the pointer is kept, so the window must outlive its use here or be replaced with nullptr
// before it is destroyed.
void AppServices::SetAlertParent(SDL_Window* window) { S().parent = window; }
void AppServices::SetHeadless(bool headless) { S().headless = headless; }
bool AppServices::IsHeadless() { return S().headless; }

// Both lists are returned by reference to the live history: later opens, alerts or ClearHistory
// change them, so copy one to keep a snapshot.
const std::vector<std::string>& AppServices::OpenedURLs() { return S().urls; }
const std::vector<AppServices::Alert>& AppServices::Alerts() { return S().alerts; }
void AppServices::ClearHistory() {
    S().urls.clear();
    S().alerts.clear();
}

std::string AppServices::UserDataFolder() {
    char* p = SDL_GetPrefPath("Bladeguard", "Bladeguard");
    if (!p) return "";
    std::string dir = p;
    SDL_free(p);
    // PlayerPrefs::Open appends "/settings.db" to its folder, so a slash left here would be
    // doubled in such a path.
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
}

double AppServices::MonotonicSeconds() {
    // The counter's frequency is fixed while the system runs, so it is read once.
    static const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    // Both values are doubles before the division, which keeps the fraction: 1500 ticks at 1000
    // per second give 1.5, not 1. The starting point is arbitrary, so only differences between two
    // readings mean anything.
    return static_cast<double>(SDL_GetPerformanceCounter()) / freq;
}
