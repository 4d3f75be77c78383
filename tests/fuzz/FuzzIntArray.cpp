// Stored int arrays: whatever text the store holds, decoding either fails
// cleanly or gives values that encode back to text decoding to the same
// values; and any values encode to text that decodes to exactly them.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include "platform/storage/Base64.h"
#include "state/SaveGameController.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log::ClearErrors();  // the log keeps every error; one input at a time
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<int> values;
    if (SaveGameController::DecodeIntArray(text, values)) {
        std::vector<int> again;
        if (!SaveGameController::DecodeIntArray(SaveGameController::EncodeIntArray(values), again) || again != values)
            std::abort();
    }
    std::vector<int> raw(size / sizeof(int));
    if (!raw.empty()) std::memcpy(raw.data(), data, raw.size() * sizeof(int));
    std::vector<int> back;
    if (!SaveGameController::DecodeIntArray(SaveGameController::EncodeIntArray(raw), back) || back != raw) std::abort();
    std::vector<uint8_t> bytes(data, data + size), decoded;
    if (!Base64::Decode(Base64::Encode(bytes), decoded) || decoded != bytes) std::abort();
    return 0;
}
