#include "app/AutoplayMenus.h"
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include "app/AutoplayBattle.h"
#include "app/AutoplayFingers.h"
#include "app/AutoplayGems.h"
#include "app/ControlTouch.h"
#include "flow/WindowStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/render/Display.h"
#include "screens/SystemHero.h"
#include "screens/SystemSkill.h"
#include "screens/SystemWeapon.h"
#include "platform/ui/Button.h"
#include "state/GameManager.h"
#include "state/SaveGameController.h"

namespace {
// Frames after a tap before the next one: windows slide in over 0.25 s.
constexpr int kSettle = 24;
// Tries at a covered or greyed-out upgrade control before moving on.
constexpr int kRetries = 5;
// Losses at the newest stage before a round on an easier one for coins.
constexpr int kLossesBeforeFarming = 2;
// A locked weapon is farmed for when it needs this many pieces at most
// (the third sword and gun need 50: a boss stage won fifty times).
constexpr int kMostPiecesToFarm = 50;
// Battles elsewhere after which a stage lost twice in a row is worth a
// round again.
constexpr int kRestBeforeRetry = 25;
// Battles for coins between two tries of a stage that holds out, at most.
constexpr int kMostFarmedInARow = 6;
// Coins the hero's or the sword's upgrade may save up for: more than any of
// their coin-priced steps costs.
constexpr int kLeaderSaves = 60000;
// Health potions kept in stock, and what one costs in the shop.
constexpr int kPotionsKept = 3, kPotionGems = 30;
// Mana potions kept for the monster house of a kill stage from this stage
// index on, and what one costs.
constexpr int kManaKept = 4, kManaGems = 20, kManaFromStage = 40, kPotionsForHouse = 2;

// The newest stage is a kill stage from kManaFromStage on, and the hero has
// no laser: it will shoot the monster house down.
bool LateKillStage() {
    const int s = std::min(GameManager::key_stage, 74);
    const bool laser = GameManager::levelWeapon[8] > 0 || GameManager::levelWeapon[9] > 0;
    return ((s + 1) % 5 == 1 || (s + 1) % 5 == 2) && s >= kManaFromStage && !laser;
}
// Frames a rewarded video runs (five seconds) and a little more.
constexpr int kVideoFrames = 360;
// Frames a skill preview on the skill screen may take.
constexpr int kPreviewFrames = 240;
// Claims on one screen in one visit at most.
constexpr int kMostClaims = 40;
// Windows that open by themselves on the hub and how a player shuts them.
const char* kDismiss[] = {"btnCollect", "btnClose", "btnCloseTier", "btnBack", "btnExit", "btnCancel", "comingSoon"};

template <class A>
uint64_t mix(uint64_t h, const A& values) {
    for (int v : values) h = h * 131 + static_cast<uint64_t>(v);
    return h;
}
}  // namespace

