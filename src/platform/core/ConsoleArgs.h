#pragma once
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

// Argument reading shared by every console operation ("call Enemy.Buff 20"):
// one wording for a missing or malformed argument, and a usage line built
// from the operation's own parameter types. Trailing std::optional
// parameters may be left out.
namespace ConsoleArgs {

bool Read(const std::string& text, int& out, std::string& error);
bool Read(const std::string& text, float& out, std::string& error);
bool Read(const std::string& text, double& out, std::string& error);
bool Read(const std::string& text, bool& out, std::string& error);
bool Read(const std::string& text, std::string& out, std::string& error);

template <class A>
struct Arg {
    using Value = A;
    static constexpr bool optional = false;
};
template <class A>
struct Arg<std::optional<A>> {
    using Value = A;
    static constexpr bool optional = true;
};

template <class A>
const char* Placeholder() {
    using V = typename Arg<A>::Value;
    if constexpr (std::is_same_v<V, int>) return "N";
    else if constexpr (std::is_same_v<V, bool>) return "true|false";
    else if constexpr (std::is_floating_point_v<V>) return "X";
    else return "TEXT";
}

// "usage: call Class.name N [true|false]"
std::string Usage(const std::string& cls, const std::string& name, const std::vector<std::string>& placeholders,
                  const std::vector<bool>& optional);

template <class... A>
std::string UsageOf(const std::string& cls, const std::string& name) {
    return Usage(cls, name, {Placeholder<A>()...}, {Arg<A>::optional...});
}

// Fills `out` from the words; false with the reason (and the usage line)
// when there are too few, too many, or one does not read as its type.
template <class... A>
bool ReadAll(const std::vector<std::string>& args, std::tuple<A...>& out, const std::string& usage,
             std::string& error) {
    constexpr size_t total = sizeof...(A);
    constexpr bool optional[] = {Arg<A>::optional..., false};
    size_t required = 0;
    for (size_t i = 0; i < total; ++i)
        if (!optional[i]) required = i + 1;
    if (args.size() < required || args.size() > total) {
        error = usage;
        return false;
    }
    bool ok = true;
    size_t i = 0;
    auto one = [&](auto& slot) {
        using S = std::remove_reference_t<decltype(slot)>;
        if (!ok || i >= args.size()) { ++i; return; }
        typename Arg<S>::Value v{};
        if (!Read(args[i], v, error)) {
            error += " (" + usage + ")";
            ok = false;
        } else {
            slot = v;
        }
        ++i;
    };
    std::apply([&](auto&... slots) { (one(slots), ...); }, out);
    return ok;
}

}  // namespace ConsoleArgs
