#pragma once

// The kept-alive service objects that must exist before anything else runs:
// the event bus, the save controller (which loads the saved state) and the
// mission tracker, then the mission lists are completed.
namespace Services {
void Create();
}
