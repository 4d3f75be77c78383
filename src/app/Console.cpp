/*
 * Looks up the first word of a line in a command table and runs its handler on the rest. RunScript
 * feeds lines to Execute, which strips the comment, splits the arguments and gives the handler a
 * fresh Context that carries output and error back. The table, the engine pointer and the quit
 * flag are shared by the whole program: RegisterBuiltins must run before the built-in names are
 * found, and SetEngine before commands that advance frames can work.
 */
#include "app/Console.h"
#include <cmath>
#include <iostream>
#include <sstream>
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/RenderModule.h"

namespace {
struct Command {
    std::string usage;
    Console::Handler handler;
};
// A static inside the function is built on first use, so registering works even during another
// file's static initialization. The map keeps names sorted, which is the order help prints.
std::map<std::string, Command>& commands() {
    static std::map<std::string, Command> c;
    return c;
}
// Borrowed, not owned. It is null until SetEngine is called, so commands that can't do without a
// game call needEngine first.
Engine* g_engine = nullptr;
// Stays true until ResetQuit; while it is set, RunScript reads no further lines.
bool g_quit = false;

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool needEngine(Console::Context& c) {
    if (!g_engine) { c.error = "no game is running"; return false; }
    return true;
}

// The value of get/set/expect is everything after the expression, so texts
// with spaces and arrays like [1, 0, 2] need no extra quoting.
bool splitExprValue(Console::Context& c, std::string& expr, std::string& value) {
    std::string r = trim(c.rest);
    size_t sp = r.find_first_of(" \t");
    if (sp == std::string::npos) { c.error = "expected an expression and a value"; return false; }
    expr = r.substr(0, sp);
    // r is trimmed, so a blank found in it has text after it and the value can't come out empty.
    value = trim(r.substr(sp));
    return true;
}

// One command advances at most an hour of game time, so a typo such as
// "wait 1e17" fails on its line instead of running for ever.
constexpr double kMaxWaitSeconds = 3600;
// The same hour in frames: 3600 s at 60 a second is 216000, the limit the frames command's error
// text names.
constexpr int kMaxFrames = 3600 * 60;

bool runFrames(Console::Context& c, long frames) {
    if (!needEngine(c)) return false;
    // Asks before each frame, so a quit during a long wait cuts it short; the command still
    // succeeds, having run fewer frames.
    for (long i = 0; i < frames && !g_engine->QuitRequested(); ++i) g_engine->Tick(1.f / 60.f);
    return true;
}
}  // namespace

void Console::Register(const std::string& name, const std::string& usage, Handler handler) {
    commands()[name] = {usage, std::move(handler)};
}
bool Console::Has(const std::string& name) { return commands().count(name) > 0; }

std::vector<std::string> Console::Usage() {
    std::vector<std::string> out;
    for (auto& [name, cmd] : commands()) out.push_back(cmd.usage);
    return out;
}

void Console::SetEngine(Engine* engine) { g_engine = engine; }
Engine* Console::GetEngine() { return g_engine; }
bool Console::QuitRequested() { return g_quit; }
void Console::ResetQuit() { g_quit = false; }

std::string Console::StripComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // A quote after a backslash doesn't open or close a text. In echo "a # b" # note, the
        // first # is kept and the second one cuts the line.
        if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

std::vector<std::string> Console::Tokenize(const std::string& text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size()) break;
        std::string tok;
        // A quoted token keeps its quotes, so a handler that wants the bare text must remove them.
        // Quotes group words only at a token's start: "a b" is one token, but x="a b" splits at
        // the blank.
        if (text[i] == '"') {
            size_t s = i++;
            while (i < text.size() && !(text[i] == '"' && text[i - 1] != '\\')) ++i;
            // With no closing quote, i has stopped at the end of the text; min keeps the length
            // inside it and the token takes all that is left.
            tok = text.substr(s, std::min(i + 1, text.size()) - s);
            ++i;
        } else {
            size_t s = i;
            while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
            tok = text.substr(s, i - s);
        }
        out.push_back(tok);
    }
    return out;
}

bool Console::Execute(const std::string& rawLine, std::string& output, std::string& error) {
    std::string line = trim(StripComment(rawLine));
    if (line.empty()) return true;
    size_t sp = line.find_first_of(" \t");
    std::string name = line.substr(0, sp);
    auto it = commands().find(name);
    if (it == commands().end()) {
        error = "unknown command \"" + name + "\"";
        return false;
    }
    Context ctx;
    // A lone command name leaves sp at npos, and substr would throw on that, hence the empty rest.
    ctx.rest = sp == std::string::npos ? "" : trim(line.substr(sp));
    ctx.args = Tokenize(ctx.rest);
    // A command may move anything, around the frames it runs or not.
    RenderModule::ForgetLayout();
    bool ok = it->second.handler(ctx);
    RenderModule::ForgetLayout();
    output = ctx.output;
    error = ctx.error;
    return ok;
}

