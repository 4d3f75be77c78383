#include "platform/core/Reflection.h"
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include "platform/core/FloatText.h"
#include "platform/core/Time.h"

// ---- text forms ---------------------------------------------------------------

std::string ValueText::FormatFloat(double v, bool single) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    return single ? FloatText::Shortest(static_cast<float>(v)) : FloatText::Shortest(v);
}

std::string ValueText::Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string ValueText::Unquote(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        std::string out;
        for (size_t i = 1; i + 1 < text.size(); ++i) {
            if (text[i] == '\\' && i + 2 < text.size()) ++i;
            out += text[i];
        }
        return out;
    }
    return text;
}

bool ValueText::ParseInt(const std::string& text, int& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && !text.empty();
}

bool ValueText::ParseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // "nan" and "inf" spell numbers no game value can take.
    return end == text.c_str() + text.size() && std::isfinite(out);
}

bool ValueText::ParseBool(const std::string& text, bool& out) {
    if (text == "true" || text == "True" || text == "1") { out = true; return true; }
    if (text == "false" || text == "False" || text == "0") { out = false; return true; }
    return false;
}

// ---- nodes --------------------------------------------------------------------

bool Node::Set(const std::string&, std::string& error) {
    error = "cannot be set";
    return false;
}

namespace {
std::string squash(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\t') out += c;
    return out;
}
}

bool Node::Equals(const std::string& text) const { return squash(Format()) == squash(text); }

bool Node::Call(const std::vector<std::string>&, std::string&, std::string& error) const {
    error = "is not an operation";
    return false;
}

