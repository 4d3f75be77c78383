#pragma once

// The developer scene "Gallery": every interface widget and drawing feature
// on one screen, to check art, layout and input by eye (and to measure the
// renderer). Load it with SceneManager::LoadScene("Gallery").
//
// Controls worth knowing: the "StressToggle" button adds or removes 500
// moving sprites; the joystick (or A/D, arrows, a pad) walks the hero;
// F1 lists the key bindings, F3 shows debug shapes.
void RegisterGalleryScene();
