#include "app/Services.h"
#include "audio/AudioController.h"
#include "missions/AllMissionManager.h"
#include "missions/DataController.h"
#include "missions/EventManager.h"
#include "platform/core/GameObject.h"
#include "services/App.h"
#include "state/SaveGameController.h"

void Services::Create() {
    // The bus first, so the tracker can register with it when it wakes; the
    // save controller loads before the lists are completed, so completion
    // extends what was loaded.
    GameObject* bus = GameObject::Create("EventManager");
    bus->AddComponent<EventManager>();
    DontDestroyOnLoad(bus);
    GameObject::Create("SaveGameController")->AddComponent<SaveGameController>();
    GameObject::Create("AllMissionManager")->AddComponent<AllMissionManager>();
    DataController::CompleteLists();
    AudioController::Create();
    // Advertisements and rating, with the main-loop queue they answer through.
    App::Create();
}
