#include "services/HouseAdWindow.h"
#include "platform/core/Reflection.h"

void HouseAdWindow::OnclickClose() { End(false); }
void HouseAdWindow::Update() {}
void HouseAdWindow::OnDestroy() {}
void HouseAdWindow::Setup(HouseAdProvider* owner, HouseAdProvider::Kind k, const HouseAdProvider::Creative&,
                          float seconds) {
    provider = owner;
    kind = k;
    remaining = seconds;
}
void HouseAdWindow::End(bool watched) {
    if (ended_) return;
    ended_ = true;
    if (provider) provider->Finish(kind, watched);
}
void HouseAdWindow::RefreshCountdown() {}
void HouseAdWindow::RegisterTemplates() {}
void HouseAdWindow::RegisterConsoleFields() { Reflection::RegisterComponent<HouseAdWindow>("HouseAdWindow"); }
