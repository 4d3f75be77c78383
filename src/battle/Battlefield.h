#pragma once
#include "battle/BattlefieldEdges.h"
#include <optional>
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

// What a battlefield file (assets/battlefields/{name}.json) says: the art
// layers, the ground line, the one-way platforms, where the camera may go
// and where the hero, the base and the monster house stand. Positions are
// world units; a layer's x, y is its bottom-left corner at camera x 0.
struct BattlefieldData {
    struct Layer {
        std::string name;
        std::string picture;
        float parallax = 1.f;  // 1 fixed in the world, 0 fixed to the camera
        float x = 0, y = 0, width = 1, height = 1;
        bool repeatX = false;
        bool front = false;  // drawn in front of the fighters
    };
    struct Platform {
        float x = 0, y = 0, width = 1;  // x is the centre, y the walking surface
    };
    struct Building {
        bool present = false;
        std::string picture;
        float x = 0, y = 0, width = 0, height = 0;  // x centre, y the foot
    };

    std::string name;
    float pixelsPerUnit = 100.f;
    float cameraSize = 3.6f;
    float cameraY = 0.f;
    float roomLeft = BattlefieldEdges::kLeft, roomRight = BattlefieldEdges::kRight;
    float boundsLeft = BattlefieldEdges::kLeft, boundsRight = BattlefieldEdges::kRight;
    float groundTop = -2.6f, groundLeft = -12.f, groundRight = 22.f;
    std::string platformLeft, platformTile, platformRight;
    float platformEndWidth = 0.4f, platformTileWidth = 1.f, platformHeight = 0.6f, platformTopOffset = 0.1f;
    std::vector<Platform> platforms;
    float spawnLeft = -7.f, spawnRight = 16.f, spawnY = 0.f;
    Vector2 bossSpawn{0, 0};
    Vector2 heroStart{-5.f, -2.6f};
    Building monsterHouse;
    Building myHouse;
    std::vector<Layer> layers;

    // The file's folder (assets/battlefields by default).
    static std::string Folder();
    // Reads the named battlefield; nullopt (and an error in the log naming
    // the file and the fault) when it is missing or malformed. Only plain
    // names are accepted, so a name can never reach outside the folder.
    static std::optional<BattlefieldData> Load(const std::string& name);
    static std::optional<BattlefieldData> Parse(const std::string& jsonText, std::string& error);
};

// The battlefield in the scene: one sprite per art layer, the ground and
// the platforms as colliders tagged "Ground" / "Platform" on layer
// "Platform" (platforms one-way), built when it wakes. Layers with a
// parallax other than 1 follow the main camera each frame, and repeating
// layers are tiled across the view.
class Battlefield : public Component {
    BG_COMPONENT(Battlefield)
public:
    BattlefieldData data;

    // The template "UIGamePlay/{name}" for each of the eight backgrounds.
    static void RegisterTemplates();
    // A battlefield object built from the file of that name; a missing or
    // broken file gives a plain ground strip so the battle still works.
    static GameObject* Create(const std::string& name);

    void Awake() override;
    void LateUpdate() override;

    // Where a layer's tiles sit for a camera at camX (left edges in world x).
    static std::vector<float> TileLefts(const BattlefieldData::Layer& layer, float camX, float viewLeft,
                                        float viewRight);

private:
    struct LiveLayer {
        BattlefieldData::Layer layer;
        Ref<GameObject> root;
        std::vector<Ref<GameObject>> tiles;
    };
    void BuildLayers();
    void BuildGround();
    void BuildPlatforms();
    void PlaceLayers(float camX, float viewLeft, float viewRight);
    std::vector<LiveLayer> live_;
    bool built_ = false;
};
