#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// Term -> text in the player's language. Every label the player reads is a
// term such as "UIText/SelectMap_Stage"; screens ask for its text at the
// moment they show it, so a language switch shows up on the next refresh.
//
// The texts live in <langDir>/English.json and <langDir>/Vietnamese.json,
// each one flat JSON object of "term": "text". English is the reference:
// a term missing from the current language shows its English text, and a
// term missing from both shows the term itself (logged once), so a gap in
// the data is visible on screen instead of a blank label.
class Localization {
public:
    // One value for Format: integers, reals and texts, as the screens pass them.
    using FormatValue = std::variant<long long, double, std::string>;

    static constexpr const char* English = "English";
    static constexpr const char* Vietnamese = "Vietnamese";

    // Loads both languages, replacing what was loaded before. A missing or
    // broken file is logged as an error and leaves that language empty, so
    // it falls back to English (or to the terms). False when any file failed.
    static bool Load(const std::string& langDir);
    // The folder the game ships its texts in.
    static std::string DefaultLangDir();

    // "English" or "Vietnamese"; any other name is logged and selects English.
    static void SetLanguage(const std::string& name);
    static std::string CurrentLanguage();
    // Language the game starts in for a system locale such as "vi_VN",
    // "vi-VN" or "en_US": Vietnamese for Vietnamese, English for anything else.
    static std::string LanguageForLocale(const std::string& locale);

    static std::string Get(const std::string& term);
    // True when Get has a real text for the term (current language or English).
    static bool Has(const std::string& term);
    // Every term of either language, sorted.
    static std::vector<std::string> Terms();

    // Fills "{0}", "{1}", ... with the arguments. "{0:00}" pads an integer to
    // two digits, "{0:0.0}" shows a real with one decimal; "{{" and "}}" are
    // literal braces. A malformed placeholder or a missing argument is logged
    // once per pattern and left in the text as written.
    static std::string FormatList(const std::string& pattern, const std::vector<FormatValue>& args);

    template <typename... Args>
    static std::string Format(const std::string& pattern, Args&&... args) {
        return FormatList(pattern, {ToValue(std::forward<Args>(args))...});
    }

    // The localized text of a term used as a Format pattern.
    template <typename... Args>
    static std::string GetFormat(const std::string& term, Args&&... args) {
        return Format(Get(term), std::forward<Args>(args)...);
    }

private:
    template <typename T>
    static FormatValue ToValue(T&& value) {
        using V = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<V, bool>) {
            return std::string(value ? "True" : "False");
        } else if constexpr (std::is_integral_v<V>) {
            return static_cast<long long>(value);
        } else if constexpr (std::is_floating_point_v<V>) {
            return static_cast<double>(value);
        } else {
            return std::string(std::string_view(value));
        }
    }
};