int Console::RunScript(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string line;
    int number = 0;
    while (!g_quit && std::getline(in, line)) {
        // Counts blank and comment lines too, so the number in an error message matches the line
        // in the script.
        ++number;
        std::string output, error;
        bool ok = Execute(line, output, error);
        // Comes before the result is checked, so a failing command's lines still appear, flushed
        // ahead of its error.
        out << output;
        out.flush();
        if (!ok) {
            err << "line " << number << ": " << error << "\n";
            return 1;
        }
    }
    return 0;
}

void Console::RegisterBuiltins() {
    Register("help", "help — lists the commands", [](Context& c) {
        for (auto& u : Usage()) c.Print(u);
        return true;
    });
    Register("get", "get EXPR — prints EXPR = VALUE", [](Context& c) {
        if (c.args.size() != 1) { c.error = "usage: get EXPR"; return false; }
        NodePtr n = Reflection::Resolve(c.args[0], c.error);
        if (!n) return false;
        c.Print(c.args[0] + " = " + n->Format());
        return true;
    });
    Register("set", "set EXPR VALUE — changes a game-state member", [](Context& c) {
        std::string expr, value;
        if (!splitExprValue(c, expr, value)) return false;
        NodePtr n = Reflection::Resolve(expr, c.error);
        if (!n) return false;
        // Set gets c.error to put its reason in; the expression is then added in front.
        if (!n->Set(value, c.error)) { c.error = expr + ": " + c.error; return false; }
        return true;
    });
    Register("expect", "expect EXPR VALUE — fails unless EXPR equals VALUE", [](Context& c) {
        std::string expr, value;
        if (!splitExprValue(c, expr, value)) return false;
        NodePtr n = Reflection::Resolve(expr, c.error);
        if (!n) return false;
        if (!n->Equals(value)) {
            c.error = "expected " + expr + " = " + value + ", got " + n->Format();
            return false;
        }
        return true;
    });
    Register("call", "call CLASS.OPERATION [ARGS...] — runs a game operation", [](Context& c) {
        if (c.args.empty()) { c.error = "usage: call CLASS.OPERATION [ARGS...]"; return false; }
        NodePtr n = Reflection::Resolve(c.args[0], c.error);
        if (!n) return false;
        // The first argument names the operation; the others are passed on as text, with any
        // quotes still on.
        std::vector<std::string> args(c.args.begin() + 1, c.args.end());
        std::string result;
        if (!n->Call(args, result, c.error)) { c.error = c.args[0] + " " + c.error; return false; }
        if (!result.empty()) c.Print(result);
        return true;
    });
    Register("wait", "wait SECONDS — advances the game in 1/60 s frames", [](Context& c) {
        double s;
        if (c.args.size() != 1 || !ValueText::ParseDouble(c.args[0], s) || s < 0 || s > kMaxWaitSeconds) {
            c.error = "usage: wait SECONDS (a number of seconds from 0 to 3600)";
            return false;
        }
        // Rounds to the nearest frame: 0.02 s is 1.2, so one frame, and 0.005 s is 0.3, so none.
        return runFrames(c, std::lround(s * 60.0));
    });
    Register("frames", "frames N — advances the game N frames of 1/60 s", [](Context& c) {
        int n;
        if (c.args.size() != 1 || !ValueText::ParseInt(c.args[0], n) || n < 0 || n > kMaxFrames) {
            c.error = "usage: frames N (a whole number from 0 to 216000)";
            return false;
        }
        return runFrames(c, n);
    });
    Register("scene", "scene NAME — loads a scene", [](Context& c) {
        if (c.args.size() != 1) { c.error = "usage: scene NAME"; return false; }
        // Comes before the engine check, so an unknown name is reported even when no game is
        // running.
        if (!SceneManager::HasScene(c.args[0])) {
            c.error = "no scene named " + c.args[0];
            return false;
        }
        if (!needEngine(c)) return false;
        SceneManager::LoadScene(c.args[0]);
        g_engine->Tick(1.f / 60.f);  // the load applies at the end of a frame
        return true;
    });
    Register("pause", "pause — sends the application pause notification", [](Context& c) {
        if (!needEngine(c)) return false;
        g_engine->SendApplicationPause(true);
        return true;
    });
    Register("resume", "resume — sends the application resume notification", [](Context& c) {
        if (!needEngine(c)) return false;
        g_engine->SendApplicationPause(false);
        return true;
    });
    Register("quit", "quit — ends the game (sends the quit notification)", [](Context& c) {
        // Set whether or not there is an engine, so a script can end itself without a game.
        g_quit = true;
        if (g_engine) g_engine->Quit();
        return true;
    });
    Register("echo", "echo TEXT — prints TEXT", [](Context& c) {
        c.Print(c.rest);
        return true;
    });
}
