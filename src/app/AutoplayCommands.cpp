/*
 * Registers the console commands `memory` and `autoplay`, the second being a set of words each
 * matched with its exact number of arguments. Most words act at once on the running autoplayer and
 * return. `battles` and `until` instead stay inside the command and drive the engine frame by
 * frame through one shared loop, which prints finished battles, watches a game-time limit and
 * stops when a caller's test is met. A command that fails leaves its reason in the context's error
 * text and returns false.
 */
#include "app/AutoplayCommands.h"
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <system_error>
#include "app/Autoplay.h"
#include "app/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/system/ProcessStats.h"
#include "state/GameManager.h"

namespace {
// Given both when no word follows `autoplay` and when no branch accepts the words.
constexpr const char* kUsage = "usage: autoplay on | off | status | until STAGE [SECONDS] | battles N [SECONDS] | report FILE | checkpoints DIR | trace FILE";
// Game seconds `until` waits for the next stage to be won before it gives
// up: a stage that holds out takes dozens of tries and rounds for coins
// between them, each with its hub visit (some 500 times faster than real
// time headless, so a stuck campaign still stops within minutes).
constexpr double kSecondsPerStage = 36000;

// Takes null for an autoplayer that is off: its own figures then read 0 and its activity "-",
// while the stage and the scene still come from the game.
std::string status(const Autoplay* a) {
    char line[256];
    // snprintf cuts a longer line at 255 characters rather than writing past the buffer.
    std::snprintf(line, sizeof line, "autoplay %s: key_stage %d, battles %d (won %d, lost %d), upgrades %d, in %s: %s",
                  a ? "on" : "off", GameManager::key_stage, a ? a->battles() : 0, a ? a->won() : 0, a ? a->lost() : 0,
                  a ? a->upgrades() : 0, SceneManager::ActiveSceneName().c_str(), a ? a->doing().c_str() : "-");
    return line;
}

// healthLeft is a fraction, so 0.42 prints as 42%. Coins and gems carry their sign, so a battle
// that cost ten gems shows -10.
std::string rowText(const BalanceLog::Battle& b) {
    char line[256];
    std::snprintf(line, sizeof line, "stage %d try %d: %s, %d stars, %.1f s, health %.0f%%, %+d coins, %+d gems, heap %.1f MB",
                  b.stage, b.attempt, b.result.c_str(), b.stars, b.seconds, b.healthLeft * 100.f, b.coins, b.gems,
                  b.heapMB);
    return line;
}

// The time limit of `until` and `battles` (their optional third word).
bool readLimit(Console::Context& c, const char* what, double& limit) {
    // The default goes in first and stays when no third word is given: `battles 5` runs with
    // 36000, `battles 5 600` with 600.
    limit = kSecondsPerStage;
    // The finite test is needed beside the sign test: a NaN is not <= 0, and an infinite limit
    // would never run out.
    if (c.args.size() == 3 && (!ValueText::ParseDouble(c.args[2], limit) || !std::isfinite(limit) || limit <= 0)) {
        c.error = std::string("autoplay ") + what + "'s time limit must be a positive number of game seconds";
        return false;
    }
    return true;
}

// Plays frames until `done`, logging each battle as it is decided so a long
// run shows its progress. The time limit counts from the last frame on which
// `progressed` (asked after every frame) said the run moved on; `stuck`
// names what did not happen in time.
bool playUntil(Console::Context& c, Autoplay* a, double limit, const std::function<bool()>& done,
               const std::function<bool(bool newBattle)>& progressed, const char* stuck) {
    Engine* e = Console::GetEngine();
    if (!e) { c.error = "no game running"; return false; }
    // Battles already in the log count as printed, so only those decided during this run are
    // shown.
    size_t printed = a->log.Battles().size();
    double start = Time::time;
    // The test is made before the first frame, so a goal already met plays nothing and succeeds.
    while (!done()) {
        // Measured from the last progress, not from the start of the command: with a limit of 600
        // and progress at game time 1000, the run fails once the clock passes 1600.
        if (Time::time - start > limit) {
            c.error = std::string("autoplay ") + stuck + " in " + std::to_string(static_cast<long>(limit)) +
                      " game seconds; " + status(a);
            return false;
        }
        if (e->QuitRequested() || Console::QuitRequested()) { c.error = "the game quit"; return false; }
        e->Frames(1);
        // The frame just played can end or replace the autoplayer, so the pointer is compared
        // before anything is read through it again.
        if (Autoplay::Instance() != a) { c.error = "autoplay was switched off"; return false; }
        // Must be taken before the loop below, which brings `printed` level with the log and would
        // make this always false.
        const bool newBattle = printed < a->log.Battles().size();
        for (; printed < a->log.Battles().size(); ++printed) Log::Debug(rowText(a->log.Battles()[printed]));
        // Called exactly once a frame, which matters because a caller's test may remember what it
        // saw last.
        if (progressed(newBattle)) start = Time::time;
    }
    return true;
}
}  // namespace

