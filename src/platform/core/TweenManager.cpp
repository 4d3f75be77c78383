#include "platform/core/TweenManager.h"

void TweenManager::Tick(float, float) {}
void TweenManager::Reset() {}
