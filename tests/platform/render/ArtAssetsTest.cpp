// The shipped art: every picture the game names by path exists, is an SVG
// the game's rasteriser draws as intended, and every battlefield's data file
// places existing pictures and a playable set of ledges.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path kAssets = BLADEGUARD_ASSET_DIR;
const fs::path kArt = kAssets / "art";

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> Manifest() {
    std::vector<std::string> out;
    std::istringstream in(ReadFile(kArt / "manifest.txt"));
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty() && line[0] != '#') out.push_back(line);
    }
    return out;
}

// One start or end tag of an SVG file, as far as the checks need it.
struct Tag {
    std::string name;
    std::map<std::string, std::string> attrs;
    bool closing = false;
    bool selfClosing = false;
};

// A small tag scanner: enough to check nesting and read attributes of the
// flat, generated SVG files (no CDATA, no entities in attribute values).
bool ScanTags(const std::string& src, std::vector<Tag>& tags, std::string& error) {
    static const std::regex attrRe(R"(([A-Za-z_:][-A-Za-z0-9_:.]*)\s*=\s*"([^"]*)\")");
    std::vector<std::string> open;
    size_t i = 0;
    while ((i = src.find('<', i)) != std::string::npos) {
        if (src.compare(i, 4, "<!--") == 0) {
            i = src.find("-->", i);
            if (i == std::string::npos) return error = "unterminated comment", false;
            continue;
        }
        size_t end = src.find('>', i);
        if (end == std::string::npos) return error = "unterminated tag", false;
        std::string body = src.substr(i + 1, end - i - 1);
        i = end + 1;
        if (body.empty() || body[0] == '?' || body[0] == '!') continue;
        Tag t;
        t.closing = body[0] == '/';
        t.selfClosing = body.back() == '/';
        size_t n0 = t.closing ? 1 : 0, n1 = body.find_first_of(" \t\r\n/", n0);
        t.name = body.substr(n0, n1 == std::string::npos ? std::string::npos : n1 - n0);
        for (std::sregex_iterator it(body.begin(), body.end(), attrRe), e; it != e; ++it) t.attrs[(*it)[1]] = (*it)[2];
        if (t.closing) {
            if (open.empty() || open.back() != t.name) return error = "mismatched </" + t.name + ">", false;
            open.pop_back();
        } else if (!t.selfClosing) {
            open.push_back(t.name);
        }
        tags.push_back(std::move(t));
    }
    if (!open.empty()) return error = "unclosed <" + open.back() + ">", false;
    return true;
}

bool IsPlainNumber(const std::string& v) {
    static const std::regex re(R"(\s*-?[0-9]*\.?[0-9]+(px)?\s*)");
    return std::regex_match(v, re);
}

std::vector<double> Numbers(const std::string& v) {
    std::vector<double> out;
    std::istringstream in(v);
    for (double d; in >> d;) out.push_back(d);
    return out;
}

struct SvgInfo {
    double width = 0, height = 0;
    std::vector<std::string> problems;
};

// Reads one picture and lists everything the rasteriser would draw wrongly
// or not at all.
SvgInfo Inspect(const std::string& src) {
    SvgInfo info;
    std::vector<Tag> tags;
    std::string error;
    if (!ScanTags(src, tags, error)) {
        info.problems.push_back(error);
        return info;
    }
    if (tags.empty() || tags[0].name != "svg") {
        info.problems.push_back("the root element is not <svg>");
        return info;
    }
    const auto& root = tags[0].attrs;
    if (!root.count("width") || !root.count("height") || !IsPlainNumber(root.at("width")) ||
        !IsPlainNumber(root.at("height"))) {
        info.problems.push_back("the root needs width and height in pixels");
    } else {
        info.width = std::stod(root.at("width"));
        info.height = std::stod(root.at("height"));
    }
    if (!root.count("viewBox")) {
        info.problems.push_back("no viewBox");
    } else {
        auto vb = Numbers(root.at("viewBox"));
        if (vb.size() != 4 || vb[2] <= 0 || vb[3] <= 0)
            info.problems.push_back("bad viewBox");
        else if (info.width > 0 && std::abs(vb[2] / vb[3] - info.width / info.height) > 0.01)
            info.problems.push_back("viewBox and size differ in shape");
    }
    // Elements and attributes the rasteriser ignores, or that reach outside
    // the file (fonts, images, style sheets).
    static const std::set<std::string> banned = {"text", "tspan", "filter", "mask", "clipPath", "pattern", "style",
                                                 "image", "use", "foreignObject", "script", "symbol", "marker"};
    static const std::set<std::string> bannedAttrs = {"filter", "mask", "clip-path", "style", "href", "xlink:href",
                                                      "class", "font-family"};
    std::set<std::string> defined;
    for (const Tag& t : tags) {
        if (t.closing) continue;
        if (banned.count(t.name)) info.problems.push_back("uses <" + t.name + ">");
        for (const auto& [k, v] : t.attrs) {
            if (bannedAttrs.count(k)) info.problems.push_back("uses the " + k + " attribute");
            // A paint server is found only if it was declared before the shape.
            static const std::regex urlRe(R"(url\(([^)]*)\))");
            for (std::sregex_iterator it(v.begin(), v.end(), urlRe), e; it != e; ++it) {
                std::string ref = (*it)[1];
                if (ref.empty() || ref[0] != '#')
                    info.problems.push_back("external reference " + ref);
                else if (!defined.count(ref.substr(1)))
                    info.problems.push_back("gradient " + ref + " used before it is declared");
            }
        }
        if (t.attrs.count("id")) defined.insert(t.attrs.at("id"));
        // In bounding-box units the rasteriser takes a bare number as pixels,
        // so 0..1 gradients collapse to a flat colour; they must be percentages.
        if ((t.name == "linearGradient" || t.name == "radialGradient") &&
            !(t.attrs.count("gradientUnits") && t.attrs.at("gradientUnits") == "userSpaceOnUse")) {
            for (const char* a : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"})
                if (t.attrs.count(a) && t.attrs.at(a).find('%') == std::string::npos)
                    info.problems.push_back(std::string(t.name) + " " + a + " is not a percentage");
        }
    }
    return info;
}

// Opaque pixels of the picture drawn by the game's rasteriser at (w, h).
int DrawnPixels(const std::string& src, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(src.data(), static_cast<int>(src.size()));
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!raw) return -1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    int n = 0;
    const auto* px = static_cast<const Uint8*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) n += px[y * s->pitch + x * 4 + 3] > 8;
    SDL_FreeSurface(s);
    return n;
}

const std::vector<std::string> kFields = {"bgForest",        "bgKingdom",        "bgIce",        "bgDesert",
                                          "bgForestDefense", "bgKingdomDefense", "bgIceDefense", "bgDesertDefense"};

}  // namespace

