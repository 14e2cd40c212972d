#pragma once
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

// What the fuzz targets share: one writable directory per process, made the engine's writable path
// and removed at exit, and a way to put an input into a file there.
namespace fuzz {

inline const std::string& writableDir() {
    static const std::string dir = [] {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/skirmora-fuzz-XXXXXX";
        std::string made = mkdtemp(pattern.data()) ? pattern + "/" : std::string("./");
        static std::string removed = made;
        atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(removed, ec);
        });
        eng::FileUtils::shared().setWritablePath(made);
        // The targets' inputs are broken on purpose; only what is worse than an error is of interest.
        eng::setLogThreshold(eng::LogLevel::Error);
        return made;
    }();
    return dir;
}

// Empties the writable directory, then writes `data` to `name` in it; returns the path.
inline std::string writeInput(const std::string& name, const uint8_t* data, size_t size) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(writableDir(), ec)) {
        std::filesystem::remove_all(entry.path(), ec);
    }
    const std::string path = writableDir() + name;
    eng::FileUtils::shared().writeFile(path, data, size);
    return path;
}

}  // namespace fuzz
