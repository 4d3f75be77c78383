/*
 * Turns a JSON description into a playable field: scenery layers, the ground, one-way platforms
 * and the positions other battle code reads. Create loads and parses the data, or falls back to
 * defaults, before the object wakes; Awake then builds the child objects from it once. From then
 * on LateUpdate hands the camera's position and view to PlaceLayers, which shifts each layer by
 * its parallax and lays repeating ones across the view. The layer list kept in live_ links the two
 * stages: BuildLayers fills it, and PlaceLayers adds tiles to it as needed.
 */
#include "battle/Battlefield.h"
#include "platform/core/AssetPaths.h"
#include <cmath>
#include <limits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include "battle/UIGamePlay.h"
#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

namespace {
using json = nlohmann::json;

// Drawing order inside the "Background" sorting layer: the art layers in
// file order, then the platforms; front layers go to "Foreground".
constexpr int kPlatformOrder = 50;
constexpr float kGroundDepth = 2.f;        // thickness of the ground's box below its top
constexpr float kPlatformBoxHeight = 0.2f;  // one-way boxes only need a thin top

// The name becomes part of a file path, so only letters, digits, '_' and '-' pass, up to 64 of
// them. A name such as "../other" is refused for its dots and slash.
bool plainName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

// A missing key yields the fallback, but a key that is present with a wrong value throws, which
// makes Parse reject the whole file. A non-number is turned into NAN so that the one check below
// catches it together with infinities.
float num(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    // Only what a float can hold: converting a larger number is undefined.
    const double d = it->is_number() ? it->get<double>() : NAN;
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        throw std::runtime_error(std::string("\"") + key + "\" must be a number a float can hold");
    return static_cast<float>(d);
}

// Follows the same rule as num: absent means fallback, present but of another type throws.
std::string text(const json& j, const char* key, const std::string& fallback = "") {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_string()) throw std::runtime_error(std::string("\"") + key + "\" must be a text");
    return it->get<std::string>();
}

// An absent section reads as an empty object, so each field looked up in it takes its own
// fallback. The result is a reference into j or to the shared empty object; it must not outlive j.
const json& object(const json& j, const char* key) {
    static const json empty = json::object();
    auto it = j.find(key);
    if (it == j.end()) return empty;
    if (!it->is_object()) throw std::runtime_error(std::string("\"") + key + "\" must be an object");
    return *it;
}

// Called only when the key exists, so "present" tells a building at 0, 0 from no building. An
// empty object still counts as present.
BattlefieldData::Building building(const json& j) {
    BattlefieldData::Building b;
    b.present = true;
    b.picture = text(j, "picture");
    b.x = num(j, "x", 0);
    b.y = num(j, "y", 0);
    b.width = num(j, "width", 0);
    b.height = num(j, "height", 0);
    return b;
}

// The position is the sprite's centre, local to the parent; callers that think in edges convert
// first.
GameObject* spriteObject(const std::string& name, GameObject* parent, const std::string& picture, Vector2 centre,
                         Vector2 size, int sortingLayer, int order) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform.localPosition = {centre.x, centre.y, 0};
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Picture::Load(picture);
    sr->size = size;
    sr->sortingLayer = sortingLayer;
    sr->sortingOrder = order;
    return go;
}

BattlefieldData fallbackData(const std::string& name) {
    BattlefieldData d;
    d.name = name;
    return d;
}
}  // namespace

// ---- data -------------------------------------------------------------------

std::string BattlefieldData::Folder() { return AssetPaths::Folder("battlefields"); }

