// The console script reader with the game state reachable by name: any
// script runs to its end or stops on a line with a reason, without a game
// running (so no command can advance time).
#include <cstdint>
#include <sstream>
#include <string>
#include "app/Console.h"
#include "app/GameStateFields.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log::ClearErrors();  // the log keeps every error; one input at a time
    static const bool ready = [] {
        Log::SetQuiet(true);
        Console::RegisterBuiltins();
        GameStateFields::Register();
        return true;
    }();
    (void)ready;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    const int status = Console::RunScript(in, out, err);
    Console::ResetQuit();
    return status == 0 || status == 1 ? 0 : (__builtin_trap(), 0);
}
