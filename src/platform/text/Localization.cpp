/*
 * Keeps an English and a Vietnamese term table in one shared state object, fills them from JSON
 * and turns terms and patterns into display text. A lookup tries the current language's table,
 * then English, and at last returns the term itself, so before a load every term comes back
 * unchanged. Formatting is a separate left-to-right pass that sends each placeholder to the
 * numeric formatter or to plain conversion. Sets in the same state remember what was already
 * logged, which keeps repeated calls quiet. The state has no lock, so calls must not overlap
 * across threads.
 */
#include "platform/text/Localization.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/AssetPaths.h"

#include "platform/core/FloatText.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace {

using Table = std::unordered_map<std::string, std::string>;

struct State {
    Table english;
    Table vietnamese;
    std::string current = Localization::English;
    // Terms and patterns already reported, so a label refreshed every frame
    // logs its problem once instead of flooding the log.
    std::unordered_set<std::string> reportedMissing;
    std::unordered_set<std::string> reportedFallback;
    std::unordered_set<std::string> reportedPatterns;
};

// Built on the first call, so code that runs during static initialization of another source file
// still finds it constructed.
State& state() {
    static State s;
    return s;
}

// The loaded tables stay; what was reported is reported again in a new run.
BG_ON_PROCESS_RESET(ProcessReset::kEngine) {
    State& s = state();
    s.reportedMissing.clear();
    s.reportedFallback.clear();
    s.reportedPatterns.clear();
}

// Returns a reference into the state, not a copy; Get compares its address with the English table
// to know whether a fallback is left to try.
const Table& currentTable() {
    State& s = state();
    return s.current == Localization::Vietnamese ? s.vietnamese : s.english;
}

// Reads one language file into `out`. Entries whose value is not text are
// skipped with an error; the rest of the file still counts.
bool LoadTable(const std::string& path, Table& out) {
    // Cleared before the file is opened, so a failed reload leaves the table empty instead of
    // keeping texts from the earlier load.
    out.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Localization: cannot open " + path + "; its texts fall back to English or the terms");
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // No exceptions: a discarded value marks a parse failure (bad syntax or
    // ill-formed UTF-8, which the parser rejects too).
    nlohmann::json doc = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("Localization: " + path + " is not valid JSON text; its texts fall back to English or the terms");
        return false;
    }
    if (!doc.is_object()) {
        Log::Error("Localization: " + path + " must be one JSON object of \"term\": \"text\"; its texts fall back to English or the terms");
        return false;
    }
    // One bad value makes the result false, yet the good entries before and after it stay in the
    // table.
    bool clean = true;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!it.value().is_string()) {
            Log::Error("Localization: " + path + ": the value of term \"" + it.key() + "\" is not text; skipped");
            clean = false;
            continue;
        }
        out[it.key()] = it.value().get<std::string>();
    }
    return clean;
}

void ReportPattern(const std::string& pattern, const std::string& problem) {
    // insert().second is true only on the first insertion. The key is the whole pattern, so a
    // pattern with two problems logs just the first. Load leaves this set alone; the process reset
    // empties it.
    if (state().reportedPatterns.insert(pattern).second) {
        Log::Error("Localization: format \"" + pattern + "\": " + problem);
    }
}

std::string ShortestReal(double value) {
    return FloatText::Shortest(value);
}

