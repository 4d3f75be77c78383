#include "platform/render/SvgFixups.h"
#include <cstdlib>
#include <cstring>

namespace {
const char* kCoordinates[] = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};

bool plainNumber(const std::string& v) {
    if (v.empty()) return false;
    char* end = nullptr;
    std::strtod(v.c_str(), &end);
    return end == v.c_str() + v.size();
}

std::string percent(const std::string& v) {
    double d = std::strtod(v.c_str(), nullptr) * 100.0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g%%", d);
    return buf;
}

// Rewrites the coordinates inside one gradient start tag [begin, end).
int fixTag(std::string& svg, size_t begin, size_t& end) {
    std::string tag = svg.substr(begin, end - begin);
    if (tag.find("userSpaceOnUse") != std::string::npos) return 0;
    int changed = 0;
    for (const char* name : kCoordinates) {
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
                close = q + 1 + replacement.size();
                ++changed;
            }
            pos = close;
        }
    }
    if (changed) {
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

std::string SvgFixups::WithRasterSize(const std::string& svg, int width, int height) {
    const size_t open = svg.find("<svg");
    if (open == std::string::npos) return svg;
    const size_t close = svg.find('>', open);
    if (close == std::string::npos) return svg;
    std::string tag = svg.substr(open, close - open);
    if (tag.find("viewBox") == std::string::npos) return svg;
    // Drops one attribute (with its leading space) from the tag.
    auto drop = [&tag](const char* name) {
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
    tag += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" preserveAspectRatio=\"none\"";
    return svg.substr(0, open) + tag + svg.substr(close);
}
