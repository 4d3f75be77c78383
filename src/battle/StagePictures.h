#pragma once
#include <vector>

// The pictures a stage will show before they are on screen: its enemies'
// and boss's figures are rasterised in the background while the stage
// opens, so a boss walking in five seconds later costs its first frame no
// rasters.
class StagePictures {
public:
    // Every picture of the figures of these enemy kinds, at the size they
    // stand at under the main camera.
    static void Prefetch(const std::vector<int>& enemyKinds);
};
