#include <iostream>
#include <string>
#include <vector>
#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine options = CommandLine::Parse(args);
    if (!options.error.empty()) {
        std::cerr << "bladeguard: " << options.error << "\n";
        return 2;
    }
    return GameApp::Run(options);
}
