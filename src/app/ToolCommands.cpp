/*
 * Adds three console commands that print or draw asset data and share one failure rule: a handler
 * that fails sets c.error and returns false, otherwise it prints its lines and returns true. The
 * two that take a path check the argument count and unquote the argument before passing it to
 * AnimTools; the listing gathers all its lines first and prints them at the end.
 */
#include "app/ToolCommands.h"
#include "platform/core/AssetPaths.h"
#include <algorithm>
#include <filesystem>
#include <set>
#include "app/Console.h"
#include "platform/anim/AnimTools.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"

namespace fs = std::filesystem;

namespace {
// Resource paths are file paths under a folder, without the extension.
void collect(const fs::path& root, const std::set<std::string>& extensions, const std::string& kind,
             std::vector<std::string>& out) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return;
    std::vector<std::string> found;
    // The error_code overloads report an unreadable folder through ec instead of throwing, so a
    // failure ends the walk and keeps what was found so far.
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file()) continue;
        std::string ext = it->path().extension().string();
        if (!extensions.count(ext)) continue;
        fs::path rel = fs::relative(it->path(), root, ec);
        // Dropping the extension turns art/Gallery/hero.svg into "picture Gallery/hero", with
        // forward slashes on every platform.
        rel.replace_extension();
        found.push_back(kind + " " + rel.generic_string());
    }
    // Directory order is unspecified, so each group is sorted before it joins out; the groups keep
    // their call order.
    std::sort(found.begin(), found.end());
    out.insert(out.end(), found.begin(), found.end());
}
}  // namespace

void ToolCommands::Register() {
    Console::Register("anims", "anims PATH — lists a skeleton's animations with their lengths and events", [](Console::Context& c) {
        if (c.args.size() != 1) { c.error = "usage: anims PATH"; return false; }
        auto lines = AnimTools::DescribeAnimations(ValueText::Unquote(c.args[0]));
        for (auto& l : lines) {
            if (l.rfind("error:", 0) == 0) { c.error = l.substr(7); return false; }
            c.Print(l);
        }
        return true;
    });
    Console::Register("contactsheet", "contactsheet DIR — draws every picture and figure to PNG files in DIR", [](Console::Context& c) {
        if (c.args.size() != 1) { c.error = "usage: contactsheet DIR"; return false; }
        auto result = AnimTools::ContactSheet(ValueText::Unquote(c.args[0]));
        c.Print(std::to_string(result.files.size()) + " files written");
        for (auto& e : result.errors) c.Print("problem: " + e);
        // Problems alone don't fail the command; it fails when no file was written.
        if (result.files.empty()) { c.error = "nothing could be drawn"; return false; }
        return true;
    });
    Console::Register("resources", "resources — lists every loadable resource path (templates, pictures, skeletons, scenes)", [](Console::Context& c) {
        std::vector<std::string> lines;
        for (auto& t : Resources::TemplatePaths()) lines.push_back("template " + t);
        fs::path assets = AssetPaths::Root();
        collect(assets / "art", {".svg", ".png"}, "picture", lines);
        collect(assets / "skeletons", {".json"}, "skeleton", lines);
        for (auto& s : SceneManager::SceneNames()) lines.push_back("scene " + s);
        for (auto& l : lines) c.Print(l);
        return true;
    });
}
