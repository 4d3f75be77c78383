#include "state/SaveGameController.h"
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <variant>
#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/core/LocalClock.h"
#include "platform/core/Log.h"
#include "platform/storage/Base64.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/GameManager.h"

namespace {
// The values a stored number may take. Whatever the game reads a member
// with (table indices, formulas, counters that only grow) assumes these, so
// anything else in storage is brought into range when it is loaded.
struct Range {
    int lo = std::numeric_limits<int>::min();
    int hi = std::numeric_limits<int>::max();
};
constexpr Range kAnyValue{};
constexpr Range kCount{0, std::numeric_limits<int>::max()};
constexpr Range kFlag{0, 1};

// One stored key and the member behind it.
struct SavedField {
    std::string key;
    std::variant<int*, std::string*, std::span<int>> member;
    Range range = kAnyValue;
};

template <size_t N>
std::span<int> Arr(std::array<int, N>& a) {
    return std::span<int>(a.data(), a.size());
}

const std::vector<SavedField>& Fields() {
    using G = GameManager;
    static const std::vector<SavedField> fields = {
        {"key_sound", &G::key_sound, kFlag},
        {"key_stage", &G::key_stage, {0, 75}},
        {"key_rate", &G::key_rate, kFlag},
        {"idGun", &G::idGun, {0, 4}},
        {"idSword", &G::idSword, {0, 4}},
        {"idWings", &G::idWings, {-1, 2}},
        {"idHero", &G::idHero, {0, 2}},
        {"totalGem", &G::totalGem, kCount},
        {"totalCoin", &G::totalCoin, kCount},
        {"bonusStars", &G::bonusStars, {0, 7}},
        {"Tutorial", &G::Tutorial, {0, 20}},
        {"_saveDay", &G::_saveDay, {0, 366}},
        {"levelMaster", &G::levelMaster, {1, 20}},
        {"checkPieceRefresh", &G::checkPieceRefresh, kFlag},
        {"saveTimePieceShop", &G::saveTimePieceShop},
        {"unitBattle", Arr(G::unitBattle)},  // nothing reads it
        {"levelWeapon", Arr(G::levelWeapon), {0, 10}},
        {"pieceWeapon", Arr(G::pieceWeapon), kCount},
        {"levelHero", Arr(G::levelHero), {0, 20}},
        {"levelSkill", Arr(G::levelSkill), {1, 10}},
        {"levelTierHero", Arr(G::levelTierHero), {0, 4}},
        {"expTierHero", Arr(G::expTierHero), kCount},
        {"bookTierHero", Arr(G::bookTierHero), kCount},
        {"itemSupport", Arr(G::itemSupport), kCount},
        {"key_star", Arr(G::key_star), {0, 3}},
        {"BonusStage", Arr(G::BonusStage), kFlag},
        {"BonusDailyRewards", Arr(G::BonusDailyRewards), {0, 2}},
        {"idPieceShop", Arr(G::idPieceShop), {-1, 12}},
        {"soldOutPiece", Arr(G::soldOutPiece), kFlag},
        {"_promoPack", Arr(G::_promoPack), kFlag},
    };
    return fields;
}

std::string Excerpt(const std::string& text) {
    constexpr size_t kMax = 120;
    return text.size() <= kMax ? text : text.substr(0, kMax) + "...";
}

// The fixed-size arrays of the game state must keep their sizes, so a
// stored array that cannot be read, or has another length, only supplies
// the entries it has; the rest keep their values (the initial ones at
// start-up). The raw text goes to the log so nothing is lost unseen.
std::string RangeText(Range r) { return std::to_string(r.lo) + ".." + std::to_string(r.hi); }

// Brings a loaded value into its range; the log line names what changed.
int Clamped(const std::string& key, int value, Range r, std::string& repairs, int index = -1) {
    const int fixed = std::clamp(value, r.lo, r.hi);
    if (fixed != value) {
        if (!repairs.empty()) repairs += ", ";
        if (index >= 0) repairs += "entry " + std::to_string(index) + " ";
        repairs += std::to_string(value) + " -> " + std::to_string(fixed);
    }
    return fixed;
}

void LogRepairs(const std::string& key, Range r, const std::string& repairs) {
    if (!repairs.empty())
        Log::Error("LoadGame: stored \"" + key + "\" was outside " + RangeText(r) + " and was repaired (" + repairs + ")");
}

// A whole decimal number in text, saturated to 32 bits; nullopt for anything
// else ("NaN", "", "12abc").
std::optional<int> WholeNumber(const std::string& text, bool& saturated) {
    size_t b = text.find_first_not_of(" \t\r\n"), e = text.find_last_not_of(" \t\r\n");
    if (b == std::string::npos) return std::nullopt;
    const char* first = text.data() + b;
    const char* last = text.data() + e + 1;
    if (*first == '+') ++first;
    long long v = 0;
    auto [end, ec] = std::from_chars(first, last, v);
    if (end != last || (ec != std::errc() && ec != std::errc::result_out_of_range)) return std::nullopt;
    if (ec == std::errc::result_out_of_range) v = *first == '-' ? std::numeric_limits<long long>::min()
                                                                 : std::numeric_limits<long long>::max();
    const long long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    saturated = v < lo || v > hi;
    return static_cast<int>(std::clamp(v, lo, hi));
}

// Loads one stored int. A value that can still be read (a number written as
// text, a number beyond 32 bits) is kept as far as it fits; one that cannot
// leaves the member as it is. Each such case says so in one line.
void LoadInt(const std::string& key, int& member, Range range) {
    int value = member;
    std::string raw;
    const std::string where = "LoadGame: stored \"" + key + "\" ";
    switch (PlayerPrefs::ReadInt(key, value, &raw)) {
    case PlayerPrefs::IntStatus::Missing:
        return;
    case PlayerPrefs::IntStatus::Ok:
        break;
    case PlayerPrefs::IntStatus::OutOfRange:
        Log::Error(where + "holds " + raw + ", beyond 32 bits; read as " + std::to_string(value));
        break;
    case PlayerPrefs::IntStatus::Text: {
        bool saturated = false;
        if (auto n = WholeNumber(raw, saturated)) {
            value = *n;
            Log::Error(where + "holds the text \"" + Excerpt(raw) + "\" instead of a number; read as " +
                       std::to_string(value));
        } else {
            Log::Error(where + "holds the text \"" + Excerpt(raw) + "\", which is not a number; keeping " +
                       std::to_string(member));
            return;
        }
        break;
    }
    case PlayerPrefs::IntStatus::NotANumber:
        Log::Error(where + "holds " + raw + " instead of a whole number; keeping " + std::to_string(member));
        return;
    }
    std::string repairs;
    member = Clamped(key, value, range, repairs);
    LogRepairs(key, range, repairs);
}

void LoadIntArray(const std::string& key, std::span<int> member, Range range) {
    const std::string text = PlayerPrefs::GetString(key);
    std::vector<int> values;
    std::string why;
    if (!SaveGameController::DecodeIntArray(text, values, &why)) {
        Log::Error("LoadGame: stored \"" + key + "\" could not be decoded (" + why + "), keeping its current values: \"" +
                   Excerpt(text) + "\"");
        return;
    }
    if (values.size() != member.size()) {
        Log::Error("LoadGame: stored \"" + key + "\" has " + std::to_string(values.size()) + " entries instead of " +
                   std::to_string(member.size()) + "; missing entries keep their values, extra ones are ignored");
    }
    std::string repairs;
    for (size_t i = 0; i < member.size() && i < values.size(); ++i)
        member[i] = Clamped(key, values[i], range, repairs, static_cast<int>(i));
    LogRepairs(key, range, repairs);
}

// Made on first use: the parts are added during start-up.
std::vector<SaveGameController::SavedText>& savedTexts() {
    static std::vector<SaveGameController::SavedText> parts;
    return parts;
}
std::vector<std::function<void()>>& dayChangeHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

SaveGameController* SaveGameController::Instance() { return instance_.get(); }

bool SaveGameController::IsLive() const { return !duplicate_ && instance_.get() == this; }

void SaveGameController::Awake() {
    if (!ClaimSingleInstance(instance_, this)) {
        duplicate_ = true;
        return;
    }
    // The stamp is set before loading, so it only stays "now" when nothing
    // was stored yet; a stored stamp replaces it.
    FixTime();
    LoadGame();
}

void SaveGameController::OnDestroy() {
    if (IsLive()) instance_ = nullptr;
}

// Both directions save: going to the background may be the last chance the
// game gets, and coming back writes whatever changed just before.
void SaveGameController::OnApplicationPause(bool paused) {
    if (IsLive()) SaveGame();
}

void SaveGameController::OnApplicationQuit() {
    if (IsLive()) SaveGame();
}

void SaveGameController::LoadGame() {
    for (const SavedField& f : Fields()) {
        if (!PlayerPrefs::HasKey(f.key)) continue;
        if (auto* i = std::get_if<int*>(&f.member)) {
            LoadInt(f.key, **i, f.range);
        } else if (auto* s = std::get_if<std::string*>(&f.member)) {
            int asInt = 0;
            const auto status = PlayerPrefs::ReadInt(f.key, asInt);
            if (status == PlayerPrefs::IntStatus::Ok || status == PlayerPrefs::IntStatus::OutOfRange) {
                // The stamp is decimal text anyway; a number stored as such
                // still says when the shop last rolled.
                **s = PlayerPrefs::RawValue(f.key).value_or(**s);
                Log::Error("LoadGame: stored \"" + f.key + "\" holds a number instead of text; read as " + **s);
            } else {
                **s = PlayerPrefs::GetString(f.key, **s);
            }
        } else if (auto* a = std::get_if<std::span<int>>(&f.member)) {
            LoadIntArray(f.key, *a, f.range);
        }
    }
    for (const SavedText& t : savedTexts())
        if (PlayerPrefs::HasKey(t.key)) t.load(PlayerPrefs::GetString(t.key));
    // A step between the tutorial's phases has no screen that would show it
    // (no hand would ever appear and the tutorial would never end): it is
    // read as the phase it had reached.
    const int phase = GameManager::TutorialPhaseAtOrBelow(GameManager::Tutorial);
    if (phase != GameManager::Tutorial) {
        Log::Error("LoadGame: stored \"Tutorial\" " + std::to_string(GameManager::Tutorial) +
                   " is not a tutorial phase; read as " + std::to_string(phase));
        GameManager::Tutorial = phase;
    }
}

bool SaveGameController::SaveGame() {
    PlayerPrefs::BeginBatch();
    for (const SavedField& f : Fields()) {
        if (auto* i = std::get_if<int*>(&f.member)) {
            PlayerPrefs::SetInt(f.key, **i);
        } else if (auto* s = std::get_if<std::string*>(&f.member)) {
            PlayerPrefs::SetString(f.key, **s);
        } else if (auto* a = std::get_if<std::span<int>>(&f.member)) {
            PlayerPrefs::SetString(f.key, EncodeIntArray(*a));
        }
    }
    for (const SavedText& t : savedTexts()) PlayerPrefs::SetString(t.key, t.save());
    if (!PlayerPrefs::CommitBatch()) {
        Log::Error("SaveGame: the stored settings could not be written; progress since the last save is not stored");
        return false;
    }
    return true;
}

bool SaveGameController::SaveProgress() { return SaveGame(); }

void SaveGameController::FixTime() {
    if (GameManager::saveTimePieceShop.empty())
        GameManager::saveTimePieceShop = std::to_string(LocalClock::Now().ToBinary());
}

bool SaveGameController::ApplyDayChange() {
    const int today = LocalClock::Now().DayOfYear();
    if (today == GameManager::_saveDay) return false;
    for (int& reward : GameManager::BonusDailyRewards) {
        if (reward == 0) {
            reward = 1;
            break;
        }
    }
    GameManager::_saveDay = today;
    for (const auto& hook : dayChangeHooks()) hook();
    return true;
}

std::string SaveGameController::EncodeIntArray(std::span<const int> values) {
    std::vector<uint8_t> bytes;
    bytes.reserve(1 + 4 * values.size());
    bytes.push_back(1);
    for (int v : values) {
        const auto u = static_cast<uint32_t>(v);
        bytes.push_back(static_cast<uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<uint8_t>((u >> 8) & 0xFF));
        bytes.push_back(static_cast<uint8_t>((u >> 16) & 0xFF));
        bytes.push_back(static_cast<uint8_t>((u >> 24) & 0xFF));
    }
    return Base64::Encode(bytes);
}

bool SaveGameController::DecodeIntArray(const std::string& text, std::vector<int>& out, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    std::vector<uint8_t> bytes;
    if (!Base64::Decode(text, bytes)) return fail("not Base64");
    if (bytes.empty() || bytes[0] != 1) return fail("no int-array marker");
    if ((bytes.size() - 1) % 4 != 0) return fail("byte count is not a whole number of values");
    out.clear();
    out.reserve((bytes.size() - 1) / 4);
    for (size_t i = 1; i + 3 < bytes.size(); i += 4) {
        const uint32_t u = static_cast<uint32_t>(bytes[i]) | (static_cast<uint32_t>(bytes[i + 1]) << 8) |
                           (static_cast<uint32_t>(bytes[i + 2]) << 16) | (static_cast<uint32_t>(bytes[i + 3]) << 24);
        out.push_back(static_cast<int>(u));
    }
    return true;
}

std::vector<std::string> SaveGameController::SavedKeys() {
    std::vector<std::string> k;
    for (const SavedField& f : Fields()) k.push_back(f.key);
    for (const SavedText& t : savedTexts()) k.push_back(t.key);
    return k;
}

void SaveGameController::AddSavedText(SavedText part) {
    auto& parts = savedTexts();
    for (SavedText& p : parts)
        if (p.key == part.key) {
            p = std::move(part);
            return;
        }
    parts.push_back(std::move(part));
}

void SaveGameController::AddDayChangeHook(std::function<void()> fn) { dayChangeHooks().push_back(std::move(fn)); }
