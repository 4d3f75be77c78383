/*
 * Checks a battlefield from its JSON description to the picture on screen. The first tests parse
 * and load descriptions directly and look at the values or the error text, and one builds a field
 * whose description cannot be found. The later ones load whole stages through the fixture and step
 * time before reading the hero, the platforms and the camera. The tiling of background layers is
 * tested as plain arithmetic, with no stage loaded. The error log matters in two opposite ways:
 * shipped fields must leave it empty, while a missing one must write to it.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "BattleFixture.h"
#include "battle/Battlefield.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraFollow.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
class DirectorBattlefieldTest : public BattleFixture {};

TEST_F(DirectorBattlefieldTest, EveryShippedFieldLoadsWithGroundPlatformsAndArt) {
    for (const char* name : UIGamePlay::BackgroundNames) {
        SCOPED_TRACE(name);
        auto data = BattlefieldData::Load(name);
        // An ASSERT leaves the whole test, so one field that fails to load also ends the checks of
        // the names after it; the trace above tells which one it was.
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(data->name, name);
        EXPECT_FALSE(data->platforms.empty());
        EXPECT_FALSE(data->layers.empty());
        EXPECT_LT(data->roomLeft, data->roomRight);
        EXPECT_TRUE(data->monsterHouse.present);
        // Only the defence variants have the player's base.
        EXPECT_EQ(data->myHouse.present, std::string(name).find("Defense") != std::string::npos);
    }
    // Read once after the loop, so a load that returned data but logged an error still fails the
    // test.
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(DirectorBattlefieldTest, BadFilesAreRefusedWithAReason) {
    struct Case {
        const char* json;
        // Only a fragment of the message: the check searches for it inside the error, so the
        // wording around it may change.
        const char* reason;
    };
    // The oversized numbers fail at two levels. 1e300 and 1e39 fit a double but not a float, so
    // the message can name the field; 2e934 exceeds even a double, and the whole text is refused
    // as JSON. Entries are counted from 0, so "platform 1" is the second one, after a valid first.
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"name\": \"x\", \"platforms\": 3}", "\"platforms\" must be a list"},
        {"{\"name\": \"x\", \"platforms\": [{\"x\": 0, \"y\": 0, \"width\": 0}]}", "no width"},
        {"{\"name\": \"x\", \"camera\": {\"roomLeft\": 5, \"roomRight\": 5}}", "camera room is empty"},
        {"{\"name\": \"x\", \"layers\": [{\"name\": \"sky\", \"x\": \"far\"}]}", "\"x\" must be a number"},
        // Numbers a float cannot hold are refused, not converted.
        {"{\"name\": \"x\", \"pixelsPerUnit\": 1e300}", "\"pixelsPerUnit\" must be a number"},
        {"{\"name\": \"x\", \"platforms\": [{\"x\": 0, \"y\": 0, \"width\": 1}, {\"x\": -1e39, \"y\": 0, \"width\": 1}]}",
         "platform 1: \"x\" must be a number"},
        {"{\"name\": \"x\", \"layers\": [{\"name\": \"sky\", \"height\": 1e39}]}", "layer 0: \"height\" must be a number"},
        {"{\"name\": \"x\", \"ground\": {\"top\": 2e934}}", "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(BattlefieldData::Parse(c.json, error).has_value());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // Names never leave the battlefields folder.
    for (const char* name : {"../lang/English", "/etc/passwd", "", "bg Forest"}) {
        // The last two names stay inside the folder, yet an empty name and one with a space are
        // refused as well.
        SCOPED_TRACE(name);
        EXPECT_FALSE(BattlefieldData::Load(name).has_value());
    }
}

TEST_F(DirectorBattlefieldTest, AFieldWithoutItsFileStillHasGroundToStandOn) {
    GameObject* field = Battlefield::Create("bgNowhere");
    GameObject* ground = field->FindChild("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->tag, "Ground");
    EXPECT_EQ(ground->layer, LayerMask::NameToLayer("Platform"));
    EXPECT_NE(ground->GetComponent<BoxCollider2D>(), nullptr);
    EXPECT_FALSE(Log::Errors().empty());  // and the missing file is reported
}

TEST_F(DirectorBattlefieldTest, PlatformsAreOneWayAndTheHeroLandsOnTheGround) {
    LoadStage(0);
    auto data = BattlefieldData::Load("bgForest");
    // Loaded a second time as the expected values, so the numbers here follow the file; the test
    // relies on stage index 0 using this field.
    ASSERT_TRUE(data);
    auto platforms = GameObject::FindGameObjectsWithTag("Platform");
    ASSERT_EQ(platforms.size(), data->platforms.size());
    for (GameObject* p : platforms) {
        EXPECT_EQ(p->layer, LayerMask::NameToLayer("Platform"));
        auto* box = p->GetComponent<BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->IsOneWay());
    }
    // The hero starts on the ground line and stays there.
    StepSeconds(1.f);
    GameObject* hero = GameObject::FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    EXPECT_NEAR(hero->transform.position().y, data->groundTop, 0.15f);
}

TEST_F(DirectorBattlefieldTest, RepeatingLayersCoverTheViewWhereverTheCameraIs) {
    BattlefieldData::Layer layer;
    layer.x = -9;
    layer.width = 20;
    layer.parallax = 0.15f;
    layer.repeatX = true;
    for (float camX : {-1.1f, 0.f, 4.3f, 10.1f, 40.f}) {
        SCOPED_TRACE(camX);
        const float left = camX - 6.4f, right = camX + 6.4f;
        auto tiles = Battlefield::TileLefts(layer, camX, left, right);
        ASSERT_FALSE(tiles.empty());
        // The first tile must start at or before the left edge of the view and the last must end
        // at or after the right one. At camera x 40 the grid starts at -9 + 40 * 0.85 = 25, so a
        // tile from 25 to 45 falls short of the right edge at 46.4 and a second is needed.
        EXPECT_LE(tiles.front(), left);
        EXPECT_GE(tiles.back() + layer.width, right);
        // Tiles sit on the layer's own grid, moved by the parallax share.
        const float origin = layer.x + camX * (1 - layer.parallax);
        // The distance from the grid's origin in tile widths, which has to be a whole number; the
        // tolerance of 1e-3 is therefore 0.02 units for this layer.
        const float k = (tiles.front() - origin) / layer.width;
        EXPECT_NEAR(k, std::round(k), 1e-3f);
    }
    layer.repeatX = false;
    layer.parallax = 0;  // stays with the camera
    // With parallax 0 the layer moves by the camera's full 7 units: -9 + 7 = -2. Without
    // repeating, that single tile is the whole result, although it starts left of the view.
    EXPECT_EQ(Battlefield::TileLefts(layer, 7.f, 0, 14), std::vector<float>{-2.f});
}

TEST_F(DirectorBattlefieldTest, CameraStaysInsideRoomZero) {
    // A free field spans its whole room; a fixed arena (stage 4) is narrowed
    // by the spawner to 17 units around x 0.5.
    struct Case {
        int stage;
        float left, right;
    };
    for (Case c : {Case{0, -7.5f, 16.5f}, Case{3, -8.f, 9.f}}) {
        SCOPED_TRACE(c.stage);
        LoadStage(c.stage);
        StepSeconds(1.f);
        CameraFollow* follow = CameraFollow::Instance();
        ASSERT_NE(follow, nullptr);
        ASSERT_FALSE(follow->rooms.empty());
        // A room's x is its centre, so its edges lie half a width to either side: the free field
        // from -7.5 to 16.5 is centred on 4.5 and 24 wide.
        EXPECT_FLOAT_EQ(follow->rooms[0].x - follow->rooms[0].width / 2, c.left);
        EXPECT_FLOAT_EQ(follow->rooms[0].x + follow->rooms[0].width / 2, c.right);
        // The view reaches past the room only by the room the on-screen
        // controls need, so a hero at the edge stands beside them.
        EXPECT_GT(follow->marginLeft, 2.f);
        EXPECT_GT(follow->marginRight, 4.f);
        Camera* cam = Camera::main();
        const float x = cam->gameObject->transform.position().x;
        EXPECT_GE(x - cam->HalfWidth(), c.left - follow->marginLeft - 1e-3f);
        EXPECT_LE(x + cam->HalfWidth(), c.right + follow->marginRight + 1e-3f);
        for (float edge : {c.left, c.right}) {
            // Asks for a camera centred right on the room's edge, which tests both ends without
            // walking the hero there.
            const Vector2 centre = follow->ClampToRoom({edge, cam->gameObject->transform.position().y});
            EXPECT_GE(edge - (centre.x - cam->HalfWidth()), follow->marginLeft - 1e-3f) << "clear of the stick";
            EXPECT_GE(centre.x + cam->HalfWidth() - edge, follow->marginRight - 1e-3f) << "clear of the buttons";
        }
    }
}
}  // namespace