// Applies a custom numeric format made of '0' digits with an optional
// fractional part ("0", "00", "0.0", "0.##"): zeros before the point are the
// least number of integer digits, the characters after it the decimals.
// Returns false when the format holds anything else.
bool ApplyNumericFormat(const Localization::FormatValue& value, std::string_view fmt, std::string& out) {
    // Without a point, find gives npos and substr(0, npos) takes the whole format: "00" has two
    // integer digits and no decimals, while "0.0#" splits into "0" and "0#".
    size_t point = fmt.find('.');
    std::string_view intPart = fmt.substr(0, point);
    std::string_view fracPart = point == std::string_view::npos ? std::string_view() : fmt.substr(point + 1);
    // At least one '0' must stand before the point, so ".00" is refused. A second point lands in
    // the fraction and fails the next check.
    if (intPart.empty() || intPart.find_first_not_of('0') != std::string_view::npos) return false;
    if (fracPart.find_first_not_of("0#") != std::string_view::npos) return false;
    if (point != std::string_view::npos && fracPart.empty()) return false;
    const int minDigits = static_cast<int>(intPart.size());
    const int decimals = static_cast<int>(fracPart.size());

    double number;
    if (const long long* i = std::get_if<long long>(&value)) {
        // Whole numbers without decimals stay in integer arithmetic, because a double cannot hold
        // every long long above 2^53 exactly.
        if (decimals == 0) {
            const bool negative = *i < 0;
            // Magnitude as unsigned so the smallest long long does not overflow.
            unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(*i)
                                                    : static_cast<unsigned long long>(*i);
            std::string digits = std::to_string(magnitude);
            // The padding counts digits only and the sign comes afterwards: -5 with "00" gives
            // "05", then "-05".
            if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
            out = negative ? "-" + digits : digits;
            return true;
        }
        number = static_cast<double>(*i);
    } else if (const double* d = std::get_if<double>(&value)) {
        number = *d;
    } else {
        // Texts ignore number formats, as a label would show them.
        out = std::get<std::string>(value);
        return true;
    }
    // NaN and infinity have no digits to round or pad, so they bypass the format.
    if (!std::isfinite(number)) {
        out = ShortestReal(number);
        return true;
    }
    // Round half away from zero, the way the game's timers and counters expect.
    const double scale = std::pow(10.0, decimals);
    // With "0.0", 2.25 becomes 22.5, rounds to 23 and gives 2.3. Left to snprintf alone, the exact
    // tie would print as 2.2. Working on the absolute value makes -2.25 give -2.3.
    double rounded = std::round(std::fabs(number) * scale) / scale;
    // A double can have 309 digits before the point; snprintf cuts off whatever exceeds the
    // buffer.
    char buf[400];
    // The printf width covers the whole text, so the point and decimals are added to the integer
    // digits: "00.0" gives width 4, and 3.5 prints as "03.5".
    std::snprintf(buf, sizeof buf, "%0*.*f", decimals > 0 ? minDigits + 1 + decimals : minDigits, decimals, rounded);
    std::string text = buf;
    if (fracPart.find('#') != std::string_view::npos) {
        // '#' decimals are optional: drop trailing zeros beyond the fixed ones.
        size_t fixed = fracPart.find_last_of('0');
        // Everything up to the last '0' in the fraction is fixed. "0.0#" keeps one decimal, so
        // "1.50" becomes "1.5"; "0.##" keeps none, so "2.00" shrinks to "2." and then loses its
        // point.
        size_t keep = fixed == std::string_view::npos ? 0 : fixed + 1;
        size_t dot = text.find('.');
        while (text.size() > dot + 1 + keep && text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // The sign is decided after rounding, so -0.04 with "0.0" shows "0.0" and not "-0.0".
    const bool negative = number < 0 && rounded != 0.0;
    out = negative ? "-" + text : text;
    return true;
}

std::string PlainText(const Localization::FormatValue& value) {
    if (const long long* i = std::get_if<long long>(&value)) return std::to_string(*i);
    if (const double* d = std::get_if<double>(&value)) return ShortestReal(*d);
    return std::get<std::string>(value);
}

} // namespace

bool Localization::Load(const std::string& langDir) {
    State& s = state();
    // New files may have new gaps, so terms reported for the earlier tables may be reported again.
    s.reportedMissing.clear();
    s.reportedFallback.clear();
    const std::string dir = langDir.empty() || langDir.back() == '/' ? langDir : langDir + "/";
    // Each result goes into its own variable so that both files are read even when the first
    // fails; joining the calls with && would skip the second.
    const bool englishOk = LoadTable(dir + English + ".json", s.english);
    const bool vietnameseOk = LoadTable(dir + Vietnamese + ".json", s.vietnamese);
    Log::Debug("Localization: " + std::to_string(s.english.size()) + " English and " +
               std::to_string(s.vietnamese.size()) + " Vietnamese texts from " + langDir);
    return englishOk && vietnameseOk;
}

std::string Localization::DefaultLangDir() {
    return AssetPaths::Folder("lang");
}

// Both tables stay loaded, so a switch reads no file and applies from the next lookup. The names
// are compared exactly, including case.
void Localization::SetLanguage(const std::string& name) {
    if (name == English || name == Vietnamese) {
        state().current = name;
        return;
    }
    Log::Error("Localization: unknown language \"" + name + "\"; using English");
    state().current = English;
}

std::string Localization::CurrentLanguage() { return state().current; }

// The character after "vi" must be a separator or the end, so "vie" selects English. The size test
// comes first and keeps the indexing within the string.
std::string Localization::LanguageForLocale(const std::string& locale) {
    // "vi", "vi_VN", "vi-VN", "vi_VN.UTF-8", any case.
    if (locale.size() >= 2 && (locale[0] == 'v' || locale[0] == 'V') && (locale[1] == 'i' || locale[1] == 'I') &&
        (locale.size() == 2 || locale[2] == '_' || locale[2] == '-' || locale[2] == '.')) {
        return Vietnamese;
    }
    return English;
}

// Returns a copy, so the text stays valid when a later Load replaces the tables.
std::string Localization::Get(const std::string& term) {
    State& s = state();
    const Table& table = currentTable();
    if (auto it = table.find(term); it != table.end()) return it->second;
    // When English is the current language its table has just been searched, so the second lookup
    // is skipped.
    if (&table != &s.english) {
        if (auto it = s.english.find(term); it != s.english.end()) {
            if (s.reportedFallback.insert(term).second) {
                Log::Debug("Localization: \"" + term + "\" has no " + s.current + " text; showing English");
            }
            return it->second;
        }
    }
    if (s.reportedMissing.insert(term).second) {
        Log::Error("Localization: no text for term \"" + term + "\"");
    }
    return term;
}

// Logs nothing and records nothing, so it can probe for a term without using up Get's one report.
bool Localization::Has(const std::string& term) {
    return currentTable().count(term) > 0 || state().english.count(term) > 0;
}

// The set merges terms present in both languages and gives the sorted order.
std::vector<std::string> Localization::Terms() {
    std::set<std::string> all;
    for (const auto& [term, text] : state().english) all.insert(term);
    for (const auto& [term, text] : state().vietnamese) all.insert(term);
    return {all.begin(), all.end()};
}

// Argument text goes straight to the output and is not scanned again, so braces inside an argument
// remain ordinary characters.
std::string Localization::FormatList(const std::string& pattern, const std::vector<FormatValue>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
            } else {
                ReportPattern(pattern, "a lone '}'");
                out += '}';
                ++i;
            }
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // Doubled braces were handled above, so this '{' opens a placeholder, which ends at the
        // next '}'.
        const size_t close = pattern.find('}', i + 1);
        if (close == std::string::npos) {
            ReportPattern(pattern, "a '{' without its '}'");
            out.append(pattern, i, std::string::npos);
            break;
        }
        // For "{0:00}" at i = 0, close is 5 and inside is "0:00"; the colon at 1 splits it into
        // index "0" and format "00". These views point into pattern and copy nothing.
        const std::string_view inside(pattern.data() + i + 1, close - i - 1);
        const size_t colon = inside.find(':');
        const std::string_view indexText = inside.substr(0, colon);
        const std::string_view fmt = colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
        size_t index = 0;
        auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        const std::string_view placeholder(pattern.data() + i, close - i + 1);
        // from_chars stops at the first non-digit without an error, so the end check is what
        // refuses "1x". A sign, a leading space or an overflowing number also ends here.
        if (indexText.empty() || ec != std::errc() || end != indexText.data() + indexText.size()) {
            ReportPattern(pattern, "placeholder " + std::string(placeholder) + " has no argument number");
            out += placeholder;
        } else if (index >= args.size()) {
            ReportPattern(pattern, "placeholder " + std::string(placeholder) + " has no argument (" +
                                       std::to_string(args.size()) + " given)");
            out += placeholder;
        } else if (colon == std::string_view::npos) {
            out += PlainText(args[index]);
        } else {
            std::string formatted;
            if (ApplyNumericFormat(args[index], fmt, formatted)) {
                out += formatted;
            } else {
                // An empty format, as in "{0:}", lands here too. The value is still shown, only
                // without the requested formatting.
                ReportPattern(pattern, "unsupported number format in " + std::string(placeholder));
                out += PlainText(args[index]);
            }
        }
        i = close + 1;
    }
    return out;
}
