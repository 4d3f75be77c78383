#include "app/AutoplayMenus.h"
#include <algorithm>
#include "app/AutoplayBattle.h"
#include "app/AutoplayFingers.h"
#include "app/ControlTouch.h"
#include "flow/WindowStage.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "state/GameManager.h"

namespace {
// Frames after a tap before the next one: windows slide in over 0.25 s.
constexpr int kSettle = 24;
// Windows that open by themselves on the hub and how a player shuts them.
const char* kDismiss[] = {"btnCollect", "btnClose", "btnBack", "btnExit", "btnCancel", "comingSoon"};

template <class A>
long mix(long h, const A& values) {
    for (int v : values) h = h * 131 + v;
    return h;
}
}  // namespace

std::vector<AutoplayMenus::Errand> AutoplayMenus::Errands() {
    using S = Step;
    return {
        {"hero", "btnHero", {{S::Spend, "btnUpgrade"}, {S::Spend, "btnUpgradeTier"}}},
        {"weapon", "btnWp",
         {{S::TapIfThere, "btnSword"}, {S::TapIfThere, "btnUnlock"}, {S::TapIfThere, "btnPick"}, {S::Spend, "btnUpgrade"},
          {S::TapIfThere, "btnGun"}, {S::TapIfThere, "btnUnlock"}, {S::TapIfThere, "btnPick"}, {S::Spend, "btnUpgrade"},
          {S::TapIfThere, "btnWing"}, {S::TapIfThere, "btnUnlock"}, {S::TapIfThere, "btnPick"}, {S::Spend, "btnUpgrade"}}},
        {"skill", "btnUnit",
         {{S::TapIfThere, "btnSkill1"}, {S::Spend, "btnUpgrade"}, {S::TapIfThere, "btnSkill2"}, {S::Spend, "btnUpgrade"}}},
        {"master", "btnMaster", {{S::Spend, "btnUpgrade"}}},
    };
}

void AutoplayMenus::Reset() {
    const int upgrades = upgrades_;
    const int stop = stopAtStage;
    *this = AutoplayMenus{};
    upgrades_ = upgrades;
    stopAtStage = stop;
    wait_ = kSettle;
}

long AutoplayMenus::Fingerprint() {
    long h = GameManager::totalCoin * 7L + GameManager::totalGem;
    h = mix(h, GameManager::levelHero);
    h = mix(h, GameManager::levelWeapon);
    h = mix(h, GameManager::levelSkill);
    h = mix(h, GameManager::levelTierHero);
    h = mix(h, GameManager::expTierHero);
    h = h * 131 + GameManager::levelMaster;
    h = h * 131 + GameManager::idSword * 5 + GameManager::idGun;
    return h * 131 + GameManager::idWings;
}

void AutoplayMenus::Update(const std::string& scene, AutoplayFingers& fingers, BalanceLog& log) {
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (scene == "TestStart" || scene == "Menu") {
        doing_ = "starting";
        if (fingers.Tap("btnStart")) wait_ = kSettle;
    } else if (scene == "Main") {
        Hub(fingers, log);
    } else if (scene == "SelectMap") {
        Map(fingers);
    }
}

GameObject* AutoplayMenus::TopWindow() const {
    GameObject* hub = GameObject::Find("MainController");
    if (!hub) return nullptr;
    for (const char* layer : {"pointMid2", "pointMid"})
        if (GameObject* p = hub->FindChild(layer))
            for (int i = p->childCount() - 1; i >= 0; --i)
                if (GameObject* w = p->GetChild(i); w->activeInHierarchy()) return w;
    return nullptr;
}

bool AutoplayMenus::CloseWindow(GameObject* w, AutoplayFingers& fingers) {
    for (const char* name : kDismiss)
        if (fingers.Tap(name, w)) return true;
    return false;
}

