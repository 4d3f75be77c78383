#include <iostream>
#include <string>
#include <vector>
#include "app/CommandLine.h"
#include "app/GameApp.h"
#ifdef BLADEGUARD_WEB
#include <emscripten.h>
#include "app/Console.h"

// The page and its tests reach the console through this, as scripts do on
// the desktop: one command a call, answered "ok" plus its lines, or "error: ".
extern "C" EMSCRIPTEN_KEEPALIVE const char* bladeguard_console(const char* line) {
    static std::string reply;
    std::string out, err;
    const bool ok = Console::Execute(line ? line : "", out, err);
    reply = ok ? "ok\n" + out : "error: " + err + "\n";
    return reply.c_str();
}
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine options = CommandLine::Parse(args);
    if (!options.error.empty()) {
        std::cerr << "bladeguard: " << options.error << "\n";
        return 2;
    }
    return GameApp::Run(options);
}
