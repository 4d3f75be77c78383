#pragma once
#include <map>
#include <string>
#include <vector>

// What the autoplayer saw of each battle it played, for the balance report:
// one row per battle (a lost stage and its retries each get a row), with
// the upgrades bought on the hub visit that followed it.
class BalanceLog {
public:
    struct Battle {
        int stage = 0;    // shown number, 1..75
        int attempt = 1;  // 1 for the first try of the stage
        std::string result;  // "won", "lost", "gave up"
        int stars = 0;
        float seconds = 0;      // game time from the opening to the decision
        float healthLeft = 0;   // the hero's health at the decision, 0..1
        int coins = 0;          // earned: pickups and the win screen's pay
        int gems = 0;
        double heapMB = 0;      // live heap when the result window showed
        std::map<std::string, int> upgrades;  // bought before it, by screen
    };

    void Add(const Battle& b);
    // Counts one upgrade of `what` towards the next battle's row.
    void AddUpgrade(const std::string& what);
    const std::map<std::string, int>& Pending() const { return pending_; }
    int AttemptsAt(int stage) const;  // rows already written for the stage
    const std::vector<Battle>& Battles() const { return battles_; }
    void Clear() {
        battles_.clear();
        pending_.clear();
    }

    // Comma-separated, one header line and a row per battle.
    std::string Csv() const;
    bool WriteCsv(const std::string& path, std::string& error) const;
    static std::string UpgradesText(const std::map<std::string, int>& u);  // "hero 2; sword 1"

private:
    std::vector<Battle> battles_;
    std::map<std::string, int> pending_;
};
