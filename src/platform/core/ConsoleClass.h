#pragma once
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include "platform/core/ConsoleArgs.h"
#include "platform/core/Reflection.h"

// The console view of one class, declared in one place:
//
//   void SpawnEnemy::RegisterConsoleFields() {
//       auto c = ConsoleClass<SpawnEnemy>::Component();
//       CONSOLE_FIELD(c, countEnemyDie);      // member or static member
//       CONSOLE_METHOD(c, SinhBoss);          // arguments read by their types
//       c.Method("SinhPlus", [](SpawnEnemy* s, int kind, float x, float y) { ...; return std::string(); });
//       c.Computed("runSize", [](const SpawnEnemy& s) { return ...; });
//   }
//
// Method arguments are read by ConsoleArgs from the operation's parameter
// types; trailing std::optional parameters may be left out. A lambda may
// return std::string: a non-empty text is the error the console shows.
template <class T>
class ConsoleClass {
public:
    using Type = T;

    // "Cls.field" resolves to the live component of this type.
    static ConsoleClass Component(std::string name) {
        Reflection::RegisterComponent<T>(name);
        return ConsoleClass(std::move(name));
    }
    // Named after the component's own class name.
    static ConsoleClass Component() { return Component(T::StaticClassName()); }
    // Class-wide state, or a record type reached through a list.
    static ConsoleClass Class(std::string name) { return ConsoleClass(std::move(name)); }
    // Class-wide state with no instance at all ("GameSettings.language"):
    // its methods are called with a null self.
    static ConsoleClass Static(std::string name) {
        Reflection::Class(name).locate = [](void*& self) {
            self = nullptr;
            return true;
        };
        return ConsoleClass(std::move(name));
    }

    const std::string& name() const { return name_; }

    template <class V>
    ConsoleClass& Field(const std::string& field, V T::*member) {
        Reflection::Field(name_, field, member);
        return *this;
    }
    // Static members of T: &T::member is an ordinary pointer.
    template <class V>
    ConsoleClass& Field(const std::string& field, V* address) {
        Reflection::Static(name_, field, address);
        return *this;
    }
    // A read-only value worked out from the instance: f(const T&) -> text.
    template <class F>
    ConsoleClass& Computed(const std::string& field, F f) {
        Reflection::Class(name_).members[field] = [f](void* self) -> NodePtr {
            T* t = static_cast<T*>(self);
            if constexpr (std::is_base_of_v<Object, T>) {
                Ref<T> ref(t);
                return MakeReadOnlyNode([ref, f] { return ref ? std::string(f(*ref.get())) : std::string("none"); });
            } else {
                return MakeReadOnlyNode([t, f] { return std::string(f(*t)); });
            }
        };
        return *this;
    }

    // A read-only class-wide value: f() -> text.
    template <class F>
    ConsoleClass& StaticComputed(const std::string& field, F f) {
        Reflection::StaticNode(name_, field, [f] { return MakeReadOnlyNode([f] { return std::string(f()); }); });
        return *this;
    }
    // Any node worked out from the instance, for views a text cannot give
    // (a list a script indexes: "bar[1]"): f(T*) -> NodePtr.
    template <class F>
    ConsoleClass& Node(const std::string& field, F f) {
        Reflection::Class(name_).members[field] = [f](void* self) -> NodePtr { return f(static_cast<T*>(self)); };
        return *this;
    }

    template <class R, class... A>
    ConsoleClass& Method(const std::string& name, R (T::*fn)(A...)) {
        return Bind<std::decay_t<A>...>(name, [fn](T* self, std::decay_t<A>... a) {
            (self->*fn)(a...);
            return std::string();
        });
    }
    template <class R, class... A>
    ConsoleClass& Method(const std::string& name, R (T::*fn)(A...) const) {
        return Bind<std::decay_t<A>...>(name, [fn](T* self, std::decay_t<A>... a) {
            (self->*fn)(a...);
            return std::string();
        });
    }
    // f(T*, args...) returning void or an error text.
    template <class F>
    ConsoleClass& Method(const std::string& name, F f) {
        return BindLambda(name, f, &F::operator());
    }

private:
    explicit ConsoleClass(std::string name) : name_(std::move(name)) {}

    template <class F, class C, class R, class S, class... A>
    ConsoleClass& BindLambda(const std::string& name, F f, R (C::*)(S, A...) const) {
        return Bind<std::decay_t<A>...>(name, [f](T* self, std::decay_t<A>... a) {
            if constexpr (std::is_void_v<R>) {
                f(self, std::move(a)...);
                return std::string();
            } else {
                return std::string(f(self, std::move(a)...));
            }
        });
    }

    template <class... A, class G>
    ConsoleClass& Bind(const std::string& name, G g) {
        std::string usage = ConsoleArgs::UsageOf<A...>(name_, name);
        Reflection::Class(name_).methods[name] = [g, usage](void* self, const std::vector<std::string>& args,
                                                            std::string&, std::string& error) {
            std::tuple<A...> values;
            if (!ConsoleArgs::ReadAll(args, values, usage, error)) return false;
            std::string failure = std::apply([&](auto&... v) { return g(static_cast<T*>(self), v...); }, values);
            if (failure.empty()) return true;
            error = failure;
            return false;
        };
        return *this;
    }

    std::string name_;
};

// The member's own name is its console name, so it is written once.
#define CONSOLE_FIELD(cls, member) \
    (cls).Field(#member, &std::remove_reference_t<decltype(cls)>::Type::member)
#define CONSOLE_METHOD(cls, member) \
    (cls).Method(#member, &std::remove_reference_t<decltype(cls)>::Type::member)