// The paths the screens and the battle build at run time, all present.
TEST(ArtAssets, ManifestCoversEveryPictureTheGameNames) {
    const std::vector<std::string> listed = Manifest();
    const std::set<std::string> have(listed.begin(), listed.end());
    EXPECT_EQ(have.size(), listed.size()) << "a path is listed twice";
    std::vector<std::string> need;
    for (int i = 0; i < 3; ++i) need.push_back("Portrait/Hero" + std::to_string(i));
    for (int i = 0; i < 6; ++i) need.push_back("IconSkill/" + std::to_string(i));
    need.push_back("IconSkill/Master");
    for (int i = 0; i <= 12; ++i) need.push_back("IconWeapon/icon_weapon_" + std::to_string(i));
    for (int i = 0; i < 10; ++i) need.push_back("PowerUp/" + std::to_string(i));
    for (int i = 0; i < 3; ++i) need.push_back("Loading/" + std::to_string(i));
    for (int t = 0; t < 12; ++t)
        for (int j = 0; j < 3; ++j) need.push_back("ItemDrop/" + std::to_string(t) + "_" + std::to_string(j));
    for (const char* p : {"ItemDrop/flash", "ItemDrop/coin", "UI/coin", "UI/gem", "UI/book0", "UI/book1", "UI/book2",
                          "UI/potionHealth", "UI/potionMana", "UI/starOn", "UI/starOff", "UI/lock", "UI/redDot",
                          "UI/tutorialHand", "UI/bannerWin", "UI/bannerLose", "UI/panel", "UI/panelDark",
                          "UI/buttonGreen", "UI/buttonOrange", "UI/buttonBlue", "UI/buttonGrey", "UI/buttonClose",
                          "UI/buttonPause", "UI/buttonRound", "UI/barFrame", "UI/barFillRed", "UI/barFillGreen",
                          "UI/barFillBlue", "UI/joystickBase", "UI/joystickKnob", "UI/lowHealthOverlay",
                          "Map/stageButton", "Map/stageButtonLocked", "Map/bossStage", "Map/bonusStage",
                          "Icon/bladeguard", "Battlefield/MyHouse", "Battlefield/MonsterHouse"})
        need.push_back(p);
    for (const std::string& p : need) EXPECT_TRUE(have.count(p)) << p << " is not in the manifest";
    EXPECT_TRUE(fs::exists(kAssets / "icons" / "bladeguard-48.png"));
}

