#pragma once

// Draws the physics world (shapes, recent contacts, this frame's casts) over
// the game while the debug overlay is on (F3).
namespace PhysicsOverlay {
void Install();
}
