#include <gtest/gtest.h>
#include "GameScriptFixture.h"
#include <string>

namespace {
using ConsoleLimits = GameScriptFixture;

// Numbers a script can spell but the game cannot do: each is refused with a
// reason on its line, instead of hanging the run or doing nothing in silence.
TEST_F(ConsoleLimits, NumbersOutsideWhatACommandCanDoAreRefused) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1e17\n", "line 1: usage: wait SECONDS"},
        {"wait nan\n", "line 1: usage: wait SECONDS"},
        {"wait inf\n", "line 1: usage: wait SECONDS"},
        {"frames 2147483647\n", "line 1: usage: frames N"},
        {"key J nan\n", "line 1: key hold time"},
        {"key J 1e30\n", "line 1: key hold time"},
        {"set Time.frameCount 1e300\n", "line 1: Time.frameCount: \"1e300\" is not"},
        {"set Time.timeScale 1e300\n", "line 1: Time.timeScale: \"1e300\" is not"},
        {"set GameManager.totalCoin nan\n", "line 1: GameManager.totalCoin"},
        {"wait 0.5\nframes 30\nkey J 0.25\nwait 3600x\n", "line 4: usage: wait SECONDS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto r = Run(c.script);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
    // The limits themselves still run.
    auto r = Run("frames 0\nwait 0\nkey J 600\nframes 1\n");
    EXPECT_EQ(r.status, 0) << r.out;
}

// The exit status says what happened: 0 the script ran, 1 a line failed,
// 2 the game could not start or the script could not be read.
TEST_F(ConsoleLimits, TheExitStatusSaysWhatHappened) {
    auto run = [&](const std::string& args) {
        const std::string cmd = std::string(BLADEGUARD_BINARY) + " --headless --data-dir " + (dir / "data").string() +
                                " " + args + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        std::string out;
        char buf[4096];
        for (size_t n; p && (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        const int st = p ? pclose(p) : -1;
        return std::make_pair(WIFEXITED(st) ? WEXITSTATUS(st) : -1, out);
    };
    std::filesystem::create_directories(dir / "a-folder");
    auto [folderStatus, folderOut] = run("--script " + (dir / "a-folder").string());
    EXPECT_EQ(folderStatus, 2) << folderOut;
    EXPECT_NE(folderOut.find("cannot read script"), std::string::npos) << folderOut;
    auto [missingStatus, missingOut] = run("--script " + (dir / "no-such-file").string());
    EXPECT_EQ(missingStatus, 2) << missingOut;
    auto [badStatus, badOut] = run("--seed -1");
    EXPECT_EQ(badStatus, 2) << badOut;
    std::ofstream(dir / "fine.txt") << "frames 1\n";
    auto [fineStatus, fineOut] = run("--script " + (dir / "fine.txt").string());
    EXPECT_EQ(fineStatus, 0) << fineOut;
}
}  // namespace
