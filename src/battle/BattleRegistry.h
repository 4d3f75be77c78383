#pragma once

// Everything the battle adds to the engine, in one call at start-up: the
// scene "GamePlay", the battlefield backgrounds, the result-window
// placeholders, the houses, enemies, enemy shots, the hero's template, the
// allied unit and the support plane,
// and the console fields of the battle's components. Safe to call again.
void RegisterBattle();
