// Battlefield files: any text is a battlefield or an error with a reason.
#include <cstdint>
#include <cstdlib>
#include <string>
#include "battle/Battlefield.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log::ClearErrors();  // the log keeps every error; one input at a time
    std::string error;
    auto field = BattlefieldData::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!field && error.empty()) std::abort();
    return 0;
}
