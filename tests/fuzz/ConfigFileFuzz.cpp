// "key = value" settings files (the maker's settings, --config), parsed and read as every value type.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ConfigFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<eng::ConfigEntry> entries;
    std::string error;
    if (!eng::ConfigFile::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", entries, error)) {
        return 0;
    }
    for (const eng::ConfigEntry& entry : entries) {
        eng::ConfigFile::toInt(entry.value);
        eng::ConfigFile::toBool(entry.value);
        eng::ConfigFile::isUrl(entry.value);
    }
    return 0;
}