// Every listed picture is a standalone SVG the rasteriser draws: sized,
// no unsupported features, gradients declared before use and written in
// units it understands, and something visible comes out of it.
TEST(ArtAssets, EveryPictureIsAnSvgTheRasteriserDraws) {
    const std::vector<std::string> listed = Manifest();
    ASSERT_GT(listed.size(), 150u);
    for (const std::string& res : listed) {
        SCOPED_TRACE(res);
        const fs::path file = kArt / (res + ".svg");
        ASSERT_TRUE(fs::exists(file)) << "missing " << file;
        const std::string src = ReadFile(file);
        SvgInfo info = Inspect(src);
        for (const std::string& p : info.problems) ADD_FAILURE() << res << ": " << p;
        if (info.width <= 0) continue;
        // A quarter of native size keeps this quick; tiny icons at least 16 px.
        int w = std::max(16, static_cast<int>(info.width / 4)), h = std::max(16, static_cast<int>(info.height / 4));
        EXPECT_GT(DrawnPixels(src, w, h), w * h / 50) << res << " draws (almost) nothing";
    }
}

// The checks themselves catch what they are for, shown on tiny fixtures.
TEST(ArtAssets, InspectionRejectsWhatTheRasteriserGetsWrong) {
    const std::string head = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)svg";
    struct Case {
        const char* body;
        const char* problem;
    } cases[] = {
        {R"svg(<text x="1" y="5">9</text>)svg", "uses <text>"},
        {R"svg(<rect width="5" height="5" fill="url(#g)"/><defs><linearGradient id="g"/></defs>)svg", "used before"},
        {R"svg(<defs><linearGradient id="g" x1="0" x2="1"/></defs><rect width="5" height="5" fill="url(#g)"/>)svg",
         "not a percentage"},
        {R"svg(<rect width="5" height="5" style="fill:red"/>)svg", "style attribute"},
        {R"svg(<g><rect width="5" height="5"/>)svg", "mismatched"},
    };
    for (const Case& c : cases) {
        SvgInfo info = Inspect(head + c.body + "</svg>");
        bool found = std::any_of(info.problems.begin(), info.problems.end(),
                                 [&](const std::string& p) { return p.find(c.problem) != std::string::npos; });
        EXPECT_TRUE(found) << c.body;
    }
    SvgInfo fine = Inspect(head + R"svg(<defs><linearGradient id="g" x1="0%" x2="100%"/></defs>)svg" +
                           R"svg(<rect width="5" height="5" fill="url(#g)"/></svg>)svg");
    EXPECT_TRUE(fine.problems.empty());
    EXPECT_FALSE(Inspect(R"svg(<svg width="10" height="10"></svg>)svg").problems.empty()) << "no viewBox";
}

// Each battlefield's data file: pictures exist and keep their shape, the
// ledges are reachable and sit inside the field, the base and the arena
// are where the defence missions need them.
TEST(ArtAssets, BattlefieldsPlaceExistingPicturesAndPlayableLedges) {
    const std::vector<std::string> listed = Manifest();
    const std::set<std::string> have(listed.begin(), listed.end());
    for (const std::string& name : kFields) {
        SCOPED_TRACE(name);
        const fs::path file = kAssets / "battlefields" / (name + ".json");
        ASSERT_TRUE(fs::exists(file));
        json j = json::parse(ReadFile(file), nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << "not JSON";
        const bool defense = name.find("Defense") != std::string::npos;
        const double ppu = j.at("pixelsPerUnit").get<double>();
        const double groundTop = j.at("ground").at("top").get<double>();
        const double left = j.at("bounds").at("left").get<double>(), right = j.at("bounds").at("right").get<double>();
        EXPECT_DOUBLE_EQ(left, -7.5);
        EXPECT_DOUBLE_EQ(right, defense ? 8.0 : 16.5);

        auto picture = [&](const std::string& res, double w, double h) {
            EXPECT_TRUE(have.count(res)) << res << " is not in the manifest";
            const std::string src = ReadFile(kArt / (res + ".svg"));
            SvgInfo info = Inspect(src);
            ASSERT_GT(info.width, 0) << res;
            // drawn at 100 px per unit a picture keeps its native size, so
            // nothing is stretched or blurred
            EXPECT_NEAR(info.width, w * ppu, 0.5) << res;
            EXPECT_NEAR(info.height, h * ppu, 0.5) << res;
        };
        ASSERT_TRUE(j.at("layers").is_array());
        bool sky = false;
        for (const json& L : j.at("layers")) {
            double p = L.at("parallax").get<double>();
            EXPECT_GE(p, 0.0);
            EXPECT_LE(p, 1.0);
            picture(L.at("picture"), L.at("width"), L.at("height"));
            sky = sky || p == 0.0;
        }
        EXPECT_TRUE(sky) << "no layer stays with the camera";
        const json& art = j.at("platformArt");
        const double endW = art.at("endWidth"), tileW = art.at("tileWidth"), ph = art.at("height");
        picture(art.at("left"), endW, ph);
        picture(art.at("right"), endW, ph);
        picture(art.at("tile"), tileW, ph);
        for (const char* k : {"monsterHouse", "myHouse"})
            if (j.contains(k)) picture(j.at(k).at("picture"), j.at(k).at("width"), j.at(k).at("height"));

        // Ledges: 3 to 6, whole tiles between the end caps, inside the field,
        // each reachable from the ground or from another ledge by a jump
        // (rise at most 2 units, gap at most 2.5), and never stacked so
        // close that a fighter cannot stand beneath.
        const json& plats = j.at("platforms");
        ASSERT_GE(plats.size(), 3u);
        ASSERT_LE(plats.size(), 6u);
        struct Ledge {
            double x0, x1, y;
        };
        std::vector<Ledge> ledges;
        for (const json& p : plats) {
            double w = p.at("width"), x = p.at("x"), y = p.at("y");
            double tiles = (w - 2 * endW) / tileW;
            EXPECT_NEAR(tiles, std::round(tiles), 1e-6) << "ledge at " << x << " needs a partial tile";
            EXPECT_GE(x - w / 2, left);
            EXPECT_LE(x + w / 2, right);
            EXPECT_GT(y, groundTop + 1.2) << "ledge at " << x << " too low to walk under";
            EXPECT_LT(y, 1.0) << "ledge at " << x << " too close to the top of the view";
            ledges.push_back({x - w / 2, x + w / 2, y});
        }
        std::vector<bool> reached(ledges.size(), false);
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t a = 0; a < ledges.size(); ++a) {
                if (reached[a]) continue;
                bool ok = ledges[a].y - groundTop <= 2.0;
                for (size_t b = 0; b < ledges.size() && !ok; ++b) {
                    double gap = std::max({0.0, ledges[a].x0 - ledges[b].x1, ledges[b].x0 - ledges[a].x1});
                    ok = reached[b] && ledges[a].y - ledges[b].y <= 2.0 && gap <= 2.5;
                }
                if (ok) reached[a] = grew = true;
            }
        }
        for (size_t a = 0; a < ledges.size(); ++a) {
            EXPECT_TRUE(reached[a]) << "ledge at " << ledges[a].x0 << " cannot be reached";
            for (size_t b = a + 1; b < ledges.size(); ++b) {
                bool overlap = ledges[a].x0 < ledges[b].x1 && ledges[b].x0 < ledges[a].x1;
                if (overlap) {
                    EXPECT_GE(std::abs(ledges[a].y - ledges[b].y), 1.2) << "ledges stacked too close";
                }
            }
        }
        // The houses stand on the ground, clear of the ledges; the defence
        // fields keep their base at the left edge, clear of the hero's start.
        for (const char* k : {"monsterHouse", "myHouse"}) {
            if (!j.contains(k)) continue;
            const json& h = j.at(k);
            double hx0 = h.at("x").get<double>() - h.at("width").get<double>() / 2;
            double hx1 = h.at("x").get<double>() + h.at("width").get<double>() / 2;
            EXPECT_NEAR(h.at("y").get<double>(), groundTop, 0.2) << k;
            for (const Ledge& l : ledges) EXPECT_FALSE(l.x0 < hx1 && hx0 < l.x1) << k << " overlaps a ledge";
        }
        EXPECT_EQ(j.contains("myHouse"), defense);
        if (defense) {
            const json& h = j.at("myHouse");
            EXPECT_LT(h.at("x").get<double>(), left + 2.0);
            EXPECT_GT(j.at("heroStart").at("x").get<double>(),
                      h.at("x").get<double>() + h.at("width").get<double>() / 2);
        }
        EXPECT_LE(j.at("spawn").at("right").get<double>(), right);
    }
}
