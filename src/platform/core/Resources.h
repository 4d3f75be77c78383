#pragma once
#include <functional>
#include <string>
#include <vector>
#include "platform/core/Math.h"

class GameObject;

// Object templates kept under resource paths ("Enemies/3", "UIMain/systemHero").
// A template is a builder that makes the object tree with its components and
// field values; Instantiate copies it into the active scene.
class Resources {
public:
    using Builder = std::function<GameObject*()>;
    static void RegisterTemplate(const std::string& path, Builder build);
    static bool HasTemplate(const std::string& path);
    // The builder kept under `path` (empty when none), and taking it away
    // again: tests put stand-ins in place and restore what was there.
    static Builder Template(const std::string& path);
    static void UnregisterTemplate(const std::string& path);
    static std::vector<std::string> TemplatePaths();
};

// nullptr when the path names no template (the caller's request is dropped).
GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
GameObject* Instantiate(const std::string& path, Vector3 position, float rotationZ, GameObject* parent = nullptr);
