/*
 * Turns skeleton paths into parsed data plus a list of skins, by way of resolvers and two caches.
 * A path is resolved to a file and skins, the file is parsed through a cache keyed by its full
 * path, and the checked result goes into a second cache keyed by the path as asked. Failures are
 * cached like successes. All of it sits in one shared object with no lock, so calls from several
 * threads must not overlap. Whatever changes where a path leads has to empty the second cache.
 */
#include "platform/anim/SkeletonLibrary.h"
#include "platform/core/AssetPaths.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {
using Resolver = SkeletonLibrary::Resolver;

struct Alias {
    std::regex re;
    std::vector<std::string> names;
    std::string file;
    std::vector<std::string> skins;
};

// Null data with an error text is a remembered failure, so a missing file is not opened again on
// each request.
struct FileEntry {
    std::shared_ptr<const SkeletonData> data;
    std::string error;
};
struct AssetEntry {
    SkeletonAsset asset;
    std::string error;
};

struct Library {
    std::string root = AssetPaths::Folder("skeletons");
    std::vector<Resolver> resolvers;  // newest last
    std::map<std::string, FileEntry> files;
    std::map<std::string, AssetEntry> assets;
};
Library& lib() {
    static Library l;
    return l;
}

std::string substitute(std::string text, const std::vector<std::string>& names, const std::smatch& m) {
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string key = "{" + names[i] + "}";
        // Group 0 is the whole match, so name i belongs to group i + 1.
        const std::string value = m[static_cast<int>(i) + 1].str();
        // The search goes on after the inserted value, so a value that holds the key itself cannot
        // loop for ever.
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    }
    return text;
}

void registerBuiltIns() {
    SkeletonLibrary::RegisterAlias("SkeletonHero/Hero{h}_{s}_Wing{w}", "SkeletonHero/hero{h}.json",
                                   {"sword{s}", "gun{s}", "wing{w}?"});
}

// The built-in aliases go in on first use, whatever call comes first.
void ensureBuiltIns() {
    static bool done = false;
    if (done) return;
    // Set before registering: RegisterAlias gets back here through RegisterResolver and would
    // otherwise recurse without end.
    done = true;
    registerBuiltIns();
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

void SkeletonLibrary::SetRoot(const std::string& dir) {
    ensureBuiltIns();
    // Loaded assets are keyed by the path alone, so those from the old folder would go on
    // answering.
    if (lib().root != dir) {
        lib().root = dir;
        ClearCache();
    }
}

std::string SkeletonLibrary::Root() { return lib().root; }

bool SkeletonLibrary::RegisterAlias(const std::string& pattern, const std::string& file, std::vector<std::string> skins) {
    // Literal text is escaped; each {name} becomes a lazy group, so
    // "Hero{h}_{s}" splits "Hero10_2" as h = 10, s = 2.
    std::string re;
    std::vector<std::string> names;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '{') {
            size_t close = pattern.find('}', i);
            if (close == std::string::npos || close == i + 1) {
                Log::Error("skeleton alias \"" + pattern + "\": a '{' needs a name and a closing '}'");
                return false;
            }
            names.push_back(pattern.substr(i + 1, close - i - 1));
            re += "([^/]+?)";
            i = close;
        } else {
            if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) re += '\\';
            re += c;
        }
    }
    auto alias = std::make_shared<Alias>();
    alias->re = std::regex(re);
    alias->names = std::move(names);
    alias->file = file;
    alias->skins = std::move(skins);
    RegisterResolver([alias](const std::string& path, SkeletonSource& out) {
        std::smatch m;
        // The whole path must match, so a lazy last group still stretches to the end.
        // "SkeletonHero/Hero0_2_Wing1" gives h = 0, s = 2, w = 1, hence the file
        // SkeletonHero/hero0.json and the skins sword2, gun2 and wing1?.
        if (!std::regex_match(path, m, alias->re)) return false;
        out.file = substitute(alias->file, alias->names, m);
        out.skins.clear();
        for (const std::string& s : alias->skins) out.skins.push_back(substitute(s, alias->names, m));
        return true;
    });
    return true;
}

