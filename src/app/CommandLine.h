#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Options of the game binary. Parse errors are reported, never guessed.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<std::string> dataDir;
    std::optional<uint32_t> seed;
    std::optional<std::string> script;  // "-" = standard input
    std::optional<std::string> scene;
    bool testStart = false;  // open the test start screen first
    // Plays in the window for this many seconds (after --script, if given)
    // and prints the frame-time report; a benchmark, not a test.
    std::optional<double> measureSeconds;
    bool autoplay = false;   // the game plays itself (headless without a script: the whole campaign)
    std::string error;  // non-empty when the arguments could not be understood

    static CommandLine Parse(const std::vector<std::string>& args);
    static std::string HelpText();
};
