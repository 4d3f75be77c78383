#include <gtest/gtest.h>
#include <set>
#include "BattleFixture.h"
#include "platform/core/Resources.h"
#include "platform/render/Display.h"

namespace {
using ResourceCheck = BattleFixture;

// Every template the battle registers is made once in a running battle and
// drawn; any picture or skeleton it names that cannot be loaded shows up as
// a logged error, so missing or broken art fails here instead of on screen.
TEST_F(ResourceCheck, EveryBattleTemplateMakesWithoutMissingArt) {
    LoadStage(0);
    Log::ClearErrors();
    std::set<std::string> failed;
    for (const std::string& path : BattleTemplatePaths()) {
        size_t before = Log::Errors().size();
        GameObject* made = Instantiate(path, {2, 0, 0}, 0, nullptr);
        Frames(2);
        Display::PixelAt(0, 0);  // draws the frame, so every picture is rasterised
        if (!made) failed.insert(path + ": not made");
        for (size_t i = before; i < Log::Errors().size(); ++i) failed.insert(path + ": " + Log::Errors()[i]);
        if (made) Destroy(made);
        Frames(1);
    }
    for (const auto& f : failed) ADD_FAILURE() << f;
    EXPECT_GT(BattleTemplatePaths().size(), 20u);
}
}  // namespace
