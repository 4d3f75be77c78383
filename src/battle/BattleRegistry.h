#pragma once

// Everything the battle adds to the engine, in one call at start-up: the
// scene "GamePlay", the battlefield backgrounds, the result-window
// placeholders, the houses, enemies, enemy shots and the hero's template,
// and the console fields of the battle's components. Safe to call again.
void RegisterBattle();