std::vector<AutoplayMenus::Errand> AutoplayMenus::Errands() {
    using S = Step;
    // A weapon page: look at the next weapon, unlock and equip it when the
    // pieces allow, then upgrade whichever is equipped.
    auto page = [](const char* tab, const char* next, const char* equipped) {
        const bool sword = std::string(tab) == "btnSword";
        const int weight = sword ? 3 : 1;
        std::vector<Step> steps{{S::TapIfThere, tab}, {S::TapIfThere, next}, {S::TapIfThere, "btnUnlock"}, {S::Unlock, "btnUpgrade"},
                                {S::TapIfThere, "btnPick"}};
        // The gun that suits the stage ahead (see "@gunForStage").
        if (!sword) steps.insert(steps.end(), {{S::TapIfThere, "@gunForStage"}, {S::TapIfThere, "btnPick"}});
        steps.insert(steps.end(), {{S::TapIfThere, equipped}, {S::Spend, "btnUpgrade", weight, weight > 1}});
        return steps;
    };
    // The hero screen: every hero's books learned and its tier awakened
    // while the experience allows (awakening a locked hero unlocks it),
    // then the strongest owned hero picked and upgraded.
    std::vector<Step> hero;
    for (const char* h : {"btnHero0", "btnHero1", "btnHero2"}) {
        hero.insert(hero.end(), {{S::TapIfThere, h}, {S::Unlock, "btnUpgrade"}, {S::TapIfThere, "btnUpgradeTier"}, {S::TapIfThere, "btnLearn"},
                                 {S::TapIfThere, "btnCloseTier"}});
        for (int again = 0; again < 3; ++again)
            hero.insert(hero.end(), {{S::TapIfThere, "btnUpgradeTier"}, {S::TapIfThere, "btnCloseTier"}});
    }
    // The coins go to the newest hero, who soon outgrows the others; the
    // strongest one today goes into battle.
    hero.insert(hero.end(), {{S::TapIfThere, "@hero"}, {S::Spend, "btnUpgrade", 3, true}, {S::TapIfThere, "@bestHero"},
                             {S::TapIfThere, "btnPick"}});
    std::vector<Step> weapon;
    // Not the wings: their shot, a third of the fourth sword stroke, is
    // weaker than the stroke it replaces (and the gun's every eleventh shot
    // with any but the first), so neither their levels nor the next pair
    // are worth a coin.
    for (auto& p : {page("btnSword", "@nextSword", "@sword"), page("btnGun", "@nextGun", "@gun")})
        weapon.insert(weapon.end(), p.begin(), p.end());
    return {
        {"missions", "btnQuest",
         {{S::TapIfThere, "btnTab0"}, {S::Claim, "btnReceive"}, {S::TapIfThere, "btnTab1"}, {S::Claim, "btnReceive"}}},
        {"daily reward", "btnEvent", {{S::Claim, "btnCollect"}}},
        // The hub's gift for watching a video (the window goes by itself once
        // the video is over).
        {"gift", "btnGift", {{S::TapIfThere, "btnWatch"}, {S::Wait, "", kVideoFrames}}},
        // Health potions on the shop's items page, a few kept in stock: a
        // full heal in a fight that goes wrong.
        {"potion", "btnShop",
         {{S::TapIfThere, "btnTab2"}, {S::TapIfThere, "@potion"}, {S::TapIfThere, "@potion"}, {S::TapIfThere, "@potion"},
          {S::TapIfThere, "@mana"}, {S::TapIfThere, "@mana"}, {S::TapIfThere, "@mana"}, {S::TapIfThere, "@mana"}}},
        {"hero", "btnHero", hero},
        {"tier", "btnUpgradeTier", {{S::Spend, "btnLearn"}}},
        {"weapon", "btnWp", weapon},
        {"skill", "btnUnit",
         // The screen ignores a second skill while the first one's preview
         // plays: wait for it to end before choosing the other.
         {{S::TapIfThere, "btnSkill1"}, {S::Spend, "btnUpgrade"}, {S::Wait, "", kPreviewFrames}, {S::TapIfThere, "btnSkill2"},
          {S::Spend, "btnUpgrade"}}},
        {"master", "btnMaster", {{S::Spend, "btnUpgrade"}}},
    };
}

