#include "state/SaveGameController.h"
#include <cstdint>
#include <variant>
#include "missions/DataController.h"
#include "missions/JsonHelper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/core/LocalClock.h"
#include "platform/core/Log.h"
#include "platform/storage/Base64.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/GameManager.h"

namespace {
using MissionList = std::vector<QuestMain>;

// One stored key and the member behind it.
struct SavedField {
    std::string key;
    std::variant<int*, std::string*, std::span<int>, MissionList*> member;
};

template <size_t N>
std::span<int> Arr(std::array<int, N>& a) {
    return std::span<int>(a.data(), a.size());
}

const std::vector<SavedField>& Fields() {
    using G = GameManager;
    static const std::vector<SavedField> fields = {
        {"key_sound", &G::key_sound},
        {"key_stage", &G::key_stage},
        {"key_rate", &G::key_rate},
        {"idGun", &G::idGun},
        {"idSword", &G::idSword},
        {"idWings", &G::idWings},
        {"idHero", &G::idHero},
        {"totalGem", &G::totalGem},
        {"totalCoin", &G::totalCoin},
        {"bonusStars", &G::bonusStars},
        {"Tutorial", &G::Tutorial},
        {"_saveDay", &G::_saveDay},
        {"levelMaster", &G::levelMaster},
        {"checkPieceRefresh", &G::checkPieceRefresh},
        {"saveTimePieceShop", &G::saveTimePieceShop},
        {"unitBattle", Arr(G::unitBattle)},
        {"levelWeapon", Arr(G::levelWeapon)},
        {"pieceWeapon", Arr(G::pieceWeapon)},
        {"levelHero", Arr(G::levelHero)},
        {"levelSkill", Arr(G::levelSkill)},
        {"levelTierHero", Arr(G::levelTierHero)},
        {"expTierHero", Arr(G::expTierHero)},
        {"bookTierHero", Arr(G::bookTierHero)},
        {"itemSupport", Arr(G::itemSupport)},
        {"key_star", Arr(G::key_star)},
        {"BonusStage", Arr(G::BonusStage)},
        {"BonusDailyRewards", Arr(G::BonusDailyRewards)},
        {"idPieceShop", Arr(G::idPieceShop)},
        {"soldOutPiece", Arr(G::soldOutPiece)},
        {"_promoPack", Arr(G::_promoPack)},
        {"ListSystemQuest", &DataController::ListSystemQuest},
        {"ListQuestDaily", &DataController::ListQuestDaily},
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
void LoadIntArray(const std::string& key, std::span<int> member) {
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
    for (size_t i = 0; i < member.size() && i < values.size(); ++i) member[i] = values[i];
}

void LoadMissionList(const std::string& key, MissionList& member) {
    const std::string text = PlayerPrefs::GetString(key);
    std::string why;
    auto list = JsonHelper::FromJson(text, &why);
    if (!list) {
        // Left as it is (empty at start-up); completion then supplies fresh
        // records for every mission.
        Log::Error("LoadGame: stored \"" + key + "\" is not a mission list (" + why + "): \"" + Excerpt(text) + "\"");
        return;
    }
    member = std::move(*list);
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
            **i = PlayerPrefs::GetInt(f.key, **i);
        } else if (auto* s = std::get_if<std::string*>(&f.member)) {
            **s = PlayerPrefs::GetString(f.key, **s);
        } else if (auto* a = std::get_if<std::span<int>>(&f.member)) {
            LoadIntArray(f.key, *a);
        } else if (auto* l = std::get_if<MissionList*>(&f.member)) {
            LoadMissionList(f.key, **l);
        }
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
        } else if (auto* l = std::get_if<MissionList*>(&f.member)) {
            PlayerPrefs::SetString(f.key, JsonHelper::ToJson(**l, /*prettyPrint=*/true));
        }
    }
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
    DataController::ResetDaily();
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

const std::vector<std::string>& SaveGameController::SavedKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const SavedField& f : Fields()) k.push_back(f.key);
        return k;
    }();
    return keys;
}
