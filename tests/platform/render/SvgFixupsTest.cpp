/*
 * Checks two rewrites of SVG text. NormalizeGradients edits the string in place and returns how
 * many attributes it changed, so each case compares both. WithRasterRegion returns a new document
 * for one part of a raster, or an empty string when it cannot make one.
 */
#include <gtest/gtest.h>
#include "platform/render/SvgFixups.h"

TEST(SvgFixups, BoundingBoxGradientFractionsBecomePercentages) {
    struct Case { std::string in, out; int changed; };
    // A fraction converts in either quote style. User-space coordinates, existing percentages and
    // elements that are not gradients stay as they are and count zero.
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

TEST(SvgFixups, ARasterRegionNarrowsTheViewBoxToThatPart) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="10 20 400 200"><rect/></svg>)";
    // Pixels (100, 50) to (164, 82) of a 800 x 400 raster: half a view-box unit a pixel.
    EXPECT_EQ(SvgFixups::WithRasterRegion(svg, 800, 400, 100, 50, 64, 32),
              R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="60 45 32 16" width="64" height="32" preserveAspectRatio="none"><rect/></svg>)");
    struct Bad { int fw, fh, x, y, w, h; };
    // In turn: 790 + 64 = 854 runs past the 800 px width, x is negative, the region has no width,
    // the full raster has no width.
    const Bad bad[] = {{800, 400, 790, 0, 64, 32}, {800, 400, -1, 0, 64, 32}, {800, 400, 0, 0, 0, 32}, {0, 400, 0, 0, 1, 1}};
    for (const Bad& b : bad) EXPECT_EQ(SvgFixups::WithRasterRegion(svg, b.fw, b.fh, b.x, b.y, b.w, b.h), "") << b.x;
    EXPECT_EQ(SvgFixups::WithRasterRegion(R"(<svg width="20" height="10"><rect/></svg>)", 20, 10, 0, 0, 5, 5), "");
}
