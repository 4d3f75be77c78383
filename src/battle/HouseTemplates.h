#pragma once

// Registers the two buildings of a battle as object templates:
//   "Battle/MyHouse"       the player's base (tag "MyHouse"),
//   "Battle/MonsterHouse"  the enemies' house (tag "MonsterHouse"),
// each with its picture, a box collider and a health bar on a world-space
// canvas. The scene sets the director and spawner references after making
// them. Safe to call again.
void RegisterHouseTemplates();
