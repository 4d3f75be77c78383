#include "app/AutoplayGems.h"
#include <algorithm>
#include <cstdlib>
#include "screens/SystemHero.h"
#include "screens/SystemMaster.h"
#include "screens/SystemSkill.h"
#include "screens/SystemWeapon.h"
#include "state/GameManager.h"

namespace {

size_t at(int i) { return static_cast<size_t>(i); }

int newestHero() {
    int h = 0;
    for (int i = 1; i < 3; ++i)
        if (GameManager::levelHero[at(i)] > 0) h = i;
    return h;
}

// The weapon `weapon` when it is locked and its pieces are not all there:
// its gem price, else 0.
int unlockPrice(int weapon) {
    if (GameManager::levelWeapon[at(weapon)] > 0) return 0;
    if (GameManager::pieceWeapon[at(weapon)] >= GameManager::maxPiece[at(weapon)]) return 0;
    return SystemWeapon::price[at(weapon)][0];
}

// Owned, or its pieces all there (the weapon screen unlocks it for nothing).
bool ownedOrComplete(int weapon) {
    return GameManager::levelWeapon[at(weapon)] > 0 || GameManager::pieceWeapon[at(weapon)] >= GameManager::maxPiece[at(weapon)];
}

// The sword just above the best one the hero has or can have for nothing
// (each sword at its first level outdoes the one below at its last).
int nextSwordUnlock(int& weapon) {
    int best = 0;
    for (int w = 0; w <= 4; ++w)
        if (ownedOrComplete(w)) best = w;
    weapon = best + 1;
    return weapon <= 4 ? unlockPrice(weapon) : 0;
}

// The guns below the fourth fire a shot that stops at the first enemy;
// the fourth and fifth are lasers through everyone in line. Gems go to
// the first laser, then to the second.
int nextGunUnlock(int& weapon) {
    if (ownedOrComplete(9)) return 0;
    weapon = ownedOrComplete(8) ? 9 : 8;
    return unlockPrice(weapon);
}
}  // namespace

int AutoplayGems::WeaponStep(int weapon) {
    if (weapon < 0 || weapon > 12) return 0;
    const int level = GameManager::levelWeapon[at(weapon)];
    if (level == 0) return SystemWeapon::price[at(weapon)][0];
    return level >= 5 && level <= 9 ? SystemWeapon::price[at(weapon)][at(level)] : 0;
}

int AutoplayGems::HeroStep(int hero) {
    if (hero < 0 || hero > 2) return 0;
    const int level = GameManager::levelHero[at(hero)];
    return level == 0 || (level >= 10 && level <= 19) ? SystemHero::price[at(hero)][at(level)] : 0;
}

int AutoplayGems::SkillStep(int skill) {
    if (skill < 0 || skill > 5) return 0;
    const int level = GameManager::levelSkill[at(skill)];
    const auto& row = SystemSkill::price[at(skill)];
    return level >= 5 && level <= 9 && at(level) < row.size() ? row[at(level)] : 0;
}

int AutoplayGems::MasterStep() {
    const int level = GameManager::levelMaster;
    return level >= 10 && level <= 19 ? SystemMaster::price[at(level)] : 0;
}

AutoplayGems::Wish AutoplayGems::Next() {
    int w = 0;
    if (const int h = newestHero() + 1; h <= 2 && GameManager::levelHero[at(h)] == 0) return {HeroUnlock(h), HeroStep(h)};
    if (int p = nextSwordUnlock(w)) return {WeaponUnlock(w), p};
    if (int p = nextGunUnlock(w)) return {WeaponUnlock(w), p};
    // The levels past the coin cap, the cheapest step first, so the master,
    // the sword, the hero (its health above all) and the laser grow together.
    Wish level;
    auto consider = [&level](const std::string& item, int price) {
        if (price > 0 && (level.item.empty() || price < level.price)) level = {item, price};
    };
    consider(MasterLevel(), MasterStep());
    if (GameManager::levelWeapon[at(GameManager::idSword)] > 0)
        consider(WeaponLevel(GameManager::idSword), WeaponStep(GameManager::idSword));
    if (GameManager::levelHero[at(newestHero())] > 0) consider(HeroLevel(newestHero()), HeroStep(newestHero()));
    // Only a laser (the fourth and fifth guns) is worth gems: it strikes
    // everyone along its line.
    if (const int g = 5 + GameManager::idGun; g >= 8 && GameManager::levelWeapon[at(g)] > 0) consider(WeaponLevel(g), WeaponStep(g));
    if (!level.item.empty()) return level;
    // The skills of the hero who fights, the lower one first.
    const int h = std::clamp(GameManager::idHero, 0, 2);
    const int a = 2 * h, b = 2 * h + 1;
    const int first = GameManager::levelSkill[at(b)] < GameManager::levelSkill[at(a)] ? b : a;
    for (int s : {first, first == a ? b : a})
        if (int p = SkillStep(s)) return {SkillLevel(s), p};
    return {};
}

bool AutoplayGems::May(const std::string& item, int price) {
    if (price <= 0) return true;
    if (GameManager::totalGem < price) return false;
    const Wish wish = Next();
    if (wish.item.empty() || (!item.empty() && item == wish.item)) return true;
    return GameManager::totalGem - price >= wish.price;
}

int AutoplayGems::WishedWeapon() {
    const Wish w = Next();
    int weapon = -1;
    if (w.item.rfind("weapon ", 0) == 0 && w.item.size() > 7 && w.item.find(" unlock") != std::string::npos)
        weapon = std::atoi(w.item.c_str() + 7);
    return weapon;
}
