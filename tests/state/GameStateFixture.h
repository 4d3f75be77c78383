#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include "missions/DataController.h"
#include "platform/core/Engine.h"
#include "platform/core/LocalClock.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/GameManager.h"

// A clean world per test: a new engine, the game state at its start-of-run
// values, empty mission lists and a store of its own in a fresh folder.
class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<Engine>();
        Log::SetQuiet(true);
        Log::ClearErrors();
        GameManager::ResetToInitialValues();
        DataController::ListSystemQuest.clear();
        DataController::ListQuestDaily.clear();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::temp_directory_path() /
                  ("bg-state-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        ASSERT_TRUE(PlayerPrefs::Open(dataDir.string()));
    }
    void TearDown() override {
        PlayerPrefs::Close();
        LocalClock::SetOverride(std::nullopt);
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
        Log::SetQuiet(false);
    }

    // The errors logged during this test that mention `needle`.
    static int ErrorsMentioning(const std::string& needle) {
        int n = 0;
        for (const auto& e : Log::Errors())
            if (e.find(needle) != std::string::npos) ++n;
        return n;
    }

    std::unique_ptr<Engine> engine;
    std::filesystem::path dataDir;
};
