/*
 * Picks the asset folder from the first candidate that is a directory, the environment variable
 * before the installed layout, and otherwise falls back to a fixed path that is not checked.
 */
#include "platform/core/AssetPaths.h"
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
bool isDir(const std::string& p) {
    // With an error code, a failed lookup counts as false instead of throwing.
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

std::string findRoot() {
    if (const char* env = std::getenv("BLADEGUARD_ASSETS"); env && isDir(env)) return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::string installed = AssetPaths::InstalledRootFor(exe.string());
        if (isDir(installed)) return installed;
    }
#ifdef BLADEGUARD_ASSET_DIR
    return BLADEGUARD_ASSET_DIR;
#else
    return "assets";
#endif
}
}  // namespace

std::string AssetPaths::InstalledRootFor(const std::string& exePath) {
    // The first parent drops the file name, the second the bin folder: /usr/bin/game gives
    // /usr/share/bladeguard/assets.
    return (fs::path(exePath).parent_path().parent_path() / "share" / "bladeguard" / "assets").string();
}

const std::string& AssetPaths::Root() {
    static const std::string root = findRoot();
    return root;
}

std::string AssetPaths::Folder(const std::string& folder) { return Root() + "/" + folder; }
