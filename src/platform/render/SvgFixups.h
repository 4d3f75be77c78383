#pragma once
#include <string>

// Adjusts SVG text before rasterising so the art draws as it was authored.
// The rasteriser reads plain numbers in bounding-box gradients as pixels;
// authors (and the SVG standard) mean fractions of the shape, so those
// coordinates are rewritten as percentages.
namespace SvgFixups {
// Returns how many attributes were rewritten.
int NormalizeGradients(std::string& svg);
}
