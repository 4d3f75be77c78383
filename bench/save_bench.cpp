// Cost of writing and reading the whole saved state on a real settings file,
// as the pause, resume and quit notifications and the result screens do.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include "missions/DataController.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/GameManager.h"
#include "state/SaveGameController.h"

namespace {
// A mid-game state, so the arrays and mission lists carry real numbers.
void MidGameState() {
    GameManager::ResetToInitialValues();
    GameManager::key_stage = 40;
    for (int i = 0; i < 40; ++i) GameManager::key_star[i] = 3;
    GameManager::levelWeapon = {12, 8, 3, 1, 0, 11, 6, 2, 0, 0, 4, 0, 0};
    DataController::ListSystemQuest.clear();
    DataController::ListQuestDaily.clear();
    DataController::CompleteLists();
    for (auto& q : DataController::ListSystemQuest) q.progress = 1000 + q.idQuest;
}

class SaveFile {
public:
    SaveFile() : dir_(std::filesystem::temp_directory_path() / ("bg-save-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        ok_ = PlayerPrefs::Open(dir_.string());
    }
    ~SaveFile() {
        PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    bool ok() const { return ok_; }

private:
    std::filesystem::path dir_;
    bool ok_ = false;
};

void BM_SaveGame(benchmark::State& state) {
    SaveFile file;
    if (!file.ok()) {
        state.SkipWithError("could not open the settings file");
        return;
    }
    MidGameState();
    for (auto _ : state) {
        GameManager::totalCoin++;  // a real change each time, as between two saving moments
        benchmark::DoNotOptimize(SaveGameController::SaveGame());
    }
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

void BM_LoadGame(benchmark::State& state) {
    SaveFile file;
    if (!file.ok()) {
        state.SkipWithError("could not open the settings file");
        return;
    }
    MidGameState();
    SaveGameController::SaveGame();
    for (auto _ : state) {
        DataController::ListSystemQuest.clear();
        DataController::ListQuestDaily.clear();
        SaveGameController::LoadGame();
        benchmark::DoNotOptimize(DataController::ListSystemQuest.data());
    }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);
}  // namespace
