#pragma once

// Console commands that reach the game itself: events, saving and loading,
// raw stored values.
namespace GameCommands {
void Register();
}