void SkeletonLibrary::RegisterResolver(Resolver resolver) {
    // The built-ins go in first, so the new resolver is the newer one and is asked before them.
    ensureBuiltIns();
    lib().resolvers.push_back(std::move(resolver));
    lib().assets.clear();  // a path may now lead elsewhere
}

void SkeletonLibrary::ResetAliases() {
    // Without this, a first call here would register the built-ins twice: once from inside
    // RegisterResolver and once below.
    ensureBuiltIns();
    lib().resolvers.clear();
    lib().assets.clear();
    registerBuiltIns();
}

bool SkeletonLibrary::Exists(const std::string& path) {
    SkeletonSource src = Resolve(path);
    if (src.file.empty()) return false;
    std::error_code ec;
    std::filesystem::path f(src.file);
    if (f.is_relative()) f = std::filesystem::path(Root()) / f;
    return std::filesystem::exists(f, ec);
}

SkeletonSource SkeletonLibrary::Resolve(const std::string& path) {
    ensureBuiltIns();
    auto& rs = lib().resolvers;
    for (auto it = rs.rbegin(); it != rs.rend(); ++it) {
        // A fresh result for each resolver, so what one wrote before declining does not reach the
        // next.
        SkeletonSource out;
        if ((*it)(path, out)) return out;
    }
    return {endsWith(path, ".json") ? path : path + ".json", {}};
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::LoadFile(const std::string& file, std::string* error) {
    ensureBuiltIns();
    const std::string full = fs::path(file).is_absolute() ? file : (fs::path(lib().root) / file).string();
    auto& cache = lib().files;
    auto it = cache.find(full);
    if (it == cache.end()) {
        FileEntry entry;
        std::ifstream in(full, std::ios::binary);
        if (!in) {
            entry.error = "skeleton file not found: " + full;
        } else {
            std::stringstream ss;
            ss << in.rdbuf();
            entry.data = SkeletonData::Parse(ss.str(), full, entry.error);
        }
        it = cache.emplace(full, std::move(entry)).first;
    }
    if (error) *error = it->second.error;
    return it->second.data;
}

SkeletonAsset SkeletonLibrary::Load(const std::string& path, std::string* error) {
    ensureBuiltIns();
    auto& cache = lib().assets;
    auto it = cache.find(path);
    if (it == cache.end()) {
        AssetEntry entry;
        // Paths that differ only in skins share one parsed file: Hero0_1_Wing0 and Hero0_2_Wing1
        // both end at hero0.json.
        SkeletonSource src = Resolve(path);
        std::string err;
        auto data = LoadFile(src.file, &err);
        if (!data) {
            entry.error = "skeleton \"" + path + "\": " + err;
        } else {
            entry.asset.data = data;
            for (std::string skin : src.skins) {
                bool optional = endsWith(skin, "?");
                if (optional) skin.pop_back();
                if (data->FindSkin(skin) >= 0) {
                    entry.asset.skins.push_back(skin);
                } else if (!optional) {
                    // One missing required skin fails the whole path: the data and the skins
                    // gathered so far are dropped, so the caller gets no half-dressed figure.
                    entry.asset = {};
                    entry.error = "skeleton \"" + path + "\": " + data->source + " has no skin \"" + skin + "\"";
                    break;
                }
            }
        }
        // A path that fails is logged once; asking again gives the same
        // answer without another line per frame.
        if (!entry.error.empty()) Log::Error(entry.error);
        it = cache.emplace(path, std::move(entry)).first;
    }
    if (error) *error = it->second.error;
    return it->second.asset;
}

void SkeletonLibrary::ClearCache() {
    // Data still held through a shared pointer elsewhere lives on; the aliases and the root stay
    // as they are.
    lib().files.clear();
    lib().assets.clear();
}

std::vector<std::string> SkeletonLibrary::List() {
    std::vector<std::string> out;
    std::error_code ec;
    const fs::path root(lib().root);
    if (!fs::is_directory(root, ec)) return out;
    // An error ends the walk, and what was found up to then is still returned.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        std::string rel = fs::relative(it->path(), root, ec).generic_string();
        // Cuts the five characters of ".json", which Resolve puts back.
        out.push_back(rel.substr(0, rel.size() - 5));
    }
    std::sort(out.begin(), out.end());
    return out;
}
