#pragma once
#include <functional>

// Who drives the frames. On the desktop Run loops here until frame() returns
// false, then calls finish(). In the browser the page's animation frames call
// frame(), so Run returns at once and the game goes on after it; finish() runs
// when frame() first returns false. There, stored settings are also written
// through to the browser's storage after every frame that saved something.
class FrameLoop {
public:
    static void Run(std::function<bool()> frame, std::function<void()> finish);
};