namespace {
class IntNode : public Node {
public:
    explicit IntNode(int* p) : p_(p) {}
    std::string Format() const override { return std::to_string(*p_); }
    bool Set(const std::string& t, std::string& err) override {
        if (!ValueText::ParseInt(t, *p_)) { err = "\"" + t + "\" is not an integer"; return false; }
        return true;
    }
    bool Equals(const std::string& t) const override {
        int v;
        return ValueText::ParseInt(t, v) && v == *p_;
    }
private:
    int* p_;
};

class LongNode : public Node {
public:
    explicit LongNode(long* p) : p_(p) {}
    std::string Format() const override { return std::to_string(*p_); }
    bool Set(const std::string& t, std::string& err) override {
        double d;
        // The range check keeps the conversion below defined.
        if (!ValueText::ParseDouble(t, d) || d != std::floor(d) || std::fabs(d) >= 9.2e18) {
            err = "\"" + t + "\" is not an integer of 64 bits";
            return false;
        }
        *p_ = static_cast<long>(d);
        return true;
    }
private:
    long* p_;
};

template <class F>
class RealNode : public Node {
public:
    explicit RealNode(F* p) : p_(p) {}
    std::string Format() const override { return ValueText::FormatFloat(*p_, std::is_same_v<F, float>); }
    bool Set(const std::string& t, std::string& err) override {
        double d;
        if (!ValueText::ParseDouble(t, d) || std::fabs(d) > std::numeric_limits<F>::max()) {
            err = "\"" + t + "\" is not a number this field can hold";
            return false;
        }
        *p_ = static_cast<F>(d);
        return true;
    }
    bool Equals(const std::string& t) const override {
        double d;
        return ValueText::ParseDouble(t, d) && static_cast<F>(d) == *p_;
    }
private:
    F* p_;
};

class BoolNode : public Node {
public:
    explicit BoolNode(bool* p) : p_(p) {}
    std::string Format() const override { return *p_ ? "true" : "false"; }
    bool Set(const std::string& t, std::string& err) override {
        if (!ValueText::ParseBool(t, *p_)) { err = "\"" + t + "\" is not true or false"; return false; }
        return true;
    }
    bool Equals(const std::string& t) const override {
        bool v;
        return ValueText::ParseBool(t, v) && v == *p_;
    }
private:
    bool* p_;
};

class StringNode : public Node {
public:
    explicit StringNode(std::string* p) : p_(p) {}
    std::string Format() const override { return ValueText::Quote(*p_); }
    bool Set(const std::string& t, std::string&) override { *p_ = ValueText::Unquote(t); return true; }
    bool Equals(const std::string& t) const override { return ValueText::Unquote(t) == *p_; }
private:
    std::string* p_;
};

// Arrays print as "[1, 0, 3]" and are set from the same form.
template <class T>
class ArrayNode : public Node {
public:
    ArrayNode(T* data, int size, std::vector<T>* vec) : data_(data), size_(size), vec_(vec) {}
    T* data() const { return vec_ ? vec_->data() : data_; }
    int Size() const override { return vec_ ? static_cast<int>(vec_->size()) : size_; }
    std::string Format() const override {
        std::string out = "[";
        for (int i = 0; i < Size(); ++i) {
            if (i) out += ", ";
            out += element(i)->Format();
        }
        return out + "]";
    }
    NodePtr Index(int i) const override {
        if (i < 0 || i >= Size()) return nullptr;
        return element(i);
    }
    NodePtr Member(const std::string& name) const override {
        if (name == "Length" || name == "Count" || name == "count" || name == "length") {
            int n = Size();
            return MakeReadOnlyNode([n] { return std::to_string(n); });
        }
        return nullptr;
    }
    bool Set(const std::string& t, std::string& err) override {
        std::vector<std::string> parts;
        std::string s = squash(t);
        if (s.size() < 2 || s.front() != '[' || s.back() != ']') { err = "an array is written [a, b, ...]"; return false; }
        s = s.substr(1, s.size() - 2);
        size_t start = 0;
        while (!s.empty() && start <= s.size()) {
            size_t comma = s.find(',', start);
            parts.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        if (!vec_ && static_cast<int>(parts.size()) != size_) {
            err = "this array holds exactly " + std::to_string(size_) + " values";
            return false;
        }
        std::vector<T> values(parts.size());
        for (size_t i = 0; i < parts.size(); ++i) {
            T tmp{};
            auto node = makeElement(&tmp);
            if (!node->Set(parts[i], err)) return false;
            values[i] = tmp;
        }
        if (vec_) *vec_ = values;
        else std::copy(values.begin(), values.end(), data_);
        return true;
    }

private:
    NodePtr element(int i) const { return makeElement(data() + i); }
    static NodePtr makeElement(T* p) { return MakeNode(p); }
    T* data_;
    int size_;
    std::vector<T>* vec_;
};

class NestedIntListNode : public Node {
public:
    explicit NestedIntListNode(std::vector<std::vector<int>>* p) : p_(p) {}
    int Size() const override { return static_cast<int>(p_->size()); }
    std::string Format() const override {
        std::string out = "[";
        for (int i = 0; i < Size(); ++i) {
            if (i) out += ", ";
            out += Index(i)->Format();
        }
        return out + "]";
    }
    NodePtr Index(int i) const override {
        if (i < 0 || i >= Size()) return nullptr;
        return MakeNode(&(*p_)[i]);
    }
private:
    std::vector<std::vector<int>>* p_;
};

class ReadOnlyNode : public Node {
public:
    explicit ReadOnlyNode(std::function<std::string()> f) : f_(std::move(f)) {}
    std::string Format() const override { return f_(); }
    bool Equals(const std::string& t) const override {
        std::string v = f_();
        if (v == t || v == ValueText::Unquote(t)) return true;
        double a, b;
        return ValueText::ParseDouble(v, a) && ValueText::ParseDouble(t, b) && a == b;
    }
private:
    std::function<std::string()> f_;
};

// A scene object reads as its name; its members are the registered fields of
// its components, so "AllEnemies[0].currentHealth" finds the enemy's field.
class ObjectNode : public Node {
public:
    explicit ObjectNode(Ref<GameObject> o) : obj_(o) {}
    std::string Format() const override { return obj_ ? ValueText::Quote(obj_->name) : "none"; }
    bool Equals(const std::string& t) const override {
        if (!obj_) return t == "none";
        return ValueText::Unquote(t) == obj_->name;
    }
    NodePtr Member(const std::string& name) const override {
        GameObject* g = obj_.get();
        if (!g) return nullptr;
        if (name == "name") return MakeNode(&g->name);
        if (name == "tag") return MakeNode(&g->tag);
        if (name == "activeSelf") {
            return MakeReadOnlyNode([r = obj_] { return r && r->activeSelf() ? "true" : "false"; });
        }
        for (auto& c : g->components()) {
            const Reflection::ClassInfo* info = Reflection::FindClass(c->ClassName());
            if (!info) continue;
            if (name == c->ClassName()) return MakeRecordNode(c->ClassName(), c.get());
            auto it = info->members.find(name);
            if (it != info->members.end()) return it->second(c.get());
        }
        return nullptr;
    }
    bool Call(const std::vector<std::string>&, std::string&, std::string& error) const override {
        error = "is an object, not an operation";
        return false;
    }
    const Ref<GameObject>& ref() const { return obj_; }
private:
    Ref<GameObject> obj_;
};

class ObjectListNode : public Node {
public:
    explicit ObjectListNode(std::vector<Ref<GameObject>>* p) : p_(p) {}
    std::vector<GameObject*> live() const {
        std::vector<GameObject*> out;
        for (auto& r : *p_)
            if (r) out.push_back(r.get());
        return out;
    }
    int Size() const override { return static_cast<int>(live().size()); }
    std::string Format() const override {
        std::string out = "[";
        auto l = live();
        for (size_t i = 0; i < l.size(); ++i) {
            if (i) out += ", ";
            out += ValueText::Quote(l[i]->name);
        }
        return out + "]";
    }
    NodePtr Index(int i) const override {
        auto l = live();
        if (i < 0 || i >= static_cast<int>(l.size())) return nullptr;
        return MakeObjectNode(l[i]);
    }
    NodePtr Member(const std::string& name) const override {
        if (name == "count" || name == "Count") {
            int n = Size();
            return MakeReadOnlyNode([n] { return std::to_string(n); });
        }
        return nullptr;
    }
private:
    std::vector<Ref<GameObject>>* p_;
};

class PtrObjectNode : public Node {
public:
    explicit PtrObjectNode(GameObject** p) : p_(p) {}
    std::string Format() const override { return ObjectNode(*p_).Format(); }
    bool Equals(const std::string& t) const override { return ObjectNode(*p_).Equals(t); }
    NodePtr Member(const std::string& n) const override { return ObjectNode(*p_).Member(n); }
private:
    GameObject** p_;
};

class RefObjectNode : public Node {
public:
    explicit RefObjectNode(Ref<GameObject>* p) : p_(p) {}
    std::string Format() const override { return ObjectNode(*p_).Format(); }
    bool Equals(const std::string& t) const override { return ObjectNode(*p_).Equals(t); }
    NodePtr Member(const std::string& n) const override { return ObjectNode(*p_).Member(n); }
private:
    Ref<GameObject>* p_;
};

class RecordNode : public Node {
public:
    RecordNode(std::string cls, void* self) : cls_(std::move(cls)), self_(self) {}
    std::string Format() const override {
        if (!self_) return cls_;
        const Reflection::ClassInfo* info = Reflection::FindClass(cls_);
        if (info && info->isComponent) {
            auto* c = static_cast<Component*>(self_);
            return c->gameObject ? ValueText::Quote(c->gameObject->name) : cls_;
        }
        std::string out = "{";
        if (info)
            for (auto& [name, make] : info->members) {
                if (out.size() > 1) out += ", ";
                out += name + ": " + make(self_)->Format();
            }
        return out + "}";
    }
    NodePtr Member(const std::string& name) const override {
        const Reflection::ClassInfo* info = Reflection::FindClass(cls_);
        if (!info) return nullptr;
        auto it = info->members.find(name);
        if (it != info->members.end()) return it->second(self_);
        auto m = info->methods.find(name);
        if (m != info->methods.end()) return std::make_unique<MethodNode>(m->second, self_);
        if (self_ && name == "gameObject") return MakeObjectNode(static_cast<Component*>(self_)->gameObject);
        return nullptr;
    }

private:
    class MethodNode : public Node {
    public:
        MethodNode(Reflection::MethodFn fn, void* self) : fn_(std::move(fn)), self_(self) {}
        std::string Format() const override { return "<operation>"; }
        bool Call(const std::vector<std::string>& args, std::string& result, std::string& error) const override {
            return fn_(self_, args, result, error);
        }
    private:
        Reflection::MethodFn fn_;
        void* self_;
    };
    std::string cls_;
    void* self_;
};
class ConstNode : public Node {
public:
    explicit ConstNode(NodePtr inner) : inner_(std::move(inner)) {}
    std::string Format() const override { return inner_->Format(); }
    bool Equals(const std::string& t) const override { return inner_->Equals(t); }
    NodePtr Member(const std::string& n) const override {
        auto m = inner_->Member(n);
        return m ? MakeConstNode(std::move(m)) : nullptr;
    }
    NodePtr Index(int i) const override {
        auto m = inner_->Index(i);
        return m ? MakeConstNode(std::move(m)) : nullptr;
    }
    int Size() const override { return inner_->Size(); }
private:
    NodePtr inner_;
};

class ListNode : public Node {
public:
    ListNode(std::function<int()> size, std::function<NodePtr(int)> at) : size_(std::move(size)), at_(std::move(at)) {}
    int Size() const override { return size_(); }
    std::string Format() const override {
        std::string out = "[";
        for (int i = 0; i < Size(); ++i) {
            if (i) out += ", ";
            out += at_(i)->Format();
        }
        return out + "]";
    }
    NodePtr Index(int i) const override { return i >= 0 && i < Size() ? at_(i) : nullptr; }
    NodePtr Member(const std::string& name) const override {
        if (name == "count" || name == "Count" || name == "Length") {
            int n = Size();
            return MakeReadOnlyNode([n] { return std::to_string(n); });
        }
        return nullptr;
    }
private:
    std::function<int()> size_;
    std::function<NodePtr(int)> at_;
};
}  // namespace

NodePtr MakeConstNode(NodePtr inner) { return std::make_unique<ConstNode>(std::move(inner)); }
NodePtr MakeListNode(std::function<int()> size, std::function<NodePtr(int)> at) {
    return std::make_unique<ListNode>(std::move(size), std::move(at));
}
NodePtr MakeRecordListNode(const std::string& className, std::function<int()> size, std::function<void*(int)> at) {
    return MakeListNode(std::move(size), [className, at](int i) { return MakeRecordNode(className, at(i)); });
}

NodePtr MakeNode(int* p) { return std::make_unique<IntNode>(p); }
NodePtr MakeNode(long* p) { return std::make_unique<LongNode>(p); }
NodePtr MakeNode(float* p) { return std::make_unique<RealNode<float>>(p); }
NodePtr MakeNode(double* p) { return std::make_unique<RealNode<double>>(p); }
NodePtr MakeNode(bool* p) { return std::make_unique<BoolNode>(p); }
NodePtr MakeNode(std::string* p) { return std::make_unique<StringNode>(p); }
NodePtr MakeNode(std::vector<int>* p) { return std::make_unique<ArrayNode<int>>(nullptr, 0, p); }
NodePtr MakeNode(std::vector<float>* p) { return std::make_unique<ArrayNode<float>>(nullptr, 0, p); }
NodePtr MakeNode(std::vector<std::vector<int>>* p) { return std::make_unique<NestedIntListNode>(p); }
NodePtr MakeNode(GameObject** p) { return std::make_unique<PtrObjectNode>(p); }
NodePtr MakeNode(Ref<GameObject>* p) { return std::make_unique<RefObjectNode>(p); }
NodePtr MakeNode(std::vector<Ref<GameObject>>* p) { return std::make_unique<ObjectListNode>(p); }
NodePtr MakeIntArrayNode(int* data, int size) { return std::make_unique<ArrayNode<int>>(data, size, nullptr); }
NodePtr MakeFloatArrayNode(float* data, int size) { return std::make_unique<ArrayNode<float>>(data, size, nullptr); }
NodePtr MakeObjectNode(GameObject* obj) { return std::make_unique<ObjectNode>(obj); }
NodePtr MakeRecordNode(const std::string& className, void* self) { return std::make_unique<RecordNode>(className, self); }
NodePtr MakeReadOnlyNode(std::function<std::string()> format) { return std::make_unique<ReadOnlyNode>(std::move(format)); }

// ---- registry -----------------------------------------------------------------

namespace {
std::map<std::string, Reflection::ClassInfo>& classes() {
    static std::map<std::string, Reflection::ClassInfo> c;
    return c;
}
std::map<std::string, std::function<NodePtr()>>& roots() {
    static std::map<std::string, std::function<NodePtr()>> r;
    return r;
}
bool registerTime() {
    Reflection::Static("Time", "timeScale", &Time::timeScale);
    Reflection::Static("Time", "deltaTime", &Time::deltaTime);
    Reflection::Static("Time", "time", &Time::time);
    Reflection::Static("Time", "unscaledTime", &Time::unscaledTime);
    Reflection::Static("Time", "frameCount", &Time::frameCount);
    Reflection::StaticNode("Time", "timeSinceLevelLoad",
                           [] { return MakeReadOnlyNode([] { return ValueText::FormatFloat(Time::timeSinceLevelLoad(), true); }); });
    return true;
}
}

Reflection::ClassInfo& Reflection::Class(const std::string& name) { return classes()[name]; }

const Reflection::ClassInfo* Reflection::FindClass(const std::string& name) {
    auto it = classes().find(name);
    return it == classes().end() ? nullptr : &it->second;
}

void Reflection::StaticNode(const std::string& cls, const std::string& field, std::function<NodePtr()> make) {
    ClassInfo& c = Class(cls);
    if (!c.locate) c.locate = [](void*& self) { self = nullptr; return true; };
    c.members[field] = [make](void*) { return make(); };
}

void Reflection::StaticMethod(const std::string& cls, const std::string& name, MethodFn fn) {
    ClassInfo& c = Class(cls);
    if (!c.locate) c.locate = [](void*& self) { self = nullptr; return true; };
    c.methods[name] = std::move(fn);
}

void Reflection::Root(const std::string& name, std::function<NodePtr()> make) { roots()[name] = std::move(make); }

NodePtr Reflection::Resolve(const std::string& expr, std::string& error) {
    static bool timeRegistered = registerTime();
    (void)timeRegistered;
    size_t i = 0;
    auto ident = [&]() {
        size_t s = i;
        while (i < expr.size() && (std::isalnum(static_cast<unsigned char>(expr[i])) || expr[i] == '_')) ++i;
        return expr.substr(s, i - s);
    };
    std::string head = ident();
    if (head.empty()) { error = "\"" + expr + "\" is not a name"; return nullptr; }
    NodePtr node;
    std::string path = head;
    if (auto r = roots().find(head); r != roots().end()) {
        node = r->second();
    } else if (const ClassInfo* info = FindClass(head)) {
        void* self = nullptr;
        if (!info->locate || !info->locate(self)) { error = "no live " + head; return nullptr; }
        node = MakeRecordNode(head, self);
    } else {
        error = "unknown name " + head;
        return nullptr;
    }
    while (i < expr.size()) {
        if (expr[i] == '.') {
            ++i;
            std::string m = ident();
            NodePtr next = node->Member(m);
            if (!next) { error = path + " has no member " + m; return nullptr; }
            path += "." + m;
            node = std::move(next);
        } else if (expr[i] == '[') {
            size_t close = expr.find(']', i);
            if (close == std::string::npos) { error = "missing ] in " + expr; return nullptr; }
            int idx;
            std::string num = expr.substr(i + 1, close - i - 1);
            if (!ValueText::ParseInt(num, idx)) { error = "bad index " + num; return nullptr; }
            NodePtr next = node->Index(idx);
            if (!next) {
                error = path + "[" + num + "] is out of range" + (node->Size() >= 0 ? " (size " + std::to_string(node->Size()) + ")" : "");
                return nullptr;
            }
            path += "[" + num + "]";
            node = std::move(next);
            i = close + 1;
        } else {
            error = "unexpected \"" + expr.substr(i) + "\" in " + expr;
            return nullptr;
        }
    }
    return node;
}
