#include "platform/core/Log.h"
#include <cstdio>

namespace {
std::vector<std::string>& errorList() { static std::vector<std::string> e; return e; }
bool& quietFlag() { static bool q = false; return q; }
}

void Log::Debug(const std::string& line) {
    if (!quietFlag()) std::fprintf(stderr, "%s\n", line.c_str());
}
void Log::Error(const std::string& line) {
    errorList().push_back(line);
    if (!quietFlag()) std::fprintf(stderr, "error: %s\n", line.c_str());
}
const std::vector<std::string>& Log::Errors() { return errorList(); }
void Log::ClearErrors() { errorList().clear(); }
void Log::SetQuiet(bool quiet) { quietFlag() = quiet; }
