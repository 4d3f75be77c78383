#pragma once

union SDL_Event;

// What the display hands on to the input layer above it: every window event
// it does not handle itself, the loss of focus (held keys let go), and the
// opening and closing of the window (input devices follow the window). The
// input layer installs itself with Display::SetInput; without one, input
// events are dropped.
class DisplayInput {
public:
    virtual ~DisplayInput() = default;
    virtual void HandleEvent(const SDL_Event& e) = 0;
    virtual void ReleaseAll() = 0;
    virtual void Reset() = 0;
    virtual void CloseDevices() = 0;
};
