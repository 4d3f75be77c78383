/*
 * Converts console words to typed values, with the overload chosen by the type of the output. A
 * failed read puts the quoted word and the reason in error, and ReadAll adds the usage line.
 */
#include "platform/core/ConsoleArgs.h"
#include "platform/core/Reflection.h"

namespace ConsoleArgs {

bool Read(const std::string& text, int& out, std::string& error) {
    if (ValueText::ParseInt(text, out)) return true;
    error = "\"" + text + "\" is not a whole number";
    return false;
}

bool Read(const std::string& text, double& out, std::string& error) {
    if (ValueText::ParseDouble(text, out)) return true;
    error = "\"" + text + "\" is not a number";
    return false;
}

bool Read(const std::string& text, float& out, std::string& error) {
    // Reading through the double overload gives both types the same syntax and error wording; out
    // stays untouched on failure.
    double d = 0;
    if (!Read(text, d, error)) return false;
    out = static_cast<float>(d);
    return true;
}

bool Read(const std::string& text, bool& out, std::string& error) {
    if (ValueText::ParseBool(text, out)) return true;
    error = "\"" + text + "\" is not true or false";
    return false;
}

// Any text is accepted, so the error argument is unused.
bool Read(const std::string& text, std::string& out, std::string&) {
    out = ValueText::Unquote(text);
    return true;
}

std::string Usage(const std::string& cls, const std::string& name, const std::vector<std::string>& placeholders,
                  const std::vector<bool>& optional) {
    std::string out = "usage: call " + cls + "." + name;
    // Both lists run in parallel, one entry per parameter: N and an optional TEXT become "N
    // [TEXT]".
    for (size_t i = 0; i < placeholders.size(); ++i)
        out += optional[i] ? " [" + placeholders[i] + "]" : " " + placeholders[i];
    return out;
}

}  // namespace ConsoleArgs
