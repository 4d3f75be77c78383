// Stored key bindings: any text is taken or refused with a reason, and a
// taken table writes and reads back to the same table.
#include <cstdint>
#include <cstdlib>
#include <string>
#include "platform/core/Log.h"
#include "platform/input/InputBindings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log::ClearErrors();  // the log keeps every error; one input at a time
    Log::SetQuiet(true);
    std::string error;
    if (!InputBindings::FromJson(std::string(reinterpret_cast<const char*>(data), size), error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    const std::string once = InputBindings::ToJson();
    if (!InputBindings::FromJson(once, error) || InputBindings::ToJson() != once) std::abort();
    return 0;
}
