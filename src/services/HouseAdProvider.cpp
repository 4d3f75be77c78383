#include "services/HouseAdProvider.h"

struct HouseAdProvider::Shared {};

HouseAdProvider::HouseAdProvider() : shared_(std::make_shared<Shared>()) {}
HouseAdProvider::~HouseAdProvider() = default;

void HouseAdProvider::Initialize() { initialized_ = true; }
bool HouseAdProvider::IsInitialized() const { return initialized_; }
bool HouseAdProvider::IsReady(Kind) const { return false; }
bool HouseAdProvider::IsShowing() const { return showing_; }
bool HouseAdProvider::Show(Kind, const std::string&) { return false; }
void HouseAdProvider::Finish(Kind, bool) {}
void HouseAdProvider::SetListener(Listener) {}
void HouseAdProvider::Tick(float) {}
void HouseAdProvider::WaitIdle() {}
const HouseAdProvider::Creative& HouseAdProvider::CurrentCreative(Kind kind) const {
    return slots_[static_cast<int>(kind)].creative;
}
int HouseAdProvider::LoadsFinished() const { return 0; }
void HouseAdProvider::RequestLoad(Kind) {}
void HouseAdProvider::Post(std::function<void()>) {}
void HouseAdProvider::WorkerMain() {}
