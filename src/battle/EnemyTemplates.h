#pragma once
#include <string>

// Registers the enemy side of the battle as object templates:
//   "Enemies/{kind}"   every enemy kind and boss (0..16),
//   "BulletOther/..."  enemy shots and attack effects,
//   "Enemies/Coin", "Enemies/ItemDrop", "Enemies/EffItemDrop", "Enemies/EffHit",
//   "UIGamePlay/EffInstance", "UIGamePlay/EffHp" (spawn and heal effects),
// Safe to call again.
void RegisterEnemyTemplates();

// Skeleton path of a kind's figure ("Enemies/3"), or "demo" while the
// kind's own art does not exist yet.
std::string EnemySkeletonPath(int kind);

// Which battle layers touch: fighters pass through each other and through
// debris, coins and shots (those only sense what they are meant for). The
// physics world starts each run with every pair touching, so the battle's
// fighters call this when they wake.
void ConfigureBattleLayers();
