#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "platform/core/GameObject.h"

// Named access to game state for the console and scripts: "GameManager.totalCoin",
// "GameManager.levelWeapon[10]", "AllEnemies[0].currentHealth". Classes
// register their fields once; expressions are resolved against the live state.
class Node;
using NodePtr = std::unique_ptr<Node>;

class Node {
public:
    virtual ~Node() = default;
    virtual std::string Format() const = 0;
    // Sets from console text; false with a reason when the text does not fit.
    virtual bool Set(const std::string& text, std::string& error);
    // True when the node's value equals the value the text names.
    virtual bool Equals(const std::string& text) const;
    virtual NodePtr Member(const std::string& name) const { return nullptr; }
    virtual NodePtr Index(int index) const { return nullptr; }
    virtual int Size() const { return -1; }
    virtual bool Call(const std::vector<std::string>& args, std::string& result, std::string& error) const;
};

// Text forms shared by every node: shortest round-trip reals, quoted texts.
namespace ValueText {
std::string FormatFloat(double v, bool single);
std::string Quote(const std::string& s);
bool ParseInt(const std::string& text, int& out);
bool ParseDouble(const std::string& text, double& out);
bool ParseBool(const std::string& text, bool& out);
std::string Unquote(const std::string& text);
}

NodePtr MakeNode(int* p);
NodePtr MakeNode(float* p);
NodePtr MakeNode(double* p);
NodePtr MakeNode(bool* p);
NodePtr MakeNode(long* p);
NodePtr MakeNode(std::string* p);
NodePtr MakeNode(std::vector<int>* p);
NodePtr MakeNode(std::vector<float>* p);
NodePtr MakeNode(std::vector<std::vector<int>>* p);
NodePtr MakeNode(GameObject** p);
NodePtr MakeNode(Ref<GameObject>* p);
NodePtr MakeNode(std::vector<Ref<GameObject>>* p);
// A field holding a UI text label reads (and is set) as the label's text;
// defined with the label in the interface library.
class Text;
NodePtr MakeNode(Text** p);
// A weak handle to a label reads as its words ("" when it is gone); read only.
NodePtr MakeNode(Ref<Text>* p);
NodePtr MakeIntArrayNode(int* data, int size);
NodePtr MakeFloatArrayNode(float* data, int size);
NodePtr MakeObjectNode(GameObject* obj);  // members: fields of its components
NodePtr MakeRecordNode(const std::string& className, void* self);
NodePtr MakeReadOnlyNode(std::function<std::string()> format);
// Wraps a node so the console can read but never change it (balance tables).
NodePtr MakeConstNode(NodePtr inner);
NodePtr MakeRecordListNode(const std::string& className, std::function<int()> size, std::function<void*(int)> at);

template <class T>
NodePtr MakeRecordList(const std::string& className, std::vector<T>* list) {
    return MakeRecordListNode(className, [list] { return static_cast<int>(list->size()); },
                              [list](int i) -> void* { return &(*list)[i]; });
}

NodePtr MakeListNode(std::function<int()> size, std::function<NodePtr(int)> at);

template <class T, size_t N>
NodePtr MakeNode(std::array<T, N>* p) {
    if constexpr (std::is_same_v<T, int>) return MakeIntArrayNode(p->data(), static_cast<int>(N));
    else if constexpr (std::is_same_v<T, float>) return MakeFloatArrayNode(p->data(), static_cast<int>(N));
    else return MakeListNode([] { return static_cast<int>(N); }, [p](int i) { return MakeNode(&(*p)[i]); });
}
template <size_t N>
NodePtr MakeNode(int (*p)[N]) { return MakeIntArrayNode(*p, static_cast<int>(N)); }
template <size_t N>
NodePtr MakeNode(float (*p)[N]) { return MakeFloatArrayNode(*p, static_cast<int>(N)); }

// A field that holds a component reads as its object's name (or none).
template <class T>
    requires std::is_base_of_v<Component, T>
NodePtr MakeNode(T** p) {
    return MakeReadOnlyNode([p] { return *p && (*p)->gameObject ? ValueText::Quote((*p)->gameObject->name) : std::string("none"); });
}
template <class T>
    requires std::is_base_of_v<Object, T>
NodePtr MakeNode(Ref<T>* p) {
    return MakeReadOnlyNode([p] {
        T* t = p->get();
        if (!t) return std::string("none");
        if constexpr (std::is_base_of_v<Component, T>) return t->gameObject ? ValueText::Quote(t->gameObject->name) : std::string("none");
        else if constexpr (std::is_base_of_v<GameObject, T>) return ValueText::Quote(t->name);
        else return std::string("<object>");
    });
}

// Read-only view of constant tables; declared after every other overload so
// it can dispatch to them.
template <class T>
NodePtr MakeNode(const T* p) { return MakeConstNode(MakeNode(const_cast<T*>(p))); }

class Reflection {
public:
    using MemberFn = std::function<NodePtr(void* self)>;
    using MethodFn = std::function<bool(void* self, const std::vector<std::string>& args, std::string& result, std::string& error)>;
    struct ClassInfo {
        std::map<std::string, MemberFn> members;
        std::map<std::string, MethodFn> methods;
        // Finds the instance an expression rooted at the class name means
        // (nullptr self for class-wide state).
        std::function<bool(void*& self)> locate;
        bool isComponent = false;
    };

    static ClassInfo& Class(const std::string& name);
    static const ClassInfo* FindClass(const std::string& name);

    // Class-wide state: "GameManager.totalCoin".
    template <class V>
    static void Static(const std::string& cls, const std::string& field, V* address) {
        ClassInfo& c = Class(cls);
        if (!c.locate) c.locate = [](void*& self) { self = nullptr; return true; };
        c.members[field] = [address](void*) { return MakeNode(address); };
    }
    static void StaticNode(const std::string& cls, const std::string& field, std::function<NodePtr()> make);

    // Components: "SpawnEnemy.countEnemyDie" resolves to the live component.
    template <class T>
    static void RegisterComponent(const std::string& cls) {
        ClassInfo& c = Class(cls);
        c.isComponent = true;
        c.locate = [](void*& self) {
            T* t = FindObjectOfType<T>(true);
            self = t;
            return t != nullptr;
        };
    }
    template <class T, class V>
    static void Field(const std::string& cls, const std::string& field, V T::*member) {
        Class(cls).members[field] = [member](void* self) { return MakeNode(&(static_cast<T*>(self)->*member)); };
    }
    template <class T>
    static void Method(const std::string& cls, const std::string& name, std::function<void(T*)> fn) {
        Class(cls).methods[name] = [fn](void* self, const std::vector<std::string>&, std::string&, std::string&) {
            fn(static_cast<T*>(self));
            return true;
        };
    }
    static void StaticMethod(const std::string& cls, const std::string& name, MethodFn fn);
    // Whole lists as roots: "AllEnemies[0].currentHealth".
    static void Root(const std::string& name, std::function<NodePtr()> make);

    // Resolves an expression; nullptr with a reason when it names nothing.
    static NodePtr Resolve(const std::string& expr, std::string& error);
};
