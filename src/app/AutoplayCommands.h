#pragma once

// The console's `autoplay` command (on, off, status, until, report).
class AutoplayCommands {
public:
    static void Register();
};
