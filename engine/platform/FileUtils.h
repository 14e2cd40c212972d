#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace eng {

// Where the game's files live and how they are read and written. Main thread only.
// Paths given to the read and write calls are used as they are (absolute, or relative to the
// working directory); fullPathForAsset turns an asset name into a full path.
class FileUtils {
public:
    static FileUtils& shared();

    // The player's data directory. "" = $XDG_DATA_HOME/<name>, else ~/.local/share/<name>, with the
    // data directory's name of the installed AppInfo.
    // A relative directory is taken from the working directory at the time of the call.
    void setWritablePath(const std::string& dir);
    // Ends with '/'. Created (with its parents) on first use; a directory that cannot be created is
    // reported once, naming it, and the path is still returned so that callers fail by themselves.
    const std::string& getWritablePath();

    // "" = the "assets" directory found by findShippedFile.
    void setAssetRoot(const std::string& dir);
    const std::string& getAssetRoot() const;                          // ends with '/'
    // Absolute paths pass through. With <NAME>_ASSET_LOG=FILE in the environment (NAME the program's
    // name in capitals), each asset asked for is appended to FILE once, one path a line: how the web
    // build learns which files its first package must hold.
    std::string fullPathForAsset(const std::string& relative) const;

    // A file or directory shipped with the program: `name` beside the running program, else in
    // ../share/<program name>/ (installed as <prefix>/bin/<program>), else in the folder above it;
    // the path beside the program when none exists. Never a fixed build tree, so a copied program
    // does not quietly use another's files.
    std::string findShippedFile(const std::string& name) const;

    // Whether the shipped assets of package `name` are in. A page fetches its assets in packages while
    // the game runs and says which have arrived; everywhere else every file is there from the start.
    bool assetPackArrived(const std::string& name) const;

    bool isFileExist(const std::string& path) const;        // a regular file
    bool isDirectoryExist(const std::string& path) const;

    // The whole file, or nothing. A missing file (or directory on its path) leaves *error empty (callers
    // probe for optional files); any other failure, a FIFO or device included, is described there,
    // naming the file. Never blocks at the open.
    std::optional<std::vector<uint8_t>> readBytes(const std::string& path, std::string* error = nullptr) const;
    std::optional<std::string> readText(const std::string& path, std::string* error = nullptr) const;

    // Deletes the temporary files that writes of `path` left behind when the process was killed.
    void removeStaleTemporaries(const std::string& path);

    // Replaces the file whole and atomically: a temporary file beside it is written and renamed over
    // it, so readers and a killed process see the old or the new content, never a mixture. `Durable`
    // also flushes the file and its directory to disk before answering, so that the new content
    // outlives a power cut (what the player keeps); `Whole` leaves that to the system (dumps and
    // screenshots, read by a tool right away). The directory must exist, and `path` be a regular file
    // if anything; a symbolic link is written through (its target is replaced, the link stays). False with "cannot write \"PATH\": REASON".
    enum class Sync { Durable, Whole };
    bool writeFile(const std::string& path, const void* data, size_t size, std::string* error = nullptr,
                   Sync sync = Sync::Durable);
    bool writeFile(const std::string& path, const std::string& text, std::string* error = nullptr,
                   Sync sync = Sync::Durable) {
        return writeFile(path, text.data(), text.size(), error, sync);
    }

    // A change in the writable directory is complete and must last (a durable write, a database
    // commit). On the desktop the file system already holds it; a page copies the directory to its
    // lasting storage (IndexedDB) and logs when that is done.
    void committed();

private:
    FileUtils();

    std::string writablePath_;
    bool writableReady_ = false;
    std::string assetRoot_;
    mutable std::set<std::string> loggedAssets_;
};

}  // namespace eng
