#pragma once
#include <string>

// Adjusts SVG text before rasterising so the art draws as it was authored.
// The rasteriser reads plain numbers in bounding-box gradients as pixels;
// authors (and the SVG standard) mean fractions of the shape, so those
// coordinates are rewritten as percentages.
namespace SvgFixups {
// Returns how many attributes were rewritten.
int NormalizeGradients(std::string& svg);
// The same picture stretched to exactly `width` x `height` pixels: the root
// element's size replaced and its view box filled without keeping the
// aspect, so the rasteriser hands back that size and the picture copies 1:1
// into a rectangle of any shape. The text unchanged when it has no root
// element or view box.
std::string WithRasterSize(const std::string& svg, int width, int height);
// A part of the picture as it rasterises at `fullWidth` x `fullHeight`
// pixels: the `width` x `height` pixels whose top-left corner is at pixel
// (x, y) of that raster, and nothing else (the root element's view box
// narrowed to the part). The same pixels as that part of the whole raster,
// up to the rounding of the edges' antialiasing. Empty when the picture has
// no root element or view box, or the part lies outside it.
std::string WithRasterRegion(const std::string& svg, int fullWidth, int fullHeight, int x, int y, int width,
                             int height);
}
