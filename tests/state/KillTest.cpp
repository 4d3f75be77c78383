#include <gtest/gtest.h>
#include <csignal>
#include <cstdlib>
#include <random>
#include <sys/wait.h>
#include <unistd.h>
#include "platform/core/GameObject.h"
#include "state/GameStateFixture.h"
#include "state/SaveGameController.h"

// The game is killed (SIGKILL) at spread-out moments of the ways it touches
// its saves: a first run, a loop of saves, pause/resume and quit. After
// every kill the next start must find the settings file usable where it is
// (never moved aside), holding one whole save no older than the last one the
// killed game had confirmed.
//
// The suite runs a few kills per kind; BLADEGUARD_KILLS=N runs N per kind.
namespace {
using G = GameManager;
using Save = SaveGameController;

enum class Kind { FirstRun, Saves, PauseResume, Quit };

int KillsPerKind() {
    const char* n = std::getenv("BLADEGUARD_KILLS");
    const int kills = n ? std::atoi(n) : 0;
    return kills > 0 ? kills : 6;
}

// One generation of progress, spread over members saved early and late in
// the batch, so a torn save would show as a mixture.
void SetGeneration(int gen) {
    G::totalCoin = gen;
    G::pieceWeapon[12] = gen;
    G::key_star.fill(gen % 4);
    G::key_star[0] = 3;
    DataController::ListQuestDaily[0].progress = gen;
}

int GenerationOf(std::string& problem) {
    const int gen = G::totalCoin;
    if (G::pieceWeapon[12] != gen || DataController::ListQuestDaily.empty() ||
        DataController::ListQuestDaily[0].progress != gen || G::key_star[1] != gen % 4)
        problem = "a save mixes generations (coins " + std::to_string(gen) + ", pieces " +
                  std::to_string(G::pieceWeapon[12]) + ")";
    return gen;
}

// The game side, run in the child until it is killed.
[[noreturn]] void Play(Engine& engine, Kind kind, const std::string& dir, int startGen, int reportFd) {
    Log::SetQuiet(true);
    if (!PlayerPrefs::Open(dir)) ::_exit(3);
    G::ResetToInitialValues();
    DataController::ListSystemQuest.clear();
    DataController::ListQuestDaily.clear();
    GameObject::Create("SaveGameController")->AddComponent<Save>();  // loads, as at start-up
    DataController::CompleteLists();
    engine.Frames(1);
    bool paused = false;
    for (int gen = startGen + 1;; ++gen) {
        SetGeneration(gen);
        bool saved = true;
        switch (kind) {
        case Kind::FirstRun:
        case Kind::Saves: saved = Save::SaveGame(); break;
        case Kind::PauseResume: engine.SendApplicationPause(paused = !paused); break;
        case Kind::Quit: engine.SendApplicationQuit(); break;
        }
        if (!saved || ::write(reportFd, &gen, sizeof gen) != sizeof gen) ::_exit(4);
        // A first run is killed in its first moments; after one save it
        // starts over in a fresh folder next time.
        if (kind == Kind::FirstRun) {
            for (;;) ::pause();
        }
    }
}

class KillTest : public GameStateTest {
protected:
    // Kills one game of `kind` after `delayUs`; returns what was wrong with
    // the next start, empty when it was sound.
    std::string KillOnce(Kind kind, int delayUs, int& confirmed) {
        PlayerPrefs::Close();
        if (kind == Kind::FirstRun) {
            std::filesystem::remove_all(dataDir);
            confirmed = 0;
        }
        int report[2];
        if (::pipe(report) != 0) return "no pipe";
        const pid_t child = ::fork();
        if (child < 0) return "no fork";
        if (child == 0) {
            ::close(report[0]);
            Play(*engine, kind, dataDir.string(), confirmed, report[1]);
        }
        ::close(report[1]);
        // A first run is killed at once, anywhere in its start; the others
        // once they saved at least once, somewhere in the saves that follow.
        int gen = 0;
        if (kind != Kind::FirstRun && ::read(report[0], &gen, sizeof gen) != sizeof gen) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            ::close(report[0]);
            return "the game never saved";
        }
        if (delayUs > 0) ::usleep(static_cast<useconds_t>(delayUs));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Whatever the killed game confirmed is on disk.
        for (int g; ::read(report[0], &g, sizeof g) == sizeof g;) gen = g;
        ::close(report[0]);
        confirmed = std::max(confirmed, gen);
        if (!WIFSIGNALED(status)) return "the game stopped by itself with status " + std::to_string(status);

        Log::ClearErrors();
        G::ResetToInitialValues();
        DataController::ListSystemQuest.clear();
        DataController::ListQuestDaily.clear();
        if (!PlayerPrefs::Open(dataDir.string())) return "the next start could not open its settings";
        for (const auto& e : std::filesystem::directory_iterator(dataDir))
            if (e.path().filename().string().find(".broken-") != std::string::npos)
                return "a readable file was moved aside: " + (Log::Errors().empty() ? "" : Log::Errors()[0]);
        for (const std::string& e : Log::Errors())
            if (e.find("empty file") == std::string::npos) return "the start logged: " + e;
        if (!PlayerPrefs::HasKey("totalCoin")) {
            // Nothing was saved yet: only right when nothing was confirmed.
            if (confirmed > 0) return "the confirmed save " + std::to_string(confirmed) + " was lost";
            return "";
        }
        Save::LoadGame();
        DataController::CompleteLists();
        std::string problem;
        const int loaded = GenerationOf(problem);
        if (!problem.empty()) return problem;
        if (loaded < confirmed)
            return "save " + std::to_string(loaded) + " is older than the confirmed " + std::to_string(confirmed);
        confirmed = loaded;
        return "";
    }

    void Run(Kind kind, int maxDelayUs) {
        std::mt19937 rng(1234 + static_cast<int>(kind));
        std::uniform_int_distribution<int> delay(0, maxDelayUs);
        int confirmed = 0, failures = 0;
        const int kills = KillsPerKind();
        for (int i = 0; i < kills && failures < 5; ++i) {
            const std::string problem = KillOnce(kind, delay(rng), confirmed);
            if (!problem.empty()) {
                ++failures;
                ADD_FAILURE() << "kill " << i << ": " << problem;
            }
        }
        RecordProperty("kills", kills);
    }
};

TEST_F(KillTest, FirstRuns) { Run(Kind::FirstRun, 6000); }
TEST_F(KillTest, Saves) { Run(Kind::Saves, 20000); }
TEST_F(KillTest, PauseAndResume) { Run(Kind::PauseResume, 20000); }
TEST_F(KillTest, Quit) { Run(Kind::Quit, 20000); }
}  // namespace