// Each failure is logged here and comes back as nullopt, so a caller needs no message of its own
// and only has to choose a replacement.
std::optional<BattlefieldData> BattlefieldData::Load(const std::string& name) {
    if (!plainName(name)) {
        Log::Error("battlefield name \"" + name + "\" is not a plain name; not loaded");
        return std::nullopt;
    }
    const std::string path = Folder() + "/" + name + ".json";
    std::ifstream in(path);
    if (!in) {
        Log::Error("battlefield file " + path + " cannot be read");
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    auto data = Parse(ss.str(), error);
    if (!data) Log::Error("battlefield file " + path + ": " + error);
    return data;
}

// All or nothing: the data is collected in a local and returned only when the whole file has been
// read, so no half-filled field escapes. On failure the error text is set; on success it is left
// untouched.
std::optional<BattlefieldData> BattlefieldData::Parse(const std::string& jsonText, std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check handles.
    json j = json::parse(jsonText, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    std::string place;  // the list entry being read, for the message
    try {
        BattlefieldData d;
        d.name = text(j, "name");
        // Passing the field's current value as the fallback keeps the struct's default when the
        // key is missing. The same pattern is used for most numbers below.
        d.pixelsPerUnit = num(j, "pixelsPerUnit", d.pixelsPerUnit);
        const json& cam = object(j, "camera");
        d.cameraSize = num(cam, "orthographicSize", d.cameraSize);
        d.cameraY = num(cam, "y", d.cameraY);
        d.roomLeft = num(cam, "roomLeft", d.roomLeft);
        d.roomRight = num(cam, "roomRight", d.roomRight);
        const json& bounds = object(j, "bounds");
        d.boundsLeft = num(bounds, "left", d.boundsLeft);
        d.boundsRight = num(bounds, "right", d.boundsRight);
        const json& ground = object(j, "ground");
        d.groundTop = num(ground, "top", d.groundTop);
        d.groundLeft = num(ground, "left", d.groundLeft);
        d.groundRight = num(ground, "right", d.groundRight);
        const json& art = object(j, "platformArt");
        d.platformLeft = text(art, "left");
        d.platformTile = text(art, "tile");
        d.platformRight = text(art, "right");
        d.platformEndWidth = num(art, "endWidth", d.platformEndWidth);
        d.platformTileWidth = num(art, "tileWidth", d.platformTileWidth);
        d.platformHeight = num(art, "height", d.platformHeight);
        d.platformTopOffset = num(art, "topOffset", d.platformTopOffset);
        if (auto it = j.find("platforms"); it != j.end()) {
            if (!it->is_array()) throw std::runtime_error("\"platforms\" must be a list");
            for (const json& p : *it) {
                // The size before the push is the entry's index counted from 0, so a fault in the
                // third platform is reported as "platform 2: a platform has no width".
                place = "platform " + std::to_string(d.platforms.size());
                if (!p.is_object()) throw std::runtime_error("every platform must be an object");
                Platform pl{num(p, "x", 0), num(p, "y", 0), num(p, "width", 1)};
                if (pl.width <= 0) throw std::runtime_error("a platform has no width");
                d.platforms.push_back(pl);
            }
        }
        // Without this, an error in a later section would be blamed on the last platform.
        place.clear();
        const json& spawn = object(j, "spawn");
        d.spawnLeft = num(spawn, "left", d.spawnLeft);
        d.spawnRight = num(spawn, "right", d.spawnRight);
        d.spawnY = num(spawn, "y", d.spawnY);
        const json& boss = object(spawn, "boss");
        // Unlike the hero's start, a missing boss position becomes 0, 0 and not the struct's
        // default.
        d.bossSpawn = {num(boss, "x", 0), num(boss, "y", 0)};
        const json& hero = object(j, "heroStart");
        d.heroStart = {num(hero, "x", d.heroStart.x), num(hero, "y", d.heroStart.y)};
        if (j.contains("monsterHouse")) d.monsterHouse = building(object(j, "monsterHouse"));
        if (j.contains("myHouse")) d.myHouse = building(object(j, "myHouse"));
        if (auto it = j.find("layers"); it != j.end()) {
            if (!it->is_array()) throw std::runtime_error("\"layers\" must be a list");
            for (const json& l : *it) {
                place = "layer " + std::to_string(d.layers.size());
                if (!l.is_object()) throw std::runtime_error("every layer must be an object");
                Layer layer;
                layer.name = text(l, "name");
                layer.picture = text(l, "picture");
                layer.parallax = num(l, "parallax", 1);
                layer.x = num(l, "x", 0);
                layer.y = num(l, "y", 0);
                layer.width = num(l, "width", 1);
                layer.height = num(l, "height", 1);
                // TileLefts divides by the width and steps by it, so it has to be positive.
                if (layer.width <= 0 || layer.height <= 0)
                    throw std::runtime_error("layer \"" + layer.name + "\" has no size");
                // The two switches are lenient: a value that is not a boolean counts as false and
                // does not reject the file.
                if (auto r = l.find("repeatX"); r != l.end()) layer.repeatX = r->is_boolean() && r->get<bool>();
                if (auto f = l.find("front"); f != l.end()) layer.front = f->is_boolean() && f->get<bool>();
                d.layers.push_back(layer);
            }
        }
        place.clear();
        // Checked after all reading, because either side may come from the file or from the
        // defaults.
        if (d.roomRight <= d.roomLeft) throw std::runtime_error("the camera room is empty");
        if (d.groundRight <= d.groundLeft) throw std::runtime_error("the ground has no width");
        return d;
    } catch (const std::exception& e) {
        error = place.empty() ? e.what() : place + ": " + e.what();
        return std::nullopt;
    }
}

// ---- the scene object ---------------------------------------------------------

void Battlefield::RegisterTemplates() {
    // Each template captures its own copy of the name, and the file is read when the template is
    // built, not at registration.
    for (const char* name : UIGamePlay::BackgroundNames) {
        std::string n = name;
        Resources::RegisterTemplate("UIGamePlay/" + n, [n] { return Create(n); });
    }
}

GameObject* Battlefield::Create(const std::string& name) {
    // Built as one piece so the field wakes with its data in place, also
    // when it is made directly rather than through its template.
    SceneTree::BeginBuild();
    GameObject* root = GameObject::Create(name);
    auto* field = root->AddComponent<Battlefield>();
    auto data = BattlefieldData::Load(name);
    // A failed load still gives a field: one with the struct's defaults and no layers, for which
    // BuildGround draws a plain ground.
    field->data = data ? *data : fallbackData(name);
    SceneTree::EndBuild(root);
    return root;
}

// Needs data to be set already. The layers are built before PlaceLayers runs, as it walks the list
// they fill, and placing them here puts them right before the first LateUpdate.
void Battlefield::Awake() {
    if (built_) return;
    built_ = true;
    BuildLayers();
    BuildGround();
    BuildPlatforms();
    if (Camera* cam = Camera::main()) {
        const float x = cam->gameObject->transform.position().x;
        PlaceLayers(x, x - cam->HalfWidth(), x + cam->HalfWidth());
    } else {
        // Without a camera a view 16 units wide around 0 is assumed.
        PlaceLayers(0, -8, 8);
    }
}

void Battlefield::BuildLayers() {
    const int back = SortingLayers::Value("Background");
    const int front = SortingLayers::Value("Foreground");
    int order = 0;
    for (const auto& layer : data.layers) {
        LiveLayer live;
        live.layer = layer;
        GameObject* root = GameObject::Create("Layer_" + layer.name, gameObject);
        live.root = root;
        const int sortingLayer = layer.front ? front : back;
        // Back and front layers share one counter, so a layer's order equals its index in the
        // file; PlaceLayers relies on that. Back layers stay behind the platforms while the index
        // is below kPlatformOrder.
        const int o = order++;
        // A repeating layer starts without tiles, since their number depends on the view;
        // PlaceLayers creates them.
        if (!layer.repeatX) {
            live.tiles.push_back(spriteObject(layer.name, root, layer.picture, {0, 0}, {layer.width, layer.height},
                                              sortingLayer, o));
        }
        live_.push_back(std::move(live));
    }
}

void Battlefield::BuildGround() {
    GameObject* ground = GameObject::Create("Ground", gameObject);
    ground->tag = "Ground";
    ground->layer = LayerMask::NameToLayer("Platform");
    const float width = data.groundRight - data.groundLeft;
    // The box is placed by its centre, half its depth below the surface: with groundTop at 0 the
    // centre is at -1 and the box spans -2 to 0.
    ground->transform.localPosition = {(data.groundLeft + data.groundRight) / 2, data.groundTop - kGroundDepth / 2, 0};
    ground->AddComponent<BoxCollider2D>()->SetSize({width, kGroundDepth});
    // Without art of its own the field still needs something to stand on.
    if (data.layers.empty()) {
        auto* sr = ground->AddComponent<SpriteRenderer>();
        sr->sprite = Picture::Solid({0.36f, 0.55f, 0.25f, 1});
        sr->size = {width, kGroundDepth};
        sr->sortingLayer = SortingLayers::Value("Background");
    }
}

void Battlefield::BuildPlatforms() {
    const int back = SortingLayers::Value("Background");
    const int platformLayer = LayerMask::NameToLayer("Platform");
    int index = 0;
    for (const auto& p : data.platforms) {
        GameObject* plat = GameObject::Create("Platform" + std::to_string(index++), gameObject);
        plat->tag = "Platform";
        plat->layer = platformLayer;
        plat->transform.localPosition = {p.x, p.y, 0};
        auto* box = plat->AddComponent<BoxCollider2D>();
        box->SetSize({p.width, kPlatformBoxHeight});
        // The object's origin is the walking surface, so the box is shifted down to put its top,
        // not its middle, at p.y.
        box->SetOffset({0, -kPlatformBoxHeight / 2});

        // The picture's top sits topOffset above the walking surface: end
        // caps at both sides and whole middle tiles between them.
        const float h = data.platformHeight;
        // With a topOffset of 0.1 and a height of 1 the centre is at -0.4, which puts the
        // picture's top at 0.1.
        const float cy = data.platformTopOffset - h / 2;
        // On a platform narrower than two caps, each takes half the width so that they meet in the
        // middle.
        const float endW = std::min(data.platformEndWidth, p.width / 2);
        const float left = -p.width / 2, right = p.width / 2;
        // Soft picture edges would show as seams: the middle tiles overlap
        // a little and the caps, drawn over them, reach a little inward.
        const float seam = 0.02f;
        // A tile width of 0 would keep the loop below from ever advancing.
        if (!data.platformTile.empty() && data.platformTileWidth > 0) {
            // The last tile takes whatever is left: width 5, caps of 1 and tiles of 2 give one
            // tile from -1.5 to 0.5 and one from 0.5 to 1.5. The 0.001 stops rounding from adding
            // a sliver at the end.
            for (float x = left + endW; x < right - endW - 0.001f; x += data.platformTileWidth) {
                const float w = std::min(data.platformTileWidth, right - endW - x);
                spriteObject("Tile", plat, data.platformTile, {x + w / 2, cy}, {w + 2 * seam, h}, back,
                             kPlatformOrder);
            }
        }
        // The cap grows by the seam on its inner side only; its outer edge stays at the platform's
        // end.
        if (!data.platformLeft.empty())
            spriteObject("Left", plat, data.platformLeft, {left + (endW + seam) / 2, cy}, {endW + seam, h}, back,
                         kPlatformOrder + 1);
        if (!data.platformRight.empty())
            spriteObject("Right", plat, data.platformRight, {right - (endW + seam) / 2, cy}, {endW + seam, h}, back,
                         kPlatformOrder + 1);
    }
}

// Returns the left edge of each tile needed to cover the view. A parallax of 1 leaves the layer
// fixed in the world and 0 makes it travel with the camera; at 0.5 a camera at x 10 shifts it by
// 5. A layer that does not repeat gets one entry, whether in view or not.
std::vector<float> Battlefield::TileLefts(const BattlefieldData::Layer& layer, float camX, float viewLeft,
                                          float viewRight) {
    const float ox = layer.x + camX * (1 - layer.parallax);
    if (!layer.repeatX) return {ox};
    std::vector<float> out;
    const float w = layer.width;
    // The first tile whose right edge reaches past the view's left edge.
    const float first = ox + std::floor((viewLeft - ox) / w) * w;
    // The cap of 256 bounds the number of objects when a layer is very narrow compared to the
    // view.
    for (float x = first; x < viewRight && out.size() < 256; x += w) out.push_back(x);
    return out;
}

// Tiles are a pool for each layer: it grows to the largest number needed so far, and spare tiles
// are switched off, not destroyed. Positions are local but computed from the camera's world
// position, so they fit only while the field's root stays at the origin.
void Battlefield::PlaceLayers(float camX, float viewLeft, float viewRight) {
    const int back = SortingLayers::Value("Background");
    const int front = SortingLayers::Value("Foreground");
    for (size_t i = 0; i < live_.size(); ++i) {
        LiveLayer& live = live_[i];
        GameObject* root = live.root.get();
        if (!root) continue;
        const auto& L = live.layer;
        // Height uses the file's cameraY, not the live camera, so layers do not slide vertically
        // when the camera does.
        const float oy = L.y + data.cameraY * (1 - L.parallax);
        std::vector<float> lefts = TileLefts(L, camX, viewLeft, viewRight);
        // Only repeating layers get here with too few tiles. The extra 0.01 of width makes
        // neighbours overlap, hiding hairline gaps, and i gives the same order as in BuildLayers.
        while (live.tiles.size() < lefts.size())
            live.tiles.push_back(spriteObject(L.name, root, L.picture, {0, 0}, {L.width + 0.01f, L.height},
                                              L.front ? front : back, static_cast<int>(i)));
        for (size_t t = 0; t < live.tiles.size(); ++t) {
            GameObject* tile = live.tiles[t].get();
            if (!tile) continue;
            const bool used = t < lefts.size();
            if (tile->activeSelf() != used) tile->SetActive(used);
            // Converts the left and bottom edges to the centre that the sprite is placed by.
            if (used) tile->transform.localPosition = {lefts[t] + L.width / 2, oy + L.height / 2, 0};
        }
    }
}

// Runs after the frame's Update calls, so the layers follow camera moves made there. The view
// edges come from ViewCenter, widened by half a unit on each side, so the tiles still cover a
// shaken picture.
void Battlefield::LateUpdate() {
    Camera* cam = Camera::main();
    if (!cam) return;
    const Vector2 c = cam->ViewCenter();
    const float half = cam->HalfWidth();
    // Shakes move the whole picture; the layers follow the camera itself.
    const float x = cam->gameObject->transform.position().x;
    PlaceLayers(x, c.x - half - 0.5f, c.x + half + 0.5f);
}
