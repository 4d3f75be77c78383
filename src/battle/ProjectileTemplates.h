#pragma once

// The projectile templates of the swipe barrage: its launcher
// "Battle/Special", the shot "BulletPlayer/BulletSpecial" and the impact
// "BulletPlayer/EffBulletSpecial". The enemies' shots come with the enemy
// templates; the hero's gun shots and the skill objects (the allied unit's
// strike among them) with the skill templates.
void RegisterProjectileTemplates();
