#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

// A fresh directory under $TMPDIR (else /tmp), removed with everything in it at the end of its scope.
class TempDir {
public:
    TempDir() {
        const char* base = getenv("TMPDIR");
        std::string pattern = std::string(base && base[0] ? base : "/tmp") + "/skirmora-test-XXXXXX";
        if (mkdtemp(pattern.data())) path_ = pattern + "/";
    }
    ~TempDir() {
        if (path_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }          // ends with '/'; empty if none could be made
    std::string file(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};
