// Pictures, as the texture cache decodes every file it loads.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::string error;
    eng::decodeImage(bytes, width, height, rgba, error);
    return 0;
}
