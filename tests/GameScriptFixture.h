#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

// Runs the real game binary headless and seeded on a script, in a data
// folder of its own per test, and hands back its exit status and output.
class GameScriptFixture : public ::testing::Test {
protected:
    struct Result {
        int status;
        std::string out;  // standard output and errors together
    };

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("bg-script-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    Result Run(const std::string& script) {
        if (!std::filesystem::exists(BLADEGUARD_BINARY)) return {-1, "the game binary is not built: " BLADEGUARD_BINARY};
        std::filesystem::path file = dir / "script.txt";
        std::ofstream(file) << script;
        std::string cmd = std::string(BLADEGUARD_BINARY) + " --headless --seed 7 --data-dir " + (dir / "data").string() +
                          " --script " + file.string() + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return {-1, "could not start the game"};
        std::string out;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        int st = pclose(p);
        return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, out};
    }

    std::filesystem::path dir;
};
