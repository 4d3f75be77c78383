#include <gtest/gtest.h>
#include "platform/render/SvgFixups.h"

TEST(SvgFixups, BoundingBoxGradientFractionsBecomePercentages) {
    struct Case { std::string in, out; int changed; };
    const Case cases[] = {
        {R"(<linearGradient id="g" x1="0" y1="0" x2="1" y2="0.5">)", R"(<linearGradient id="g" x1="0%" y1="0%" x2="100%" y2="50%">)", 4},
        {R"(<radialGradient id="r" cx='0.5' cy="0.25" r="0.75"/>)", R"(<radialGradient id="r" cx='50%' cy="25%" r="75%"/>)", 3},
        {R"(<linearGradient id="u" gradientUnits="userSpaceOnUse" x1="0" x2="40">)", R"(<linearGradient id="u" gradientUnits="userSpaceOnUse" x1="0" x2="40">)", 0},
        {R"(<linearGradient id="p" x1="10%" x2="90%">)", R"(<linearGradient id="p" x1="10%" x2="90%">)", 0},
        {R"(<rect x1="0" width="1"/>)", R"(<rect x1="0" width="1"/>)", 0},
    };
    for (const auto& c : cases) {
        std::string s = c.in;
        EXPECT_EQ(SvgFixups::NormalizeGradients(s), c.changed) << c.in;
        EXPECT_EQ(s, c.out);
    }
}