std::string AutoplayMenus::Resolve(const std::string& control) {
    if (control == "@potion") {
        // Bought while fewer than three are kept, from gems no wish needs;
        // whatever the wish, three before a protect stage (the hero must
        // last its ninety seconds beside the base) and two before a late
        // kill stage without a laser (it stands before the monster house
        // while it shoots it down).
        const int s = std::min(GameManager::key_stage, 74);
        const int want = (s + 1) % 5 == 3 ? kPotionsKept : LateKillStage() ? kPotionsForHouse : 0;
        const bool buy = (GameManager::itemSupport[0] < kPotionsKept && AutoplayGems::Spare(kPotionGems)) ||
                         (GameManager::itemSupport[0] < want && GameManager::totalGem >= kPotionGems);
        return buy ? "btnBuySupport0" : "";
    }
    if (control == "@mana") {
        // Mana potions for a late kill stage: each fires the gun at the
        // monster house for a while without using the magazine, faster; a
        // few of them bring it down. They come before any wish: a stage
        // that holds the campaign up is what the gems are for.
        const bool buy = LateKillStage() && GameManager::itemSupport[1] < kManaKept && GameManager::totalGem >= kManaGems;
        return buy ? "btnBuySupport1" : "";
    }
    if (control == "@hero") return "btnHero" + std::to_string(NewestHero());
    if (control == "@gunForStage") {
        // The best gun owned. (A laser cannot hurt the monster house, whose
        // fall also wins a kill stage, but it strikes the whole pack: with
        // one the enemies are killed instead.)
        for (int w = 9; w >= 5; --w)
            if (GameManager::levelWeapon[static_cast<size_t>(w)] > 0) return "btnWeapon" + std::to_string(w);
        return "";
    }
    if (control == "@bestHero") {
        // Health times damage at today's levels and tiers: a hero just
        // unlocked at level 1 waits until its levels overtake the others'.
        int best = 0;
        double most = -1;
        for (int h = 0; h < 3; ++h) {
            if (GameManager::levelHero[static_cast<size_t>(h)] <= 0) continue;
            const int tier = GameManager::levelTierHero[static_cast<size_t>(h)];
            double health = GameManager::HeroStat(h, GameManager::StatHealth), damage = GameManager::HeroStat(h, GameManager::StatDamage);
            if (tier >= 2) health += static_cast<int>(health / 10);
            if (tier >= 4) damage += static_cast<int>(damage / 10);
            if (health * damage > most) {
                most = health * damage;
                best = h;
            }
        }
        return "btnHero" + std::to_string(best);
    }
    // Weapon slots are "btnWeapon" + weapon index: swords 0..4, guns 5..9, wings 10..12.
    const int sword = GameManager::idSword, gun = 5 + GameManager::idGun;
    // The next weapon of a kind is the best one above the equipped that is
    // owned or whose pieces are complete (a boss may have paid the pieces
    // of one two steps up); when none is, the one gems are saved for (shown
    // so it can be bought), else the one just above.
    auto next = [](int equipped, int last) {
        for (int w = last; w > equipped; --w)
            if (GameManager::levelWeapon[static_cast<size_t>(w)] > 0 ||
                GameManager::pieceWeapon[static_cast<size_t>(w)] >= GameManager::maxPiece[static_cast<size_t>(w)])
                return w;
        if (const int wished = AutoplayGems::WishedWeapon(); wished > equipped && wished <= last) return wished;
        return equipped < last ? equipped + 1 : -1;
    };
    int w = -1;
    if (control == "@sword") w = sword;
    else if (control == "@nextSword") w = next(sword, 4);
    else if (control == "@gun") w = gun;
    else if (control == "@nextGun") w = next(gun, 9);
    else return control;
    return w < 0 ? std::string() : "btnWeapon" + std::to_string(w);
}

int AutoplayMenus::SpendStepsFrom(int errand, int step) {
    const std::vector<Errand> errands = Errands();
    int n = 0;
    for (int e = errand; e < static_cast<int>(errands.size()); ++e)
        for (int k = e == errand ? step : 0; k < static_cast<int>(errands[static_cast<size_t>(e)].steps.size()); ++k)
            if (const Step& st = errands[static_cast<size_t>(e)].steps[static_cast<size_t>(k)]; st.kind == Step::Spend)
                n += st.weight;
    return std::max(1, n);
}

void AutoplayMenus::Reset() {
    const int upgrades = upgrades_;
    const int stop = stopAtStage;
    const int visits = visits_ + 1;
    std::string checkpoints = std::move(checkpointDir);
    *this = AutoplayMenus{};
    checkpointDir = std::move(checkpoints);
    upgrades_ = upgrades;
    visits_ = visits;
    stopAtStage = stop;
    wait_ = kSettle;
}

