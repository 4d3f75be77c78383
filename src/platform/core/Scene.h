#pragma once
#include <memory>
#include <string>
#include <vector>

class GameObject;

// A loaded scene: a name and its root objects in order.
class Scene {
public:
    explicit Scene(std::string n) : name(std::move(n)) {}
    std::string name;
    std::vector<std::shared_ptr<GameObject>> roots;
};
