/*
 * Edits SVG source as plain text, without building an XML tree. One path walks the gradient start
 * tags and turns bare coordinate numbers into percentages in place; the other returns a new string
 * whose root tag carries a new size and, for a region, a narrower view box. The region path first
 * parses the root view box and maps the pixel rectangle into its units, then shares the tag
 * rewrite with the whole-picture path. No state is kept between calls.
 */
#include "platform/render/SvgFixups.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {
const char* kCoordinates[] = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};

// strtod has to consume the whole string, so "0.5" passes while "50%" and "10px" are left as
// written. This also makes a second pass over the same text change nothing.
bool plainNumber(const std::string& v) {
    if (v.empty()) return false;
    char* end = nullptr;
    std::strtod(v.c_str(), &end);
    return end == v.c_str() + v.size();
}

// %g keeps six significant digits and drops trailing zeros: "0.25" becomes "25%" and "0.3333333"
// becomes "33.3333%".
std::string percent(const std::string& v) {
    double d = std::strtod(v.c_str(), nullptr) * 100.0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g%%", d);
    return buf;
}

// Rewrites the coordinates inside one gradient start tag [begin, end).
int fixTag(std::string& svg, size_t begin, size_t& end) {
    std::string tag = svg.substr(begin, end - begin);
    // Coordinates in user space are lengths, not fractions of the shape, so such a tag must stay
    // untouched.
    if (tag.find("userSpaceOnUse") != std::string::npos) return 0;
    int changed = 0;
    for (const char* name : kCoordinates) {
        // With the space in front, " r=" cannot match the tail of a longer name such as "fr=".
        std::string key = std::string(" ") + name + "=";
        size_t pos = 0;
        while ((pos = tag.find(key, pos)) != std::string::npos) {
            size_t q = pos + key.size();
            if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) { pos = q; continue; }
            char quote = tag[q];
            size_t close = tag.find(quote, q + 1);
            if (close == std::string::npos) break;
            std::string value = tag.substr(q + 1, close - q - 1);
            if (plainNumber(value)) {
                std::string replacement = percent(value);
                tag.replace(q + 1, value.size(), replacement);
                // The new value may differ in length (".5" becomes "50%"), so the closing quote is
                // located again before the search goes on from it.
                close = q + 1 + replacement.size();
                ++changed;
            }
            pos = close;
        }
    }
    if (changed) {
        // `end` moves with the changed length, because the caller resumes its search there.
        svg.replace(begin, end - begin, tag);
        end = begin + tag.size();
    }
    return changed;
}
}  // namespace

int SvgFixups::NormalizeGradients(std::string& svg) {
    int changed = 0;
    for (const char* element : {"<linearGradient", "<radialGradient"}) {
        size_t pos = 0;
        while ((pos = svg.find(element, pos)) != std::string::npos) {
            size_t end = svg.find('>', pos);
            if (end == std::string::npos) break;
            changed += fixTag(svg, pos, end);
            pos = end;
        }
    }
    return changed;
}

namespace {
// The root element's tag with its size replaced (and its view box, when
// `viewBox` is not empty), filled without keeping the aspect.
std::string withRoot(const std::string& svg, int width, int height, const std::string& viewBox) {
    const size_t open = svg.find("<svg");
    if (open == std::string::npos) return svg;
    const size_t close = svg.find('>', open);
    if (close == std::string::npos) return svg;
    std::string tag = svg.substr(open, close - open);
    if (tag.find("viewBox") == std::string::npos) return svg;
    // Drops one attribute (with its leading space) from the tag.
    auto drop = [&tag](const char* name) {
        // The leading space keeps "width" from matching inside "stroke-width".
        const std::string key = std::string(" ") + name + "=";
        size_t at = tag.find(key);
        if (at == std::string::npos) return;
        const size_t q = at + key.size();
        if (q >= tag.size()) return;
        const size_t end = tag.find(tag[q], q + 1);
        if (end == std::string::npos) return;
        tag.erase(at, end + 1 - at);
    };
    drop("width");
    drop("height");
    drop("preserveAspectRatio");
    if (!viewBox.empty()) {
        drop("viewBox");
        tag += " viewBox=\"" + viewBox + "\"";
    }
    tag += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" preserveAspectRatio=\"none\"";
    return svg.substr(0, open) + tag + svg.substr(close);
}

// The root element's view box: x, y, width, height.
bool viewBoxOf(const std::string& svg, double box[4]) {
    const size_t open = svg.find("<svg");
    if (open == std::string::npos) return false;
    const size_t close = svg.find('>', open);
    if (close == std::string::npos) return false;
    const size_t at = svg.find(" viewBox=", open);
    // " viewBox=" is nine characters long, so the quote sits at offset 9 and the value starts at
    // 10.
    if (at == std::string::npos || at > close || at + 10 >= close) return false;
    const char quote = svg[at + 9];
    const size_t end = svg.find(quote, at + 10);
    if (end == std::string::npos || end > close) return false;
    std::string text = svg.substr(at + 10, end - at - 10);
    // Numbers may be separated by commas, which stream extraction would stop at.
    for (char& ch : text)
        if (ch == ',') ch = ' ';
    std::istringstream in(text);
    in >> box[0] >> box[1] >> box[2] >> box[3];
    return !in.fail() && box[2] > 0 && box[3] > 0;
}
}  // namespace

std::string SvgFixups::WithRasterSize(const std::string& svg, int width, int height) {
    return withRoot(svg, width, height, std::string());
}

std::string SvgFixups::WithRasterRegion(const std::string& svg, int fullWidth, int fullHeight, int x, int y,
                                        int width, int height) {
    double box[4];
    if (fullWidth <= 0 || fullHeight <= 0 || width <= 0 || height <= 0 || x < 0 || y < 0 ||
        x + width > fullWidth || y + height > fullHeight || !viewBoxOf(svg, box))
        return std::string();
    // View box units per raster pixel. A box "0 0 100 50" at 200 x 100 gives 0.5 both ways, so the
    // 60 x 30 part at (40, 20) becomes "20 10 30 15".
    const double sx = box[2] / fullWidth, sy = box[3] / fullHeight;
    char part[160];
    // Seventeen significant digits carry a double through text unchanged; four such numbers fit
    // well inside the buffer.
    std::snprintf(part, sizeof part, "%.17g %.17g %.17g %.17g", box[0] + x * sx, box[1] + y * sy, width * sx,
                  height * sy);
    return withRoot(svg, width, height, part);
}
