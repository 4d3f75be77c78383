#pragma once
#include <functional>

class Engine;
class DebugDraw;

// Connects the window, input, interface and drawing to the engine's frame.
//
// Install adds two engine hooks:
//  * Input phase: read window and input events, update keyboard, pointer
//    and gamepad state, lay the canvases out, route pointers to the
//    interface (buttons, joystick, scroll views) and send the touch layer's
//    finger and swipe notifications.
//  * Draw phase: clear, draw every camera's world items sorted by sorting
//    layer, order and z, the debug overlay (F3), the screen canvases by
//    sorting order, the registered overlays, then present. Headless, the
//    frame is only marked and drawn on demand (see SetHeadlessDrawEveryFrame).
// Call it once per engine, after Display::Init (headless works too). The
// main loop paces itself with Display::PaceFrame after each windowed frame.
class RenderModule {
public:
    static void Install(Engine& engine);
    static void Uninstall();
    static bool Installed();

    // One full frame without presenting (the draw hook and screenshots).
    static void DrawFrame();
    // The input hook's work, for tests that drive frames by hand.
    static void ProcessInput();
    // Makes the next input pass lay the interface out even when nothing
    // it can see changed since the last frame was drawn (the console calls
    // it before every command: a command may move anything).
    static void ForgetLayout();

    // Drawn after the canvases, in the order added (help panel, console).
    static int AddOverlay(std::function<void()> draw);
    static void RemoveOverlay(int id);

    // Called while the debug overlay is shown, with the main camera's
    // mapping; F3 toggles it.
    static void SetDebugOverlay(std::function<void(DebugDraw&)> draw);
    static void SetDebugOverlayVisible(bool on);
    static bool DebugOverlayVisible();

    // Switches drawing off (benchmarks of game logic); input still runs.
    static void SetDrawingEnabled(bool on);
    static bool DrawingEnabled();
    // Headless, a frame is drawn only when a screenshot or a pixel read
    // needs it (the current state, exactly as a window would show it);
    // with this on, every frame is drawn (measuring the renderer).
    static void SetHeadlessDrawEveryFrame(bool on);
    static bool HeadlessDrawEveryFrame();

    struct FrameStats {
        int drawCalls = 0;
        int triangles = 0;
        int worldItems = 0;
    };
    static FrameStats LastFrame();
};
