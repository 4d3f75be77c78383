#pragma once

// Registers the templates of the hero's skill objects ("BulletPlayer/" + each
// skill name), the gun shots and flashes ("BulletPlayer/BulletGun1".."5",
// "BulletPlayer/Eff_Gun_BulletGun1".."3"), the slash effects
// ("EffSword/Eff{0..4}Sword{0,1}", "EffSword/Eff{0..4}Master"), the summon
// effect "UIGamePlay/bgSummonMaster" and "UIGamePlay/EffEndSummonMaster";
// also the console fields of the effect and skill-button components.
void RegisterSkillTemplates();
