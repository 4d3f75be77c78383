/*
 * Registers console commands that trigger game events, save or load the game, and read or write
 * stored values. A handler that returns false has put the reason into c.error first.
 */
#include "app/GameCommands.h"
#include "app/Console.h"
#include "missions/EventManager.h"
#include "platform/core/Reflection.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/SaveGameController.h"

namespace {
// Event values from the console: whole numbers, true/false, or none.
bool parseEventValue(const std::string& text, EventValue& out, std::string& error) {
    int i;
    bool b;
    // Whole numbers are tried first, so 1 becomes a number and not true. An unknown word leaves
    // out untouched.
    if (ValueText::ParseInt(text, i)) out = EventValue(i);
    else if (text == "true" || text == "false") { ValueText::ParseBool(text, b); out = EventValue(b); }
    else if (text == "none") out = EventValue();
    else { error = "event values are whole numbers, true, false or none, not \"" + text + "\""; return false; }
    return true;
}
}

void GameCommands::Register() {
    Console::Register("event", "event NAME [V1 [V2 [V3]]] — triggers a named event", [](Console::Context& c) {
        if (c.args.empty() || c.args.size() > 4) { c.error = "usage: event NAME [V1 [V2 [V3]]]"; return false; }
        // Values left out stay default-made, the same as typing none. The limit of four arguments
        // above keeps i - 1 inside the array.
        EventValue v[3];
        for (size_t i = 1; i < c.args.size(); ++i)
            if (!parseEventValue(c.args[i], v[i - 1], c.error)) return false;
        EventManager::TriggerEvent(ValueText::Unquote(c.args[0]), v[0], v[1], v[2]);
        return true;
    });
    Console::Register("save", "save — writes the whole game state to stored settings", [](Console::Context& c) {
        SaveGameController::SaveGame();
        return true;
    });
    Console::Register("load", "load — reads the game state back from stored settings", [](Console::Context& c) {
        SaveGameController::LoadGame();
        return true;
    });
    Console::Register("store", "store KEY [TEXT] — prints (or writes as text) a raw stored value", [](Console::Context& c) {
        if (c.args.empty()) { c.error = "usage: store KEY [TEXT]"; return false; }
        std::string key = ValueText::Unquote(c.args[0]);
        if (c.args.size() == 1) {
            auto v = PlayerPrefs::RawValue(key);
            c.Print(v ? *v : "none");
            return true;
        }
        // Cut from the unsplit text so that spaces inside the value survive. The search uses
        // args[0] and not key, since key may have lost its quotes and so have another length.
        std::string rest = c.rest.substr(c.rest.find(c.args[0]) + c.args[0].size());
        size_t b = rest.find_first_not_of(" \t");
        // The npos check is needed because substr throws when asked to start there.
        PlayerPrefs::SetString(key, ValueText::Unquote(b == std::string::npos ? "" : rest.substr(b)));
        return true;
    });
}
