#pragma once
#include <memory>
#include "platform/core/Component.h"

class AdsController;
class HouseAdProvider;
class RateController;

// The services holder: one object that lives for the whole run and carries
// the advertisement and rating services, with the main-loop queue under it.
// The first App made wins; a later copy destroys its object at once.
class App : public Component {
    BG_COMPONENT(App)
public:
    // The live services, set by each service component when it is made.
    static inline Ref<AdsController> Ad;
    static inline Ref<RateController> Rate;

    // The live holder, or nullptr.
    static App* Instance();
    // Makes the holder with its services in the current scene (kept alive
    // across scene loads); returns the live one if it already exists.
    static App* Create();

    // The house advertisement provider (started on Awake).
    HouseAdProvider* provider() const { return provider_.get(); }

    App();
    ~App() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void RegisterConsoleFields();

private:
    static void StartOutsideServices();
    static inline Ref<App> instance_;
    std::unique_ptr<HouseAdProvider> provider_;
    bool duplicate_ = false;
};
