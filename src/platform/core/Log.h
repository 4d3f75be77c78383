#pragma once
#include <string>
#include <vector>

// The game logs only two kinds of line: debug notes and errors. Errors are
// also kept in memory so tests and the console can tell that one happened.
class Log {
public:
    static void Debug(const std::string& line);
    static void Error(const std::string& line);
    static const std::vector<std::string>& Errors();
    static void ClearErrors();
    static void SetQuiet(bool quiet);  // tests keep stderr clean
};
