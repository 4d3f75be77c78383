// Skeleton files: any text is a skeleton or an error naming the file.
#include <cstdint>
#include <cstdlib>
#include <string>
#include "platform/anim/SkeletonData.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log::ClearErrors();  // the log keeps every error; one input at a time
    std::string error;
    auto skeleton = SkeletonData::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", error);
    if (!skeleton && error.rfind("fuzz.json: ", 0) != 0) std::abort();
    return 0;
}
