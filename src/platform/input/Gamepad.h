#pragma once
#include <string>

union SDL_Event;

// Game controllers through SDL's controller mapping (Xbox-style names),
// plugged in and out at any time. All connected pads are merged: a button
// counts as held when it is held on any pad.
//
// Button names: "A", "B", "X", "Y", "Back", "Guide", "Start", "LeftStick",
// "RightStick", "LB", "RB", "DPadUp", "DPadDown", "DPadLeft", "DPadRight",
// and the triggers "LT", "RT" (held past half way).
// Axis names: "LeftX", "LeftY", "RightX", "RightY" (-1..1, y up), "LT", "RT" (0..1).
class Gamepad {
public:
    static void Reset();
    static void BeginFrame();
    static void HandleEvent(const SDL_Event& e);
    static void CloseAll();
    // Forgets held buttons and axes of the pads (they stay open).
    static void ReleaseAll();

    static int Connected();  // number of open pads
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    static float GetAxis(const std::string& name);
    static int ButtonCode(const std::string& name);  // -1 for an unknown name
    static std::string ButtonName(int code);
    static bool GetButton(int code);
    static bool GetButtonDown(int code);
    static bool GetButtonUp(int code);

    // Tests and automation: press or release a button, set an axis, as
    // though a pad did it (applied immediately).
    static void InjectButton(const std::string& name, bool down);
    static void InjectAxis(const std::string& name, float value);
};
