#pragma once

// Where the fighting happens along x, in world units: the hero and the
// enemies walk between the left edge and the right edge (the right edge moves
// in to kArenaRight on a fixed-arena stage). Battlefields, the hero, the
// enemies and the spawner all read these, so the room is the same for all.
struct BattlefieldEdges {
    static constexpr float kLeft = -7.5f;
    static constexpr float kRight = 16.5f;
    static constexpr float kArenaRight = 8.f;
};
