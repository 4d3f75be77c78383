#pragma once
#include <optional>
#include <string>
#include <vector>
#include "missions/QuestMain.h"

// Mission lists as stored text: {"Items":[{"idQuest":..,"starQuest":..,
// "progress":..,"receive":..}, ...]}, members always in that order.
class JsonHelper {
public:
    // prettyPrint: indented, one member per line (the stored form).
    static std::string ToJson(const std::vector<QuestMain>& list, bool prettyPrint = false);
    // Any whitespace is accepted. Text that is not such an object gives
    // nullopt (with the reason in *error when asked); it never throws. A
    // record member that is missing reads as 0.
    static std::optional<std::vector<QuestMain>> FromJson(const std::string& text, std::string* error = nullptr);
};
