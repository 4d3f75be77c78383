#include "app/GameApp.h"
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include "app/Autoplay.h"
#include "app/AutoplayCommands.h"
#include "app/BattleCommands.h"
#include "app/Console.h"
#include "app/ConsoleOverlay.h"
#include "app/FrameMeter.h"
#include "app/GameCommands.h"
#include "app/GameStateFields.h"
#include "app/PhysicsOverlay.h"
#include "app/Services.h"
#include "services/ServicesRegistry.h"
#include "app/ScreenCommands.h"
#include "app/ToolCommands.h"
#include "app/gallery/GalleryScene.h"
#include "audio/AudioController.h"
#include "battle/BattleRegistry.h"
#include "flow/FlowRegistry.h"
#include "platform/anim/SkeletonAnimation.h"
#include "app/viewer/ViewerScene.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/InputHelpOverlay.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Display.h"
#include "platform/ui/RenderModule.h"
#include "platform/system/AppServices.h"
#include "platform/system/FrameLoop.h"
#include "platform/system/MemoryPolicy.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/text/Localization.h"
#include "screens/ScreensRegistry.h"
#include "state/GameSettings.h"

namespace {
std::string defaultDataDir() { return AppServices::UserDataFolder(); }

int runScript(const std::string& path) {
    if (path == "-") return Console::RunScript(std::cin, std::cout, std::cerr);
    std::error_code ec;
    std::ifstream in(path);
    // A folder opens as a stream that simply has no lines; that is not a
    // script that ran.
    if (!in || std::filesystem::is_directory(path, ec)) {
        std::cerr << "bladeguard: cannot read script " << path << "\n";
        return 2;
    }
    return Console::RunScript(in, std::cout, std::cerr);
}
}  // namespace

GameApp::GameApp() = default;
GameApp::~GameApp() = default;

bool GameApp::Frame() {
    // Real frame times drive the clock; the engine clamps long frames.
    const double now = AppServices::MonotonicSeconds();
    if (lastCounter_ == 0) lastCounter_ = now;
    float dt = static_cast<float>(now - lastCounter_);
    lastCounter_ = now;
    engine_->Tick(dt);
    Display::PaceFrame();
    if (meter_) {
        meter_->Mark();
        if (meter_->Elapsed() >= measureSeconds_) {
            std::cout << meter_->Report() << std::endl;
            return false;
        }
    }
    return !engine_->QuitRequested() && !Console::QuitRequested();
}

void GameApp::Finish() {
    engine_->SendApplicationQuit();
    engine_->Frames(1);
    Audio::Shutdown();
    Display::Shutdown();
    PlayerPrefs::Close();
    engine_.reset();
}

int GameApp::Run(const CommandLine& options) {
    if (options.help) {
        std::cout << CommandLine::HelpText();
        return 0;
    }
    if (options.version) {
        std::cout << "bladeguard " << BLADEGUARD_VERSION << "\n";
        return 0;
    }
    MemoryPolicy::ReturnBigBlocksOnFree();

    std::string dataDir = options.dataDir ? *options.dataDir : defaultDataDir();
    if (dataDir.empty()) {
        std::cerr << "bladeguard: no folder for stored settings (use --data-dir DIR)\n";
        return 2;
    }
    // Open has logged what it found and what it did; this line only says
    // what follows for the run.
    if (!PlayerPrefs::Open(dataDir)) Log::Error("progress made in this run will not be kept in " + dataDir);

    uint32_t seed = options.seed ? *options.seed
                                 : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::InitState(seed);
    Localization::Load(Localization::DefaultLangDir());

    DisplayOptions display;
    display.headless = options.headless;
    if (!Display::Init(display)) {
        if (options.headless) {
            std::cerr << "bladeguard: the off-screen display could not be made\n";
            return 2;
        }
        // No desktop to open a window on: keep playing off screen so a
        // script still runs, and say so.
        Log::Error("no window could be opened; running off screen");
        display.headless = true;
        if (!Display::Init(display)) return 2;
    }
    AppServices::SetHeadless(display.headless);
    if (!display.headless) AppServices::SetAlertParent(Display::Window());
    // Clips are synthesised when the game first asks for them (the sound
    // controller loads the menu music and the effects at once, a battle its
    // music), so no track sits in memory before it is wanted.
    Audio::Init(display.headless);
    // Volumes, language, fullscreen and focus pausing as the player left them.
    GameSettings::Load();

    // The engine lives on the heap: in the browser the page keeps calling the
    // frame loop after Run has returned.
    auto app = std::unique_ptr<GameApp>(new GameApp());
    app->engine_ = std::make_unique<Engine>();
    Engine& engine = *app->engine_;
    RenderModule::Install(engine);
    ConsoleOverlay::Install(engine);
    PhysicsOverlay::Install();
    Physics2D::Install(engine);
    SkeletonAnimation::Install(engine);
    RegisterGalleryScene();
    RegisterViewerScene();
    RegisterBattle();
    RegisterScreens();
    RegisterServices();
    RegisterFlow();
    AudioController::RegisterConsoleFields();
    Console::SetEngine(&engine);
    Console::RegisterBuiltins();
    GameCommands::Register();
    ToolCommands::Register();
    ScreenCommands::Register();
    BattleCommands::Register();
    AutoplayCommands::Register();
    GameStateFields::Register();
    Services::Create();
    // The key list (F1) is there on every screen.
    GameObject* help = GameObject::Create("InputHelp");
    help->AddComponent<InputHelpOverlay>();
    DontDestroyOnLoad(help);

    if (options.scene || options.testStart) {
        const std::string first = options.testStart ? "TestStart" : *options.scene;
        if (!SceneManager::LoadScene(first)) {
            std::cerr << "bladeguard: no scene named " << first << "\n";
            return 2;
        }
        engine.Tick(1.f / 60.f);
    } else if (!options.script && (!display.headless || options.autoplay)) {
        // A player starts at the first screen the build has: the start-up
        // flow once it exists, else straight into a battle, else the gallery.
        for (const char* first : {"LoadingFirst", "GamePlay", "Gallery"})
            if (SceneManager::HasScene(first)) {
                SceneManager::LoadScene(first);
                break;
            }
    }

    int status = 0;
    if (options.autoplay) Autoplay::Begin();
    if (options.autoplay && display.headless && !options.script) {
        // The whole campaign, then the figures of every battle on the way.
        std::string out, err;
        const bool ok = Console::Execute("autoplay until 75", out, err);
        std::cout << out;
        if (!ok) std::cerr << "bladeguard: " << err << "\n";
        app->Finish();
        return ok ? 0 : 1;
    }
    if (options.measureSeconds) {
        // A benchmark run: the script sets the scene up, then the window
        // plays on the real clock while frame times are taken.
        if (options.script) status = runScript(*options.script);
        if (status != 0) {
            app->Finish();
            return status;
        }
        app->measureSeconds_ = *options.measureSeconds;
        app->meter_ = std::make_unique<FrameMeter>();
        app->meter_->Start();
    } else if (options.script || display.headless) {
        status = runScript(options.script ? *options.script : "-");
        app->Finish();
        return status;
    }
    GameApp* running = app.release();
    FrameLoop::Run([running] { return running->Frame(); },
                   [running] {
                       running->Finish();
                       delete running;
                   });
    return status;
}
