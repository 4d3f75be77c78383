#pragma once

// The scene "Main": the hub's canvas with its counters, hero stage, side
// and bottom buttons and the two window layers, wired to MainController.
class MainScene {
public:
    static void Register();
    static void Build();
};
