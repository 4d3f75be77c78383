#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

class Engine;

// The game's command console: the same commands come from a script file,
// standard input, or the in-game console. A command either succeeds (and may
// print lines) or fails with a reason.
class Console {
public:
    struct Context {
        std::vector<std::string> args;  // words after the command name
        std::string rest;               // the raw text after the command name
        std::string output;             // lines to print
        std::string error;              // why it failed
        void Print(const std::string& line) { output += line + "\n"; }
    };
    using Handler = std::function<bool(Context&)>;

    static void Register(const std::string& name, const std::string& usage, Handler handler);
    static bool Has(const std::string& name);
    static std::vector<std::string> Usage();

    static void SetEngine(Engine* engine);
    static Engine* GetEngine();

    // Runs one line; comments and blank lines succeed without doing anything.
    static bool Execute(const std::string& line, std::string& output, std::string& error);
    // Runs a whole script; returns the exit status (0 ok, 1 first failure).
    static int RunScript(std::istream& in, std::ostream& out, std::ostream& err);
    // True once a script or a command asked the game to quit.
    static bool QuitRequested();
    static void ResetQuit();

    static std::vector<std::string> Tokenize(const std::string& text);
    static std::string StripComment(const std::string& line);

    static void RegisterBuiltins();
};
