#pragma once
#include <string>
#include <vector>
#include "platform/core/Math.h"

union SDL_Event;

// A press of the mouse's left button or a finger on the screen.
// Positions are screen pixels with the origin at the bottom-left, y up.
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    int id = 0;  // -1 the mouse, 0.. fingers in order of touching, 100.. injected taps
    Vector2 position;
};

struct Pointer {
    int id = 0;
    Vector2 position;
    Vector2 startPosition;
    Vector2 delta;            // movement this frame
    bool began = false;       // went down this frame
    bool ended = false;       // went up this frame (listed one last time)
    bool mouse = false;
    bool injected = false;
    float heldSeconds = 0;    // real time since it went down
};

// Keyboard, mouse and touch state for the current frame. Events are read by
// Display::PumpEvents; BeginFrame turns the previous frame's presses into
// held keys. Keys are named as on a US keyboard ("A", "Space", "Left",
// "Escape", "F1", "1", "Return"), by their position, so WASD stays WASD on
// any layout.
class Input {
public:
    static void Reset();
    static void BeginFrame();  // start of the input phase, before events
    static void HandleEvent(const SDL_Event& e);
    static void CloseDevices();
    // Lets go of every held pointer, key and pad button (the window lost
    // focus, so their releases may never arrive).
    static void ReleaseAll();

    // Keyboard.
    static bool GetKey(const std::string& name);
    static bool GetKeyDown(const std::string& name);
    static bool GetKeyUp(const std::string& name);
    static bool AnyKeyDown();
    // Key name as written in bindings; -1 (and logged) for an unknown name.
    static int KeyCode(const std::string& name);
    static std::string KeyName(int code);
    static bool GetKey(int code);
    static bool GetKeyDown(int code);
    static bool GetKeyUp(int code);
    // Text typed this frame (for the console).
    static const std::string& InputString();

    // Pointers.
    static const std::vector<PointerEvent>& PointerEvents();  // this frame, in order
    static const std::vector<Pointer>& Pointers();            // down now or released this frame
    static const Pointer* FindPointer(int id);
    static Vector2 MousePosition();
    static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static float MouseWheel();  // notches this frame, up positive

    // Automation. A tap goes down at the next frame and up the frame after,
    // at (x, y) in 1280 x 720 reference coordinates with the origin at the
    // top-left (as a screenshot shows them).
    static void InjectTap(float x, float y);
    // Holds a key for that many seconds of frames (at least one frame),
    // starting with the next frame.
    static bool InjectKey(const std::string& name, float seconds);
    // A raw pointer event in screen pixels (y up), applied at the next frame.
    static void InjectPointer(PointerEvent::Type type, int id, Vector2 screenPosition);
    static Vector2 ReferenceToScreen(Vector2 reference);
};
