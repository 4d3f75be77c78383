#pragma once
#include "app/CommandLine.h"

// Start-up of the game binary: stored settings, random source, texts, the
// engine and its modules, the kept-alive services, then either a script run
// or the interactive window loop.
class Engine;

class GameApp {
public:
    static int Run(const CommandLine& options);

private:
    static void RunWindowLoop(Engine& engine);
};
