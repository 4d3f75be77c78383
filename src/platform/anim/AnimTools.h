#pragma once
#include <string>
#include <vector>

// Review tools for the console and for artists.
namespace AnimTools {

// The animations of a skeleton path, one line "name length" each (seconds),
// followed by its events as "  event time". One "error: ..." line when the
// path cannot be loaded.
std::vector<std::string> DescribeAnimations(const std::string& path);

struct ContactSheetResult {
    std::vector<std::string> files;   // PNGs written
    std::vector<std::string> errors;  // what could not be drawn or written
    bool ok() const { return errors.empty() && !files.empty(); }
};

// Draws, off screen, every picture under the art folder (pages of a
// labelled grid: art_001.png, ...) and, for every skeleton under the
// skeleton folder, a strip of poses through each of its animations
// (skeleton_<path>_<animation>.png) plus one of its skins in the set-up
// pose (skeleton_<path>__skins.png), into `dir` (made if missing). Uses the
// open display, or a headless one opened for the occasion.
ContactSheetResult ContactSheet(const std::string& dir);

}  // namespace AnimTools
