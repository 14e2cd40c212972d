// The replay reader takes files from anyone: whatever the bytes, it answers yes or no without
// crashing, and what it accepts writes back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/app/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::Replay replay;
    std::string error;
    if (!eng::parseReplay(text, "fuzz.txt", replay, error)) {
        if (error.rfind("fuzz.txt line ", 0) != 0) std::abort();     // every refusal names its line
        return 0;
    }
    eng::Replay again;
    if (!eng::parseReplay(eng::writeReplay(replay), "fuzz.txt", again, error)) std::abort();
    if (eng::writeReplay(again) != eng::writeReplay(replay)) std::abort();
    return 0;
}