uint64_t AutoplayMenus::Fingerprint(bool currencies) {
    // Unsigned, so the mixing wraps instead of overflowing.
    auto u = [](int v) { return static_cast<uint64_t>(v); };
    uint64_t h = currencies ? u(GameManager::totalCoin) * 7 + u(GameManager::totalGem) : 0;
    h = mix(h, GameManager::levelHero);
    h = mix(h, GameManager::levelWeapon);
    h = mix(h, GameManager::levelSkill);
    h = mix(h, GameManager::levelTierHero);
    h = mix(h, GameManager::expTierHero);
    h = h * 131 + u(GameManager::levelMaster);
    h = h * 131 + u(GameManager::idSword * 5 + GameManager::idGun);
    return h * 131 + u(GameManager::idWings);
}

void AutoplayMenus::Update(const std::string& scene, AutoplayFingers& fingers, BalanceLog& log) {
    if (wait_ > 0) {
        --wait_;
        return;
    }
    // What the last guided tap bought (the tutorial walks through upgrades).
    if (handTapped_) {
        handTapped_ = false;
        if (Fingerprint(false) != handBefore_) {
            ++upgrades_;
            log.AddUpgrade("guided");
        }
    }
    // The tutorial's hand asks for one control; a player taps that one.
    if (Button* b = AutoplayBattle::HandButton()) {
        doing_ = "following the tutorial";
        handBefore_ = Fingerprint(false);
        if (fingers.Tap(b)) {
            handTapped_ = true;
            wait_ = kSettle;
        }
        return;
    }
    if (scene == "TestStart" || scene == "Menu") {
        doing_ = "starting";
        if (fingers.Tap("btnStart")) wait_ = kSettle;
    } else if (scene == "Main") {
        Hub(fingers, log);
    } else if (scene == "SelectMap") {
        Map(fingers, log);
    }
}

GameObject* AutoplayMenus::TopWindow() const {
    GameObject* hub = GameObject::Find("MainController");
    if (!hub) return nullptr;
    for (const char* layer : {"pointMid2", "pointMid"})
        if (GameObject* p = hub->FindChild(layer))
            for (int i = p->childCount() - 1; i >= 0; --i)
                // Toasts and celebrations pass by themselves; a window has controls.
                if (GameObject* w = p->GetChild(i); w->activeInHierarchy() && w->GetComponentInChildren<Button>())
                    return w;
    return nullptr;
}

bool AutoplayMenus::CloseWindow(GameObject* w, AutoplayFingers& fingers) {
    for (const char* name : kDismiss)
        if (fingers.Tap(name, w)) return true;
    return false;
}

