#pragma once
#include <string>

// Where the game's data files live. A development build reads them from the
// source tree it was built from; an installed copy finds them beside its
// binary (<prefix>/share/bladeguard/assets next to <prefix>/bin); the
// BLADEGUARD_ASSETS environment variable points anywhere else. Looked up
// once, on first use.
class AssetPaths {
public:
    static const std::string& Root();
    // Root() + "/" + folder, e.g. Folder("sounds").
    static std::string Folder(const std::string& folder);
    // The folder the installed layout would use for a binary at `exePath`.
    static std::string InstalledRootFor(const std::string& exePath);
};
