#pragma once

// Registers the scene "Viewer": the skeleton and animation viewer (see
// SkeletonViewer). It needs the render module and the animation pass
// installed on the engine, like every other scene.
void RegisterViewerScene();