void AutoplayMenus::NextStep() {
    if (leading_) {
        leadDone_ = true;
        // A leader with nothing to tap is at the top (or missing): it needs no saving.
        leadBought_ = leadBought_ || leadTaps_ == 0;
        leading_ = false;
    }
    ++step_;
    retries_ = 0;
    stepClaims_ = 0;
    spendOpen_ = false;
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
            spendOpen_ = false;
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
        const std::string control = Resolve(s.control);
        if (s.kind == Step::Wait) {
            wait_ = s.weight;
            NextStep();
            return;
        }
        if (s.kind == Step::Claim) {
            // Every claimable row in turn (each named alike), until none is left.
            doing_ = "claiming on the " + e.what + " screen";
            if (++stepClaims_ > kMostClaims) {  // a reward that never runs out is not ours to chase
                NextStep();
                return;
            }
            bool any = false;
            for (Button* b : window->GetComponentsInChildren<Button>())
                if (b->gameObject->name == control && b->IsInteractable()) {
                    if (fingers.Tap(b)) {
                        wait_ = kSettle;
                        ++claims_;
                        return;
                    }
                    any = any || ControlTouch::Covered(b);
                }
            if (any && ++retries_ < kRetries) {
                wait_ = kSettle;
                return;
            }
            NextStep();
            return;
        }
        if (s.kind == Step::Unlock) {
            // The shown hero or weapon is locked and its gem price is the
            // wish (or left over): one tap unlocks it.
            std::string item;
            bool locked = false;
            const int gems = GemStep(e.what, item, locked);
            if (locked && gems > 0 && AutoplayGems::May(item, gems)) {
                before_ = Fingerprint();
                if (fingers.Tap(control, window)) {
                    wait_ = kSettle;
                    tapped_ = true;
                    ++step_;
                    retries_ = 0;
                    return;
                }
            }
            NextStep();
            return;
        }
        if (tapped_ && (step_ > 0 && e.steps[static_cast<size_t>(step_ - 1)].kind == Step::Unlock)) {
            tapped_ = false;
            if (Fingerprint() != before_) {
                ++upgrades_;
                log.AddUpgrade(e.what);
            }
        }
        if (s.kind != Step::Spend) {
            Button* b = control.empty() ? nullptr : ControlTouch::Find(control, window);
            if (fingers.Tap(b)) {
                wait_ = kSettle;
            } else if (ControlTouch::Covered(b) && ++retries_ < kRetries) {
                wait_ = kSettle;
                return;
            }
            retries_ = 0;
            ++step_;
            spendOpen_ = false;
            return;
        }
        doing_ = "upgrading on the " + e.what + " screen";
        if (!spendOpen_) {
            spendOpen_ = true;
            leading_ = s.lead && leadSeen_++ == visits_ % 2;
            leadTaps_ = 0;
            // A leader whose next level is priced in gems saves no coins.
            if (leading_ && NextLevelInGems(e.what)) {
                leading_ = false;
                leadDone_ = leadBought_ = true;
            }
            // The leader may spend everything; the others share what is left
            // once it has bought, and wait while it saves up. Coins beyond
            // what any coin step of the leader costs are not saving for
            // anything (its next step may be priced in gems): the others
            // may spend those at once.
            const int spare = std::max(0, GameManager::totalCoin - kLeaderSaves);
            if (leading_) budget_ = GameManager::totalCoin;
            else if (!leadDone_ || !leadBought_) budget_ = spare;
            else budget_ = std::max(spare, static_cast<int>(static_cast<long>(GameManager::totalCoin) * s.weight / SpendStepsFrom(errand_, step_)));
            spent_ = 0;
        }
        // Spending: did the last tap buy anything?
        if (tapped_) {
            tapped_ = false;
            if (Fingerprint() == before_) {  // refused: too dear, or at the top
                NextStep();
                return;
            }
            ++upgrades_;
            leadBought_ = leadBought_ || leading_;
            log.AddUpgrade(e.what);
            spent_ += coinsAtTap_ - GameManager::totalCoin;
        }
        if (spent_ >= budget_) {
            NextStep();
            return;
        }
        // A step priced in gems is bought only when it is the wish, or from
        // what the wish leaves over.
        std::string item;
        bool locked = false;
        if (const int gems = GemStep(e.what, item, locked); locked || !AutoplayGems::May(item, gems)) {
            NextStep();
            return;
        }
        before_ = Fingerprint();
        coinsAtTap_ = GameManager::totalCoin;
        gemsAtTap_ = GameManager::totalGem;
        if (!fingers.Tap(control, window)) {
            // The celebration of the last purchase covers the control for a
            // moment; wait it out before deciding there is nothing to buy.
            if (++retries_ < kRetries) {
                wait_ = kSettle;
                return;
            }
            NextStep();
            return;
        }
        retries_ = 0;
        tapped_ = true;
        ++leadTaps_;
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

int AutoplayMenus::PickStage(const BalanceLog& log) {
    const int newest = std::min(GameManager::key_stage, 74);
    // Losses at the newest stage since it opened, and the battles played
    // elsewhere since its last try.
    int losses = 0, farmed = 0;
    bool sinceLastTry = true;
    const auto& rows = log.Battles();
    for (auto it = rows.rbegin(); it != rows.rend() && !(it->stage == newest + 1 && it->result == "won"); ++it) {
        if (it->stage == newest + 1) {
            ++losses;
            sinceLastTry = false;
        } else if (sinceLastTry) {
            ++farmed;
        }
    }
    // Two losses in a row at the newest stage: earn coins on an easier one
    // first, as a player would, then try again with what they bought. The
    // longer a stage holds out, the longer the rounds between tries.
    if (losses < kLossesBeforeFarming || farmed >= std::min(1 + losses / 3, kMostFarmedInARow)) return newest;
    // A stage is worth a round while one of its last two tries was won, or
    // once it has rested for a while: the hero has grown since.
    auto recentlyWon = [&rows](int stage) {
        int tries = 0, since = 0;
        for (auto it = rows.rbegin(); it != rows.rend() && tries < 2; ++it, ++since)
            if (it->stage == stage + 1) {
                if (it->result == "won") return true;
                if (tries == 0 && since >= kRestBeforeRetry) return true;
                ++tries;
            }
        return tries < 2;
    };
    // A stage that pays a piece of a weapon still locked comes first: the
    // next sword or gun does more than any level. Else the newest stage
    // behind that was won last time, for its coins and books. (A won bonus
    // stage is closed: its button is greyed out.)
    auto open = [&](int s) {
        Button* b = ControlTouch::Find("btnStage" + std::to_string(s));
        return b && b->IsInteractable() && GameManager::key_star[static_cast<size_t>(s)] > 0 && recentlyWon(s);
    };
    for (int s = newest - 1; s >= 0; --s) {
        const int drop = GameManager::idDropStage[static_cast<size_t>(s)];
        if (drop < 0 || drop >= 13) continue;
        const auto w = static_cast<size_t>(drop);
        if (GameManager::levelWeapon[w] == 0 && GameManager::pieceWeapon[w] < GameManager::maxPiece[w] &&
            GameManager::maxPiece[w] <= kMostPiecesToFarm && open(s))
            return s;
    }
    // A boss stage is the quickest round (the boss's fall ends it) and the
    // only replay that pays gems: the newest one won lately comes first.
    for (int s = newest - 1; s >= 0; --s)
        if ((s + 1) % 5 == 0 && open(s)) return s;
    for (int s = newest - 1; s >= 0; --s)
        if (open(s)) return s;
    return newest;
}

void AutoplayMenus::Map(AutoplayFingers& fingers, const BalanceLog& log) {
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
    if (mapStage_ < 0) mapStage_ = PickStage(log);
    const int stage = mapStage_;
    if (!checkpointDir.empty() && !checkpointed_ && stage == std::min(GameManager::key_stage, 74)) {
        checkpointed_ = true;
        std::string error;
        if (!SaveCheckpoint(checkpointDir, stage + 1, error)) Log::Error("autoplay: " + error);
    }
    doing_ = "opening stage " + std::to_string(stage + 1);
    Button* b = ControlTouch::Find("btnStage" + std::to_string(stage));
    Vector2 at;
    if (b && ControlTouch::Touchable(b)) {
        fingers.Tap(b);
        wait_ = kSettle;
        return;
    }
    // Off the visible part of the map: drag it the way a player would.
    if (b && ControlTouch::ScreenPoint(b, at) && ++stageTaps_ < 40) {
        const float w = static_cast<float>(Display::Width()), y = static_cast<float>(Display::Height()) * 0.5f;
        const float shift = std::clamp(at.x - w * 0.5f, -w * 0.4f, w * 0.4f);
        fingers.Swipe({w * 0.5f + shift * 0.5f, y}, {w * 0.5f - shift * 0.5f, y});
        wait_ = kSettle;
    }
}

bool AutoplayMenus::SaveCheckpoint(const std::string& dir, int stage, std::string& error) {
    namespace fs = std::filesystem;
    if (!SaveGameController::SaveGame()) {
        error = "the game could not be saved for the checkpoint of stage " + std::to_string(stage);
        return false;
    }
    const std::string file = PlayerPrefs::Path();
    if (file.empty()) {
        error = "progress lives in memory only: no checkpoint to copy";
        return false;
    }
    char name[16];
    std::snprintf(name, sizeof name, "stage-%02d", stage);
    // Built beside the old copy and swapped in, so a run killed half way
    // leaves the previous checkpoint whole.
    const fs::path target = fs::path(dir) / name, fresh = fs::path(dir) / (std::string(name) + ".new");
    std::error_code ec;
    fs::remove_all(fresh, ec);
    fs::create_directories(fresh, ec);
    if (ec) {
        error = "cannot make " + fresh.string() + ": " + ec.message();
        return false;
    }
    // The settings file and its write-ahead journal, which holds the
    // latest commits until SQLite folds them in.
    for (const std::string& suffix : {std::string(), std::string("-wal")}) {
        const fs::path from = file + suffix;
        if (!fs::exists(from, ec)) continue;
        fs::copy_file(from, fresh / fs::path(from).filename(), fs::copy_options::overwrite_existing, ec);
        if (ec) {
            error = "cannot copy " + from.string() + " to " + fresh.string() + ": " + ec.message();
            return false;
        }
    }
    fs::remove_all(target, ec);
    fs::rename(fresh, target, ec);
    if (ec) {
        error = "cannot put the checkpoint in " + target.string() + ": " + ec.message();
        return false;
    }
    return true;
}

bool AutoplayMenus::NextLevelInGems(const std::string& what) {
    // Heroes take coins up to level 10, weapons up to level 5.
    if (what == "hero") return GameManager::levelHero[static_cast<size_t>(NewestHero())] >= 10;
    if (what == "weapon") return GameManager::levelWeapon[static_cast<size_t>(std::clamp(GameManager::idSword, 0, 4))] >= 5;
    return false;
}

int AutoplayMenus::GemStep(const std::string& what, std::string& item, bool& locked) {
    locked = false;
    if (what == "hero") {
        const SystemHero* screen = FindObjectOfType<SystemHero>();
        if (!screen) return 0;
        const int h = screen->idHr;
        locked = GameManager::levelHero[static_cast<size_t>(std::clamp(h, 0, 2))] == 0;
        item = locked ? AutoplayGems::HeroUnlock(h) : AutoplayGems::HeroLevel(h);
        return AutoplayGems::HeroStep(h);
    }
    if (what == "weapon") {
        const SystemWeapon* screen = FindObjectOfType<SystemWeapon>();
        if (!screen) return 0;
        const int w = screen->idbtnWeapon;
        locked = GameManager::levelWeapon[static_cast<size_t>(std::clamp(w, 0, 12))] == 0;
        item = locked ? AutoplayGems::WeaponUnlock(w) : AutoplayGems::WeaponLevel(w);
        return AutoplayGems::WeaponStep(w);
    }
    if (what == "skill") {
        const SystemSkill* screen = FindObjectOfType<SystemSkill>();
        if (!screen) return 0;
        item = AutoplayGems::SkillLevel(screen->SelectedRow());
        return AutoplayGems::SkillStep(screen->SelectedRow());
    }
    if (what == "master") {
        item = AutoplayGems::MasterLevel();
        return AutoplayGems::MasterStep();
    }
    return 0;
}

int AutoplayMenus::NewestHero() {
    int h = 0;
    for (int i = 1; i < 3; ++i)
        if (GameManager::levelHero[static_cast<size_t>(i)] > 0) h = i;
    return h;
}