void AutoplayCommands::Register() {
    Autoplay::RegisterConsoleFields();
    Console::Register("memory", "memory — live heap, resident and peak resident memory of the game, in MB", [](Console::Context& c) {
        if (!c.args.empty()) { c.error = "usage: memory"; return false; }
        char line[160];
        // The figures are in units of 1024 * 1024 bytes.
        const double mb = 1024.0 * 1024.0;
        std::snprintf(line, sizeof line, "heap %.1f MB, resident %.1f MB, peak resident %.1f MB",
                      static_cast<double>(ProcessStats::HeapBytes()) / mb, static_cast<double>(ProcessStats::ResidentBytes()) / mb,
                      static_cast<double>(ProcessStats::PeakResidentBytes()) / mb);
        c.Print(line);
        return true;
    });
    Console::Register("autoplay", "autoplay on|off|status|until STAGE [SECONDS]|battles N [SECONDS]|report FILE|checkpoints DIR|trace FILE — plays the game by itself (until: SECONDS of game time allowed per stage won; battles: plays N more battles, won or lost, SECONDS of game time allowed for each; report: the battle log as CSV, kept up to date after every battle; checkpoints: a copy of the saved game in DIR/stage-NN before each try of a new stage; trace: twice a game second of every battle, what the bot sees and does, to FILE)",
                      [](Console::Context& c) {
        if (c.args.empty()) { c.error = kUsage; return false; }
        const std::string& what = c.args[0];
        // The count is checked with the word, so `autoplay on now` matches no branch and ends at
        // the usage line.
        if (what == "on" && c.args.size() == 1) {
            Autoplay::Begin();
            return true;
        }
        if (what == "off" && c.args.size() == 1) {
            Autoplay::End();
            return true;
        }
        if (what == "status" && c.args.size() == 1) {
            c.Print(status(Autoplay::Instance()));
            return true;
        }
        if (what == "report" && c.args.size() == 2) {
            Autoplay* a = Autoplay::Instance();
            // Unlike `checkpoints` and `trace`, this word does not start the autoplayer: it needs
            // a log to write.
            if (!a) { c.error = "autoplay is off: nothing was played"; return false; }
            // Written now and again after every battle, so a run that stops
            // early still leaves its whole log.
            const std::string path = ValueText::Unquote(c.args[1]);
            // The first write also tests the path: one that cannot be written is reported here and
            // never becomes the report path.
            if (!a->log.WriteCsv(path, c.error)) return false;
            a->reportPath = path;
            return true;
        }
        if (what == "checkpoints" && c.args.size() == 2) {
            const std::string dir = ValueText::Unquote(c.args[1]);
            std::error_code ec;
            // With an error code passed in, a failure comes back as a value instead of an
            // exception. A folder that already exists is not an error.
            std::filesystem::create_directories(dir, ec);
            if (ec || !std::filesystem::is_directory(dir)) {
                c.error = "cannot make the checkpoint folder " + dir;
                return false;
            }
            // Reached only once the folder is there, so a bad path does not switch the autoplayer
            // on.
            Autoplay::Begin()->CheckpointsIn(dir);
            return true;
        }
        if (what == "trace" && c.args.size() == 2) {
            const std::string path = ValueText::Unquote(c.args[1]);
            if (!Autoplay::Begin()->TraceTo(path)) {
                c.error = "cannot write the battle trace to " + path;
                return false;
            }
            return true;
        }
        if (what == "battles" && (c.args.size() == 2 || c.args.size() == 3)) {
            int n = 0;
            // A word that is not a number is refused before n is compared, and the range keeps n
            // positive for the cast to size_t below.
            if (!ValueText::ParseInt(c.args[1], n) || n < 1 || n > 10000) {
                c.error = "autoplay battles needs a count from 1 to 10000";
                return false;
            }
            double limit = 0;
            if (!readLimit(c, "battles", limit)) return false;
            // Asked before Begin, so that without a game the command fails and leaves the
            // autoplayer as it was.
            if (!Console::GetEngine()) { c.error = "no game running"; return false; }
            Autoplay* a = Autoplay::Begin();
            // Counted on top of what the log already holds: with 3 battles logged, `battles 5`
            // runs until there are 8.
            const size_t target = a->log.Battles().size() + static_cast<size_t>(n);
            // Until the last battle is booked and its result window left.
            auto done = [a, target] {
                return a->log.Battles().size() >= target && SceneManager::ActiveSceneName() != "GamePlay";
            };
            // Each booked battle, won or lost, restarts the clock, so `battles 5 600` allows 600
            // seconds for each battle and not for all five.
            if (!playUntil(c, a, limit, done, [](bool newBattle) { return newBattle; }, "finished no battle"))
                return false;
            c.Print(status(a));
            return true;
        }
        if (what == "until" && (c.args.size() == 2 || c.args.size() == 3)) {
            int target = 0;
            if (!ValueText::ParseInt(c.args[1], target) || target < 1 || target > 75) {
                c.error = "autoplay until needs a stage count from 1 to 75";
                return false;
            }
            double limit = 0;
            if (!readLimit(c, "until", limit)) return false;
            if (!Console::GetEngine()) { c.error = "no game running"; return false; }
            Autoplay* a = Autoplay::Begin();
            a->StopAt(target);
            // The stage count last seen, shared by reference with wonOne below. It outlives that
            // use because playUntil returns before this handler does.
            int reached = GameManager::key_stage;
            // Until the stage is won and its result booked on the hub.
            auto done = [target] { return GameManager::key_stage >= target && SceneManager::ActiveSceneName() == "Main"; };
            // Ignores the new-battle flag, so lost battles do not restart the clock. When
            // key_stage goes from 12 to 13 it answers true once, then false until the next change.
            auto wonOne = [&reached](bool) {
                if (GameManager::key_stage == reached) return false;
                reached = GameManager::key_stage;
                return true;
            };
            if (!playUntil(c, a, limit, done, wonOne, "won no stage")) return false;
            // The run was held to the target only for this command; 75 is the highest target it
            // accepts.
            a->StopAt(75);
            c.Print(status(a));
            return true;
        }
        c.error = kUsage;
        return false;
    });
}
