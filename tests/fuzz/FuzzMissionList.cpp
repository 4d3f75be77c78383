// Stored mission lists: any text either fails to read or gives a list that,
// once checked against the mission tables, has each record at its id, and
// writes and reads back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include "missions/DataController.h"
#include "missions/JsonHelper.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log::ClearErrors();  // the log keeps every error; one input at a time
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto list = JsonHelper::FromJson(text);
    if (!list) return 0;
    DataController::ValidateList(*list, DataController::SystemQuestCount);
    if (list->size() > static_cast<size_t>(DataController::SystemQuestCount)) std::abort();
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].idQuest != static_cast<int>(i) || (*list)[i].progress < 0) std::abort();
    for (bool pretty : {false, true}) {
        auto back = JsonHelper::FromJson(JsonHelper::ToJson(*list, pretty));
        if (!back || *back != *list) std::abort();
    }
    return 0;
}
