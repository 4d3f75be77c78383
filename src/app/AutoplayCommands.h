#pragma once

// The console's `autoplay` command (on, off, status, until, report) and
// `memory`, the figures the soak and the benchmarks read.
class AutoplayCommands {
public:
    static void Register();
};
