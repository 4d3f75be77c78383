/*
 * Registers console commands that drive and inspect what is on screen. Handlers check their
 * arguments before they touch input, display or UI, so a command refused for its arguments changes
 * nothing. The display and tap commands run the frames they need themselves when an engine is set,
 * while key and joystick only inject input and leave the frames to come from elsewhere.
 */
#include "app/ScreenCommands.h"
#include <cmath>
#include <cstdio>
#include <limits>
#include <functional>
#include "app/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneTree.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/render/PictureCache.h"
#include "platform/ui/RenderModule.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UIEventSystem.h"
#include "screens/ScreenPreview.h"

namespace {
// Prints a parent before its children, two spaces per level. A child Play at depth 1 whose image
// is off reads "  Play [Image (off), Button]".
void printTree(GameObject* g, int depth, Console::Context& c) {
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += g->name;
    // This is the object's own flag, so a child of an inactive parent is not marked unless it is
    // switched off itself.
    if (!g->activeSelf()) line += " (inactive)";
    std::string comps;
    for (auto& comp : g->components()) {
        if (!comps.empty()) comps += ", ";
        comps += comp->ClassName();
        if (!comp->enabled()) comps += " (off)";
    }
    if (!comps.empty()) line += " [" + comps + "]";
    c.Print(line);
    for (auto& ch : g->children()) printTree(ch.get(), depth + 1, c);
}

bool parseFloat(const std::string& t, float& out) {
    double d;
    // Numbers too large for a float are refused before the cast, which would be undefined for
    // them: 1e38 passes, 1e39 does not. On failure out keeps its old value.
    if (!ValueText::ParseDouble(t, d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}
}  // namespace

void ScreenCommands::Register() {
    Console::Register("screenshot", "screenshot FILE — saves what the player sees as a PNG", [](Console::Context& c) {
        if (c.args.size() != 1) { c.error = "usage: screenshot FILE"; return false; }
        std::string path = ValueText::Unquote(c.args[0]);
        if (!Display::Screenshot(path)) { c.error = "could not write " + path; return false; }
        return true;
    });
    Console::Register("display", "display W H — resizes the window or off-screen target (e.g. 1280 960 for 4:3)", [](Console::Context& c) {
        int w = 0, h = 0;
        if (c.args.size() != 2 || !ValueText::ParseInt(c.args[0], w) || !ValueText::ParseInt(c.args[1], h)) {
            c.error = "usage: display W H";
            return false;
        }
        // The limits themselves are valid, so 320 240 and 7680 4320 both pass.
        if (w < 320 || h < 240 || w > 7680 || h > 4320) { c.error = "display W H must lie between 320 x 240 and 7680 x 4320"; return false; }
        Display::SetSize(w, h);
        if (Engine* e = Console::GetEngine()) e->Frames(1);  // lay the canvases out at the new size
        return true;
    });
    Console::Register("click", "click NAME — taps the control whose object is named NAME", [](Console::Context& c) {
        if (c.args.size() != 1) { c.error = "usage: click NAME"; return false; }
        std::string name = ValueText::Unquote(c.args[0]);
        if (!UIEventSystem::ClickByName(name)) { c.error = "no interactable control named " + name; return false; }
        return true;
    });
    Console::Register("tap", "tap X Y — taps the screen at display coordinates (1280 x 720)", [](Console::Context& c) {
        float x, y;
        if (c.args.size() != 2 || !parseFloat(c.args[0], x) || !parseFloat(c.args[1], y)) {
            c.error = "usage: tap X Y";
            return false;
        }
        // The range is fixed here and not taken from Display, so it stays 1280 x 720 after a
        // display command has changed the size.
        if (x < 0 || y < 0 || x > 1280 || y > 720) { c.error = "tap X Y must lie inside 1280 x 720"; return false; }
        // The tap is only queued at this point. Running both frames before returning lets the next
        // command see its result.
        Input::InjectTap(x, y);
        if (Engine* e = Console::GetEngine()) e->Frames(2);  // down, then up
        return true;
    });
    Console::Register("key", "key NAME [SECONDS] — presses (and holds) a key", [](Console::Context& c) {
        if (c.args.empty() || c.args.size() > 2) { c.error = "usage: key NAME [SECONDS]"; return false; }
        float seconds = 0;
        // The size test comes first so that args[1] is read only when it exists. Without it the
        // hold time stays 0.
        if (c.args.size() == 2 && (!parseFloat(c.args[1], seconds) || seconds < 0 || seconds > 600)) {
            c.error = "key hold time must be a number of seconds from 0 to 600";
            return false;
        }
        if (!Input::InjectKey(c.args[0], seconds)) { c.error = "unknown key " + c.args[0]; return false; }
        return true;
    });
    Console::Register("joystick", "joystick X Y | joystick release — moves or lets go of the on-screen stick", [](Console::Context& c) {
        // Matched before the coordinates, because the check for two numbers below would refuse a
        // single word.
        if (c.args.size() == 1 && c.args[0] == "release") {
            if (!Joystick::InjectRelease()) { c.error = "no joystick on screen"; return false; }
            return true;
        }
        float x, y;
        if (c.args.size() != 2 || !parseFloat(c.args[0], x) || !parseFloat(c.args[1], y)) {
            c.error = "usage: joystick X Y (each -1..1) or joystick release";
            return false;
        }
        if (!Joystick::Inject({x, y})) { c.error = "no joystick on screen"; return false; }
        return true;
    });
    Console::Register("draw", "draw every | draw asked — headless: draw every frame (soaks) or only when asked", [](Console::Context& c) {
        if (c.args.size() != 1 || (c.args[0] != "every" && c.args[0] != "asked")) { c.error = "usage: draw every | draw asked"; return false; }
        // Only the two known words get past the check, so one comparison settles the mode.
        RenderModule::SetHeadlessDrawEveryFrame(c.args[0] == "every");
        return true;
    });
    Console::Register("stats", "stats — pictures, textures and their memory, last frame's draw calls", [](Console::Context& c) {
        // The colour is thrown away; the read is made for its side effect and must come before
        // LastFrame.
        Display::PixelAt(0, 0);  // draw the current frame, so the figures are this frame's
        RenderModule::FrameStats f = RenderModule::LastFrame();
        char line[256];
        // Dividing by a double keeps the fraction, so 1572864 bytes print as 1.5 MB. A line longer
        // than the buffer is cut, not written past its end.
        std::snprintf(line, sizeof line, "pictures %d, textures %d (%.1f MB), rasterised %d, draw calls %d, triangles %d",
                      PictureCache::PictureCount(), PictureCache::TextureCount(),
                      PictureCache::TextureBytes() / (1024.0 * 1024.0), PictureCache::RasterCount(), f.drawCalls,
                      f.triangles);
        c.Print(line);
        return true;
    });
    Console::Register("open", "open TEMPLATE — opens a screen or window template (\"UIMain/systemShop\") on its own, handed its layers as the hub would", [](Console::Context& c) {
        if (c.args.size() != 1) { c.error = "usage: open TEMPLATE"; return false; }
        // Open is given c.error to write its reason into, and a null result becomes the command's
        // failure.
        return ScreenPreview::Open(ValueText::Unquote(c.args[0]), c.error) != nullptr;
    });
    Console::Register("tree", "tree — prints the scene's objects with active flags and components", [](Console::Context& c) {
        // Each root starts at depth 0, so a line without indent marks the top of a tree.
        for (GameObject* root : SceneTree::AllRoots()) printTree(root, 0, c);
        return true;
    });
}
