#pragma once
#include <string>

class GameObject;

// Opens a screen, dialog or window template on its own, without the hub: for
// development and scripted checks (the console's "open UIMain/systemHero").
// The screen goes into a canvas of its own with the hub's two layers, the
// lower one for the screen and the upper one for its notices, dialogs and
// celebrations, and is handed those exactly as the hub would. When a hub is
// open its own Onclick… operations are used instead.
class ScreenPreview {
public:
    // The made screen's root, or nullptr (with the reason) when the path
    // names no template.
    static GameObject* Open(const std::string& path, std::string& error);
    static void RegisterConsoleFields();
};
