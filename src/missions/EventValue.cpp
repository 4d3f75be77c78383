/*
 * Reads an event's value back as an object or as text by testing which alternative the variant
 * holds.
 */
#include "missions/EventValue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

EventValue::EventValue(Transform* t) {
    if (t && t->gameObject()) value_ = Ref<Object>(t->gameObject());
}

Object* EventValue::AsObject() const {
    if (auto* r = std::get_if<Ref<Object>>(&value_)) return r->get();
    return nullptr;
}

// The cast of a null handle is null too, so empty, plain and destroyed values fall through both
// tests to nullptr.
GameObject* EventValue::AsGameObject() const {
    Object* o = AsObject();
    if (auto* go = dynamic_cast<GameObject*>(o)) return go;
    if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject;
    return nullptr;
}

std::string EventValue::ToString() const {
    if (auto* i = std::get_if<int>(&value_)) return std::to_string(*i);
    if (auto* b = std::get_if<bool>(&value_)) return *b ? "True" : "False";
    if (GameObject* go = AsGameObject()) return go->name;
    return "";
}
