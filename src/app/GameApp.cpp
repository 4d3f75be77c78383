#include "app/GameApp.h"
#include <SDL.h>
#include <chrono>
#include <fstream>
#include <iostream>
#include "app/Console.h"
#include "app/GameCommands.h"
#include "app/GameStateFields.h"
#include "app/Services.h"
#include "app/ToolCommands.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/text/Localization.h"

namespace {
std::string defaultDataDir() {
    char* p = SDL_GetPrefPath("Bladeguard", "Bladeguard");
    if (!p) return "";
    std::string dir = p;
    SDL_free(p);
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
}

int runScript(const std::string& path) {
    if (path == "-") return Console::RunScript(std::cin, std::cout, std::cerr);
    std::ifstream in(path);
    if (!in) {
        std::cerr << "bladeguard: cannot read script " << path << "\n";
        return 2;
    }
    return Console::RunScript(in, std::cout, std::cerr);
}
}  // namespace

int GameApp::Run(const CommandLine& options) {
    if (options.help) {
        std::cout << CommandLine::HelpText();
        return 0;
    }
    if (options.version) {
        std::cout << "bladeguard " << BLADEGUARD_VERSION << "\n";
        return 0;
    }

    std::string dataDir = options.dataDir ? *options.dataDir : defaultDataDir();
    if (dataDir.empty()) {
        std::cerr << "bladeguard: no folder for stored settings (use --data-dir DIR)\n";
        return 2;
    }
    if (!PlayerPrefs::Open(dataDir)) Log::Error("stored settings could not be opened in " + dataDir + "; progress will not be kept");

    uint32_t seed = options.seed ? *options.seed
                                 : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::InitState(seed);
    Localization::Load(Localization::DefaultLangDir());

    Engine engine;
    Console::SetEngine(&engine);
    Console::RegisterBuiltins();
    GameCommands::Register();
    ToolCommands::Register();
    GameStateFields::Register();
    Services::Create();

    if (options.scene) {
        if (!SceneManager::LoadScene(*options.scene)) {
            std::cerr << "bladeguard: no scene named " << *options.scene << "\n";
            return 2;
        }
        engine.Tick(1.f / 60.f);
    }

    int status = 0;
    if (options.script) {
        status = runScript(*options.script);
    } else if (options.headless) {
        status = runScript("-");
    } else {
        std::cerr << "bladeguard: the window is not available in this build yet; use --headless\n";
        status = 2;
    }
    engine.SendApplicationQuit();
    engine.Frames(1);
    PlayerPrefs::Close();
    return status;
}
