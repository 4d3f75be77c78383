/*
 * Keeps the object tree consistent while objects are made, moved, reordered, searched and given
 * components. A parent's child list or a scene's root list owns each placed object through a
 * shared_ptr, while parent links and returned pointers do not own. Changes of structure or active
 * state are reported to SceneTree, which also handles scene membership and deferred destruction.
 * Objects marked for destruction can still sit in the lists, so the searches skip them.
 */
#include "platform/core/GameObject.h"
#include <algorithm>
#include <functional>
#include "platform/core/Scene.h"
#include "platform/core/SceneTree.h"

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    auto obj = std::make_shared<GameObject>(name);
    // Taken before obj is moved into its owning list, which leaves obj empty.
    GameObject* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(obj));
        SceneTree::OnObjectMade();
        SceneTree::SetSceneRecursive(raw, parent->scene_);
    } else {
        SceneTree::AddRoot(std::move(obj), &SceneTree::Active());
    }
    return raw;
}

GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // The effective state must be read before the flag changes, since SceneTree is told what it
    // was. Under an inactive parent it is false both before and after.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    SceneTree::OnActiveChanged(this, was);
}

// Detaches the object, links it into its new owning list, then restores world values if asked.
// Nothing happens when p is already the parent, or is this object or one of its descendants, which
// would form a cycle.
void GameObject::SetParent(GameObject* p, bool worldPositionStays) {
    if (p == parent_) return;
    for (GameObject* g = p; g; g = g->parent_)
        if (g == this) return;  // never under our own subtree
    bool wasActive = activeInHierarchy();
    // World values depend on the old parent chain, so they are captured before detaching.
    Vector3 worldPos = transform.position();
    float worldRot = transform.rotationZ();
    Vector2 worldScale = transform.lossyScale();
    Scene* scene = scene_;
    // Holds the object alive while it is in neither the old list nor the new one.
    std::shared_ptr<GameObject> self = SceneTree::Detach(this);
    if (!self) return;
    if (p) {
        parent_ = p;
        p->children_.push_back(std::move(self));
        SceneTree::OnTreeChanged();
        SceneTree::SetSceneRecursive(this, p->scene_);
    } else {
        parent_ = nullptr;
        // An object that becomes a root stays in the scene it was in; the active scene is used
        // only if it had none.
        SceneTree::AddRoot(std::move(self), scene ? scene : &SceneTree::Active());
    }
    if (worldPositionStays) {
        transform.SetPosition(worldPos);
        transform.SetRotationZ(worldRot);
        Vector2 ps = p ? p->transform.lossyScale() : Vector2{1, 1};
        // World scale 3 under a parent of scale 2 gives local scale 1.5. A parent scale of 0
        // cannot be divided out, so the world scale is stored as it is.
        transform.localScale.x = ps.x != 0 ? worldScale.x / ps.x : worldScale.x;
        transform.localScale.y = ps.y != 0 ? worldScale.y / ps.y : worldScale.y;
    }
    // The object's own flag is untouched, but a move between active and inactive parents can still
    // switch its effective state.
    if (wasActive != activeInHierarchy()) SceneTree::OnActiveChanged(this, wasActive);
}

GameObject* GameObject::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[i].get();
}

namespace {
// The list that holds g among its siblings: the parent's children, or the scene's roots for an
// object with no parent. Null when it has neither.
std::vector<std::shared_ptr<GameObject>>* siblingList(GameObject* g) {
    if (g->parent()) return const_cast<std::vector<std::shared_ptr<GameObject>>*>(&g->parent()->children());
    if (g->scene()) return &g->scene()->roots;
    return nullptr;
}
}

// Gives 0 also when the object is in no list, so 0 alone does not prove it is first.
int GameObject::GetSiblingIndex() const {
    auto* list = siblingList(const_cast<GameObject*>(this));
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = siblingList(this);
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == this; });
    if (it == list->end()) return;
    // A second owner, so that erasing the list entry cannot destroy the object.
    auto self = *it;
    list->erase(it);
    // Clamped after the removal, when the list is one shorter, so its size means the last place.
    // Moving A to 1 in A, B, C leaves B, C and then gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, std::move(self));
    SceneTree::OnTreeChanged();
}

// Goes down one level for each path part: "Panel/Button" looks up "Panel" here, then "Button"
// inside it. The first match at each level is final, with no return to a later sibling of the same
// name. Unlike Find, it also matches inactive children.
GameObject* GameObject::FindChild(const std::string& path) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (ch->name == part && !ch->IsPendingDestroy()) { next = ch.get(); break; }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur);
}

void GameObject::AttachComponent(std::shared_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject = this;
    components_.push_back(std::move(c));
    // Must follow the insertion, or GetComponent could go on returning a remembered null for the
    // new component's class.
    ComponentsChanged();
    SceneTree::OnComponentAttached(raw);
}

namespace {
// Depth first, a parent before its children, in sibling order. An inactive or dying object hides
// its whole subtree, so when started from a root this finds only objects active in the hierarchy.
GameObject* findIn(GameObject* g, const std::function<bool(GameObject*)>& pred) {
    if (!g->activeSelf() || g->IsPendingDestroy()) return nullptr;
    if (pred(g)) return g;
    for (auto& ch : g->children())
        if (auto* f = findIn(ch.get(), pred)) return f;
    return nullptr;
}
// Same order and same skipping as findIn, but it goes on after a match and also looks below it.
void collectIn(GameObject* g, const std::function<bool(GameObject*)>& pred, std::vector<GameObject*>& out) {
    if (!g->activeSelf() || g->IsPendingDestroy()) return;
    if (pred(g)) out.push_back(g);
    for (auto& ch : g->children()) collectIn(ch.get(), pred, out);
}
}

GameObject* GameObject::Find(const std::string& name) {
    for (GameObject* r : SceneTree::AllRoots())
        if (auto* f = findIn(r, [&](GameObject* g) { return g->name == name; })) return f;
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (GameObject* r : SceneTree::AllRoots())
        if (auto* f = findIn(r, [&](GameObject* g) { return g->tag == tag; })) return f;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (GameObject* r : SceneTree::AllRoots()) collectIn(r, [&](GameObject* g) { return g->tag == tag; }, out);
    return out;
}

void Destroy(GameObject* obj, float delay) {
    if (!obj) return;
    // A delay of zero or less marks the object at once.
    if (delay > 0) SceneTree::DestroyAfter(obj, delay);
    else SceneTree::MarkDestroy(obj);
}
void Destroy(Component* c) {
    if (c) SceneTree::MarkDestroy(c);
}
void DontDestroyOnLoad(GameObject* obj) {
    if (obj) SceneTree::MoveToPersistent(obj);
}
