/*
 * Keeps battle rows in the order they were added and turns them into CSV. Upgrade counts gather in
 * a pending map until the next battle is added, which takes them over and empties the map. The
 * text is built in memory, then written in one go.
 */
#include "app/BalanceLog.h"
#include <cstdio>
#include <fstream>

void BalanceLog::Add(const Battle& b) {
    battles_.push_back(b);
    // Adds to counts the battle already carries: hero 1 in it and hero 2 pending give hero 3.
    for (const auto& [what, n] : pending_) battles_.back().upgrades[what] += n;
    pending_.clear();
}

void BalanceLog::AddUpgrade(const std::string& what) { ++pending_[what]; }

int BalanceLog::AttemptsAt(int stage) const {
    int n = 0;
    for (const Battle& b : battles_) n += b.stage == stage;
    return n;
}

std::string BalanceLog::UpgradesText(const std::map<std::string, int>& u) {
    std::string s;
    for (const auto& [what, n] : u) {
        if (!s.empty()) s += "; ";
        s += what + " " + std::to_string(n);
    }
    return s;
}

std::string BalanceLog::Csv() const {
    std::string out = "stage,attempt,result,stars,seconds,health_left,coins,gems,heap_mb,upgrades\n";
    char line[256];
    for (const Battle& b : battles_) {
        std::snprintf(line, sizeof line, "%d,%d,%s,%d,%.1f,%.3f,%d,%d,%.1f,", b.stage, b.attempt, b.result.c_str(),
                      b.stars, b.seconds, b.healthLeft, b.coins, b.gems, b.heapMB);
        out += line;
        out += UpgradesText(b.upgrades) + "\n";  // no commas in it: "; " separates
    }
    return out;
}

bool BalanceLog::WriteCsv(const std::string& path, std::string& error) const {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) {
        error = "cannot write " + path;
        return false;
    }
    f << Csv();
    // Closing flushes the buffered text, so a write failure that shows only then is caught by the
    // check below.
    f.close();
    if (!f) {
        error = "could not finish writing " + path;
        return false;
    }
    return true;
}
