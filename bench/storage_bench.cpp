// Cost of one whole save: the 32 keys written in one batch, four of them long
// texts (the encoded arrays and the mission lists run to a few hundred
// characters), the rest ints. The file store commits with full syncs, so this
// is dominated by the disk; it runs at every pause, resume and quit.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

void WriteSave(int generation, const std::vector<std::string>& keys, const std::string& longText) {
    PlayerPrefs::BeginBatch();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i % 8 == 0) PlayerPrefs::SetString(keys[i], longText + std::to_string(generation));
        else PlayerPrefs::SetInt(keys[i], generation + int(i));
    }
    if (!PlayerPrefs::CommitBatch()) Log::Error("benchmark save failed");
}

void SaveBatch(benchmark::State& state, bool onFile) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("bg-storage-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    PlayerPrefs::Close();
    if (onFile && !PlayerPrefs::Open(dir.string())) {
        state.SkipWithError("cannot open the settings file");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < 32; ++i) keys.push_back("key_" + std::to_string(i));
    const std::string longText(400, 'A');

    int generation = 0;
    for (auto _ : state) WriteSave(++generation, keys, longText);
    state.SetItemsProcessed(state.iterations() * 32);

    PlayerPrefs::Close();
    fs::remove_all(dir);
}

void BM_SaveBatch32KeysFile(benchmark::State& state) { SaveBatch(state, true); }
void BM_SaveBatch32KeysMemory(benchmark::State& state) { SaveBatch(state, false); }

}  // namespace

BENCHMARK(BM_SaveBatch32KeysFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveBatch32KeysMemory)->Unit(benchmark::kMicrosecond);
