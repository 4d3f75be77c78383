#pragma once
#include <cstdint>
#include <memory>
#include "app/CommandLine.h"

// Start-up of the game binary: stored settings, random source, texts, the
// engine and its modules, the kept-alive services, then either a script run
// or the interactive window loop.
class Engine;
class FrameMeter;

class GameApp {
public:
    // On the desktop returns when the game ends; in the browser it returns
    // once the page drives the frames, and the game ends there later.
    static int Run(const CommandLine& options);
    ~GameApp();

private:
    GameApp();
    bool Frame();  // one frame of the window loop; false once the game ends
    void Finish();

    std::unique_ptr<Engine> engine_;
    double lastCounter_ = 0;  // seconds of the steady clock at the last frame
    // Set for a frame-time benchmark run (--measure): frames are timed and
    // the run ends after measureSeconds_ with the report printed.
    std::unique_ptr<FrameMeter> meter_;
    double measureSeconds_ = 0;
};
