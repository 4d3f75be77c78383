#pragma once

// Everything the menu side adds to the engine at start-up: the hub scene
// "Main", the quest screen's templates, the hooks through which the quest
// screen reaches the hub, and the console fields of the hub.
void RegisterScreens();
