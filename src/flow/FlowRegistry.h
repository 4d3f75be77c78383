#pragma once

// Everything start-up and navigation add to the engine: the scenes
// "TestStart", "LoadingFirst", "Menu", "Loading" and "SelectMap", the stage
// window, and the console fields of their components.
void RegisterFlow();
