#pragma once
#include "platform/render/DisplayInput.h"
#include <functional>
#include <string>
#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

struct DisplayOptions {
    // Headless: no window, an off-screen software target of width x height
    // that is drawn exactly like the window would be (screenshots work).
    bool headless = false;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    int frameCap = 60;  // 0: no cap
    std::string title = "Bladeguard";
};

// The window (or the off-screen target) and the SDL renderer that draws it.
// Sizes are in drawable pixels, so a high-DPI window reports its real
// resolution. Before Init the display reports 1280 x 720 so layouts still
// make sense in tests that never open one.
class Display {
public:
    static bool Init(const DisplayOptions& options);
    // The input layer that receives the window's input events.
    static void SetInput(DisplayInput* input);
    static void Shutdown();
    static bool IsOpen();
    static bool IsHeadless();

    static int Width();
    static int Height();
    // Resizes the window, or recreates the off-screen target at that size.
    static void SetSize(int width, int height);

    // Reads window and input events: closing the window asks the engine to
    // quit, minimising or losing focus pauses the application (see
    // SetPauseWhenFocusLost), F11 and Alt+Enter toggle fullscreen, and the
    // rest goes to Input.
    static void PumpEvents();
    static void Present();
    // Writes what the player sees as a PNG. False (and logged) when there is
    // nothing to read or the file cannot be written.
    static bool Screenshot(const std::string& path);
    // The colour of one drawn pixel (x right, y down from the top-left),
    // after flushing what is pending; transparent black outside the display.
    static Color PixelAt(int x, int y);

    static void SetFullscreen(bool on);
    static bool IsFullscreen();
    static void ToggleFullscreen();

    // "Pause when focus is lost" (on by default).
    static void SetPauseWhenFocusLost(bool on);
    static bool PauseWhenFocusLost();
    static bool ApplicationPaused();

    // Keeps the loop to the frame cap (no-op headless and in the web build,
    // which the browser paces). A windowed present already keeps to a fixed
    // schedule of 1/cap s, timed to finish on its slot (or left to the
    // present itself where that waits for a real vsync); this waits only
    // after a frame that presented nothing.
    static void PaceFrame();
    static int FrameCap();
    static void SetFrameCap(int fps);

    // Mouse coordinates come in window points; multiply by this to get pixels.
    static float PointToPixel();

    static SDL_Renderer* Renderer();
    static SDL_Window* Window();
    // The pixels the software renderer draws into (the off-screen target or
    // the window's surface), for code that writes them itself after
    // SDL_RenderFlush; nullptr on any other renderer.
    static SDL_Surface* SoftwareSurface();

    // Draws a complete frame without presenting it; the render module sets
    // it so a screenshot can capture a fresh frame.
    static void SetFrameDrawer(std::function<void()> draw);
    // Headless frames are drawn only when someone looks (a screenshot or a
    // pixel read), since the software rasteriser costs far more than the
    // rest of a frame; the render module marks each frame it skipped.
    static void MarkFrameStale();
};