void AutoplayMenus::Hub(AutoplayFingers& fingers, BalanceLog& log) {
    const std::vector<Errand> errands = Errands();
    GameObject* window = TopWindow();
    // The tutorial hand or a window that opened by itself comes first.
    if (step_ < 0 && window) {
        doing_ = "closing " + window->name;
        if (CloseWindow(window, fingers)) wait_ = kSettle;
        return;
    }
    if (errand_ < static_cast<int>(errands.size())) {
        const Errand& e = errands[static_cast<size_t>(errand_)];
        if (step_ < 0) {
            doing_ = "opening the " + e.what + " screen";
            budget_ = GameManager::totalCoin / static_cast<int>(errands.size() - static_cast<size_t>(errand_));
            spent_ = 0;
            tapped_ = false;
            if (fingers.Tap(e.opener)) {
                step_ = 0;
                wait_ = kSettle;
            } else {
                ++errand_;  // no such screen on this hub
            }
            return;
        }
        if (!window) {  // the screen closed itself (or never opened)
            step_ = -1;
            ++errand_;
            return;
        }
        if (window->name == "comingSoon" || step_ >= static_cast<int>(e.steps.size())) {
            doing_ = "closing the " + e.what + " screen";
            if (!CloseWindow(window, fingers)) {
                step_ = -1;
                ++errand_;
                return;
            }
            wait_ = kSettle;
            step_ = static_cast<int>(e.steps.size());  // wait for it to go
            return;
        }
        const Step& s = e.steps[static_cast<size_t>(step_)];
        if (s.kind != Step::Spend) {
            if (fingers.Tap(s.control, window)) wait_ = kSettle;
            ++step_;
            return;
        }
        // Spending: did the last tap buy anything?
        if (tapped_) {
            tapped_ = false;
            if (Fingerprint() == before_) {  // refused: too dear, or at the top
                ++step_;
                return;
            }
            ++upgrades_;
            log.AddUpgrade(e.what);
            spent_ += coinsAtTap_ - GameManager::totalCoin;
            // Gems below the unit's price are kept for the battle.
            if (GameManager::totalGem < gemsAtTap_ && GameManager::totalGem <= AutoplayBattle::kUnitGems) {
                ++step_;
                return;
            }
        }
        if (spent_ >= budget_) {
            ++step_;
            return;
        }
        before_ = Fingerprint();
        coinsAtTap_ = GameManager::totalCoin;
        gemsAtTap_ = GameManager::totalGem;
        if (!fingers.Tap(s.control, window)) {
            ++step_;
            return;
        }
        tapped_ = true;
        wait_ = kSettle;
        return;
    }
    if (GameManager::key_stage >= stopAtStage) {
        doing_ = "campaign finished";
        return;
    }
    doing_ = "opening the map";
    if (fingers.Tap("btnStart")) wait_ = kSettle;
}

void AutoplayMenus::Map(AutoplayFingers& fingers) {
    if (fingers.Busy()) return;
    if (WindowStage* ws = FindObjectOfType<WindowStage>()) {
        GameObject* w = ws->gameObject;
        doing_ = "starting the battle";
        if (fingers.Tap("btnBattle", w)) wait_ = kSettle;
        return;
    }
    if (fingers.Tap("btnReceiveBonus")) {
        doing_ = "taking a star milestone";
        wait_ = kSettle;
        return;
    }
    if (GameManager::key_stage >= stopAtStage) {
        doing_ = "back to the hub";
        if (fingers.Tap("btnBack")) wait_ = kSettle;
        return;
    }
    const int stage = std::min(GameManager::key_stage, 74);
    doing_ = "opening stage " + std::to_string(stage + 1);
    Button* b = ControlTouch::Find("btnStage" + std::to_string(stage));
    Vector2 at{-1, -1};
    std::string why;
    if (b && ControlTouch::Aim(b, at, why)) {
        fingers.Tap(b);
        wait_ = kSettle;
        return;
    }
    // Off the visible part of the map: drag it the way a player would.
    if (b && at.x >= 0 && ++stageTaps_ < 40) {
        const float shift = std::clamp(at.x - 640.f, -500.f, 500.f);
        fingers.Swipe({640.f + shift * 0.5f, 360.f}, {640.f - shift * 0.5f, 360.f});
        wait_ = kSettle;
    }
}
