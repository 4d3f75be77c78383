/*
 * Assembles the battle in code whenever the scene "GamePlay" loads. The build step reads the stage
 * number, loads that stage's field data and makes the camera, the director's canvas, the spawner,
 * the buildings and the hero from it. The objects are then joined by filling in each other's
 * references: the hero, made last, is handed to the camera follower, the director and the spawner.
 * A building or hero that could not be made is skipped and the rest is still built.
 */
#include "battle/GamePlayScene.h"
#include <algorithm>
#include "battle/BarHpController.h"
#include "battle/BattleHud.h"
#include "battle/Battlefield.h"
#include "battle/MonsterHouse.h"
#include "battle/MyHouse.h"
#include "battle/PlayerController.h"
#include "battle/SpawnEnemy.h"
#include "battle/UIGamePlay.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/CameraShake.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "state/GameManager.h"

namespace {
constexpr int kHudSortingOrder = 10;

// A stage without field data gets a default BattlefieldData, so the rest of the build never has to
// check for one.
BattlefieldData fieldOfStage(int stageIndex) {
    auto data = BattlefieldData::Load(UIGamePlay::BackgroundName(stageIndex));
    return data ? *data : BattlefieldData{};
}

CameraFollow* buildCamera(const BattlefieldData& field) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform.localPosition = {field.heroStart.x, field.cameraY, -10};
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = field.cameraSize;
    cam->backgroundColor = {0.42f, 0.68f, 0.92f, 1};
    camGo->AddComponent<CameraShake>();
    auto* follow = camGo->AddComponent<CameraFollow>();
    follow->followX = true;
    // The height stays at the field's cameraY; only x follows the hero.
    follow->followY = false;
    follow->offset = {0, 0};
    // Room 0 is the whole battlefield; a fixed arena narrows it later.
    CameraRoom room;
    // A room is given by its centre and width: edges at -10 and 30 make x = 10 and width = 40.
    room.x = (field.roomLeft + field.roomRight) / 2;
    room.y = field.cameraY;
    room.width = field.roomRight - field.roomLeft;
    room.height = 0;
    follow->rooms = {room};
    follow->currentRoom = 0;
    return follow;
}

// The field data's own position wins; the fallback is used only when the building is not present
// in it.
GameObject* buildHouse(const std::string& path, const BattlefieldData::Building& at, Vector2 fallback) {
    Vector3 pos = at.present ? Vector3{at.x, at.y, 0} : Vector3{fallback.x, fallback.y, 0};
    return Instantiate(path, pos, 0.f);
}

void build() {
    const int stageIndex = GameManager::stage;
    const BattlefieldData field = fieldOfStage(stageIndex);

    // Made in wake order: the director must wake before the hero, since it
    // empties the fighter lists the hero then joins.
    CameraFollow* follow = buildCamera(field);

    GameObject* pointBg = GameObject::Create("pointBg");
    GameObject* pointCanvasText = GameObject::Create("CanvasText");

    Canvas* canvas = UIFactory::CreateCanvas("UIGamePlay", kHudSortingOrder);
    auto* director = canvas->gameObject->AddComponent<UIGamePlay>();
    director->MainCamera = follow->gameObject->GetComponent<Camera>();
    director->pointBg = pointBg;
    director->pointCanvasText = pointCanvasText;
    BattleHud::Parts hud = BattleHud::Build(canvas->gameObject, director);

    GameObject* spawnerGo = GameObject::Create("SpawnEnemy");
    auto* spawner = spawnerGo->AddComponent<SpawnEnemy>();
    director->_SpawnEnemy = spawner;

    // The base stands at the left of the defence fields; the spawner takes it
    // away again where the mission has no use for it.
    GameObject* base = buildHouse("Battle/MyHouse", field.myHouse, {field.boundsLeft + 1.3f, field.groundTop});
    if (base)
        if (auto* h = base->GetComponent<MyHouse>()) h->_UIGamePlay = director;
    GameObject* monsters = buildHouse("Battle/MonsterHouse", field.monsterHouse,
                                      {field.boundsRight - 1.7f, field.groundTop});
    if (monsters)
        if (auto* h = monsters->GetComponent<MonsterHouse>()) {
            h->_UIGamePlay = director;
            h->_SpawnEnemy = spawner;
        }

    GameObject* heroGo = Instantiate("Battle/Player", Vector3{field.heroStart.x, field.heroStart.y, 0}, 0.f);
    PlayerController* hero = heroGo ? heroGo->GetComponent<PlayerController>() : nullptr;
    if (hero) {
        hero->_UIGamePlay = director;
        // Keeps the hero's right limit in step with this field's bounds.
        hero->maxClamp = field.boundsRight;
        // The display's bar is the hero's: it follows every change of health.
        if (hud.heroBarFill) {
            // The bar component goes on the parent of the fill image, and the fill becomes the
            // part it clips.
            GameObject* barGo = hud.heroBarFill->gameObject->parent();
            auto* bar = barGo->AddComponent<BarHpController>();
            bar->clipHP = hud.heroBarFill;
            hero->_BarHp = bar;
        }
        if (GameObject* stickGo = director->Joytick.get())
            if (auto* stick = stickGo->GetComponent<Joystick>()) {
                // The listeners hold a Ref and look the hero up on each call, so a joystick that
                // outlives the hero finds null instead of a dead pointer.
                Ref<PlayerController> h(hero);
                stick->onMove.AddPersistentListener([h](Vector2 d) {
                    if (PlayerController* p = h.get()) p->OnMoveJoy(d);
                });
                stick->onRelease.AddPersistentListener([h] {
                    if (PlayerController* p = h.get()) p->OnStopPlayer();
                });
            }
        follow->target = heroGo;
    }
    // Null when no hero could be made; the spawner below receives the same value.
    director->_PlayerCon = hero;

    spawner->_UIGamePlay = director;
    spawner->_MyHouse = base;
    spawner->_Player = hero;
    spawner->_CamRoom = follow;
    spawner->textCount = hud.textCount;

    // Start on the hero rather than gliding in from the field's middle.
    Vector2 centre = follow->ClampToRoom({field.heroStart.x, field.cameraY});
    // Clamping relies on the room set in buildCamera: a hero starting near an edge gets a view
    // moved inwards rather than centred on him.
    follow->gameObject->transform.localPosition = {centre.x, centre.y, -10};
}
}  // namespace

void RegisterGamePlayScene() { SceneManager::RegisterScene("GamePlay", build); }
