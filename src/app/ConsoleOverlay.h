#pragma once

class Engine;

// The console inside the game window: the backquote key opens it over the
// top of the screen; typed lines run as console commands and their output
// shows above the input line. While it is open, typing does not play.
class ConsoleOverlay {
public:
    static void Install(Engine& engine);
    static bool IsOpen();
};
