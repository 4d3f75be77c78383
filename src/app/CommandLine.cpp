/*
 * Turns the argument list into a CommandLine and supplies the help text. One left-to-right pass
 * sets a field per option and ends at the first error, so a caller must check error before using
 * the other fields. When an option is repeated, its last value stands.
 */
#include "app/CommandLine.h"
#include <charconv>
#include <cstdlib>

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    // Takes the argument after the flag and moves i onto it, so the loop's own step goes past it:
    // with "--seed" "7", i goes from 0 to 1 here and to 2 in the loop. A missing or empty value
    // sets the error.
    auto value = [&](size_t& i, const std::string& flag) -> std::optional<std::string> {
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            cl.error = flag + " needs a value";
            return std::nullopt;
        }
        return args[++i];
    };
    for (size_t i = 0; i < args.size() && cl.error.empty(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") cl.help = true;
        else if (a == "--version") cl.version = true;
        else if (a == "--headless") cl.headless = true;
        else if (a == "--data-dir") cl.dataDir = value(i, a);
        else if (a == "--script") { cl.script = value(i, a); }
        else if (a == "--scene") cl.scene = value(i, a);
        else if (a == "--test-start") cl.testStart = true;
        else if (a == "--measure") {
            auto v = value(i, a);
            if (!v) break;
            char* end = nullptr;
            double secs = std::strtod(v->c_str(), &end);
            // The end check refuses trailing text such as 5x. The range test is negated so that
            // NaN, which fails every comparison, is refused too; 0 is refused and 3600 passes.
            if (end != v->c_str() + v->size() || !(secs > 0 && secs <= 3600))
                cl.error = "--measure needs a number of seconds from 0 to 3600, not \"" + *v + "\"";
            else cl.measureSeconds = secs;
        }
        else if (a == "--autoplay") cl.autoplay = true;
        else if (a == "--seed") {
            auto v = value(i, a);
            if (!v) break;
            uint32_t s = 0;
            auto r = std::from_chars(v->data(), v->data() + v->size(), s);
            // For an unsigned type from_chars takes no sign, so -1 fails, and 4294967296 comes
            // back as out of range. The pointer check refuses 12abc.
            if (r.ec != std::errc() || r.ptr != v->data() + v->size()) cl.error = "--seed needs a whole number from 0 to 4294967295, not \"" + *v + "\"";
            else cl.seed = s;
        } else {
            cl.error = "unknown option \"" + a + "\" (try --help)";
        }
    }
    // Checked after the loop, so the order of the two options doesn't matter.
    if (cl.error.empty() && cl.testStart && cl.scene) cl.error = "--test-start and --scene both name the first scene; give one";
    return cl;
}

std::string CommandLine::HelpText() {
    return "Usage: bladeguard [options]\n"
           "\n"
           "  --help             show this help and exit\n"
           "  --version          show the version and exit\n"
           "  --headless         run without a window (draws off screen)\n"
           "  --data-dir DIR     where stored settings live (default: the user's data folder)\n"
           "  --seed N           seed the random source (same seed, same game)\n"
           "  --script FILE      run console commands from FILE ('-' = standard input) and exit\n"
           "  --scene NAME       start in the scene NAME (default: the start-up screens)\n"
           "  --measure SECONDS  play in the window that long (after --script) and print frame times\n"
           "  --test-start       start on the test start screen (test mode switch)\n"
           "  --autoplay         the game plays itself through its own controls; headless and\n"
           "                     without --script it plays the whole campaign and exits\n";
}
