#pragma once

// Registers the hero as object templates:
//   "PlayerSword/Hero{h}_Sword{s}_Wing{w}"  the sword body (w = wings + 1, 0 none),
//   "PlayerGun/Hero{h}_Gun{g}_Wing{w}"      the gun body,
//   "PlayerMaster/Master{h}"                the master body,
//   "Battle/Player"                         the hero: physics body, shadow, damage
//                                           resolver, effect component and
//                                           PlayerController, which makes its
//                                           three bodies when it starts.
// Registered after the enemy templates, whose placeholder hero it replaces.
// Safe to call again.
void RegisterHeroTemplates();
