#include "services/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Singleton.h"
#include "platform/core/Time.h"
#include "services/AdsController.h"
#include "services/HouseAdProvider.h"
#include "services/MainLoopQueue.h"
#include "services/RateController.h"

App::App() = default;
App::~App() = default;

App* App::Instance() { return instance_.get(); }

App* App::Create() {
    if (App* live = Instance()) return live;
    GameObject* go = GameObject::Create("App");
    return go->AddComponent<App>();
}

void App::Awake() {
    if (!ClaimSingleInstance(instance_, this)) {
        duplicate_ = true;
        return;
    }
    // The queue first: the services report through it.
    MainLoopQueue::Clear();
    GameObject* queue = GameObject::Create("MainLoopQueue", gameObject);
    queue->AddComponent<MainLoopQueue>();
    provider_ = std::make_unique<HouseAdProvider>();
    provider_->Initialize();
    gameObject->AddComponent<AdsController>();
    gameObject->AddComponent<RateController>();
    StartOutsideServices();
}

void App::StartOutsideServices() {
    // Analytics, crash reports and the social network have no service
    // behind them in this build; say so once rather than pretend.
    Log::Debug("Analytics: no analytics or crash-reporting service is configured");
    Log::Debug("Social: no social-network service is configured");
}

void App::Update() {
    if (duplicate_ || !provider_) return;
    provider_->Tick(Time::unscaledDeltaTime);
}

void App::OnDestroy() {
    if (duplicate_) return;
    if (instance_.get() == this) instance_ = nullptr;
    // The worker stops here, before the components that listen to it go.
    if (provider_) provider_->SetListener(nullptr);
    provider_.reset();
}

void App::RegisterConsoleFields() {
    Reflection::RegisterComponent<App>("App");
    Reflection::Class("App").members["adShowing"] = [](void* self) {
        auto* a = static_cast<App*>(self);
        return MakeReadOnlyNode([a] { return a->provider() && a->provider()->IsShowing() ? std::string("true") : std::string("false"); });
    };
}
