#pragma once

// Console commands that act as the player's eyes and hands: screenshots,
// taps and clicks on controls, keys, the joystick, and the object tree.
namespace ScreenCommands {
void Register();
}
