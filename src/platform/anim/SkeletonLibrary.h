#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "platform/anim/SkeletonData.h"

// Where a skeleton path leads: a file (relative to the skeleton folder, or
// absolute) and the skins to wear. A skin name ending in '?' is optional: it
// is worn when the file has it and skipped otherwise ("wing{w}?" lets
// "Wing0", no wings, need no empty skin).
struct SkeletonSource {
    std::string file;
    std::vector<std::string> skins;
};

// Turns the skeleton paths the game names ("SkeletonHero/Hero0_2_Wing1",
// "demo") into loaded data, and keeps every file it has read (or failed to
// read) so a figure made a hundred times parses its file once.
//
// A path is tried against the aliases, newest first; the first that matches
// decides. Without a match the path itself names the file: "<root>/<path>"
// plus ".json" when it has no such ending. Built in (and restored by
// ResetAliases) is the hero figure alias:
//   "SkeletonHero/Hero{h}_{s}_Wing{w}" -> "SkeletonHero/hero{h}.json"
//       with skins "sword{s}", "gun{s}", "wing{w}?"
class SkeletonLibrary {
public:
    using Resolver = std::function<bool(const std::string& path, SkeletonSource& out)>;

    static void SetRoot(const std::string& dir);  // default: the game's assets/skeletons
    static std::string Root();

    // `pattern` is a path with {placeholders}, each matching one or more
    // characters other than '/'; `file` and `skins` may use the same
    // placeholders. Returns false (and logs) for a malformed pattern.
    static bool RegisterAlias(const std::string& pattern, const std::string& file,
                              std::vector<std::string> skins = {});
    static void RegisterResolver(Resolver resolver);
    static void ResetAliases();

    static SkeletonSource Resolve(const std::string& path);
    static SkeletonAsset Load(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<const SkeletonData> LoadFile(const std::string& file, std::string* error = nullptr);
    // Forgets every loaded file, so the next load reads the disk again.
    static void ClearCache();
    // True when the file a path resolves to is there (without loading it),
    // so templates can fall back to a plain picture while art is missing.
    static bool Exists(const std::string& path);

    // Every skeleton file under the root as a loadable path ("demo",
    // "SkeletonHero/hero0"), sorted.
    static std::vector<std::string> List();
};
