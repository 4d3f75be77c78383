#pragma once
#include <string>

// What the autoplayer saves its gems for. Coins run out of things to buy
// by the middle of the map, while every later step (the third and fourth
// swords and guns, the locked heroes, the levels past the coin cap) is
// priced in gems, and gems come slowly (the hub's gift, first wins, boss
// replays, a few missions). So gems go to one wish at a time, the biggest
// step in strength per gem first, and nothing else may spend them while
// that wish is not paid for, except what is left over above its price:
//
//   1. the next hero, locked (stronger at every level, and it opens a
//      master skill);
//   2. the next sword whose pieces are not all there;
//   3. a laser gun (the fourth, then the fifth);
//   4. the levels past the coin cap of the master form, the equipped
//      sword, the newest hero and the laser, the cheapest step first, so
//      they grow together;
//   5. the skills of the hero who fights.
//
// The unit and the potions are bought only from what is left over: their
// help lasts one battle.
class AutoplayGems {
public:
    struct Wish {
        std::string item;  // as Item() names it; empty: nothing left to wish for
        int price = 0;
    };
    static Wish Next();
    // The weapon a gem unlock is wished for, -1 when the wish is something else.
    static int WishedWeapon();

    // The names of purchases, so a screen's next gem step can be matched
    // with the wish.
    static std::string WeaponUnlock(int weapon) { return "weapon " + std::to_string(weapon) + " unlock"; }
    static std::string WeaponLevel(int weapon) { return "weapon " + std::to_string(weapon) + " level"; }
    static std::string HeroUnlock(int hero) { return "hero " + std::to_string(hero) + " unlock"; }
    static std::string HeroLevel(int hero) { return "hero " + std::to_string(hero) + " level"; }
    static std::string SkillLevel(int skill) { return "skill " + std::to_string(skill) + " level"; }
    static std::string MasterLevel() { return "master level"; }

    // May `price` gems go to `item` now? Yes when it is the wish, or when
    // what stays afterwards still pays for the wish.
    static bool May(const std::string& item, int price);
    // Gems that may go to a one-battle help (the unit, a potion) of this price.
    static bool Spare(int price) { return May("", price); }

    // Gem price of the next step of each thing, 0 when it is priced in
    // coins or at the top.
    static int WeaponStep(int weapon);
    static int HeroStep(int hero);
    static int SkillStep(int skill);
    static int MasterStep();
};
