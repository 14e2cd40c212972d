#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/AppInfo.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

// Works on the text alone, so the directory need not exist: "/data/x/../y" becomes "/data/y/". If
// no absolute path can be formed, `dir` is kept as given.
std::string absoluteDir(const std::string& dir) {
    std::error_code ec;
    fs::path path = fs::absolute(dir, ec);
    return withSlash(ec ? dir : path.lexically_normal().string());
}

std::string defaultWritableDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string& name = AppInfo::current().dataDirName;
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/" + name;   // relative values are invalid
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : "/tmp";
    }
    return std::string(home) + "/.local/share/" + name;
}

#ifdef __EMSCRIPTEN__
// A web program has no file of its own: the page (or node's starter) says where the shipped files lie.
EM_JS(char*, shippedDirFromPage, (), {
    var dir = Module['shippedDir'] || '';
    var size = lengthBytesUTF8(dir) + 1;
    var text = _malloc(size);
    stringToUTF8(dir, text, size);
    return text;
});

EM_JS(int, packArrivedOnPage, (const char* name), {
    var arrived = Module['assetPackArrived'];
    return !arrived || arrived(UTF8ToString(name)) ? 1 : 0;
});
#endif

std::string programDir() {
#ifdef __EMSCRIPTEN__
    char* dir = shippedDirFromPage();
    std::string result = dir[0] ? withSlash(dir) : std::string();
    std::free(dir);
    return result;
#endif
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : withSlash(exe.parent_path().string());
}

std::string systemError(int code) { return std::strerror(code); }

bool fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

// Writes everything, retrying short writes and interruptions.
bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // After a short write of 4096 out of 10000 bytes, the next round starts at the remaining
        // 5904.
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}


// The file a path names once symbolic links are followed (a link to a file not there yet names that
// file); the path itself when it is no link or cannot be followed.
std::string linkTarget(const std::string& path) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    fs::path resolved = fs::weakly_canonical(path, ec);
    if (ec) return path;
    if (fs::is_symlink(fs::symlink_status(resolved, ec))) {
        // weakly_canonical stops at a link to nothing; follow that last link by hand.
        fs::path next = fs::read_symlink(resolved, ec);
        if (ec) return path;
        resolved = next.is_absolute() ? next : resolved.parent_path() / next;
    }
    return resolved.string();
}
}  // namespace

FileUtils& FileUtils::shared() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() {
    setWritablePath("");
    setAssetRoot("");
}

void FileUtils::setWritablePath(const std::string& dir) {
    writablePath_ = absoluteDir(dir.empty() ? defaultWritableDir() : dir);
    // Makes the next getWritablePath create the new directory.
    writableReady_ = false;
}

const std::string& FileUtils::getWritablePath() {
    if (writableReady_) return writablePath_;
    // Set before trying, so a failed creation is not repeated on every call; the path is returned
    // all the same.
    writableReady_ = true;
    std::error_code ec;
    fs::create_directories(writablePath_, ec);
    if (ec || !isDirectoryExist(writablePath_)) {
        std::string reason = ec ? ec.message() : "it exists and is not a directory";
        logOnce(LogLevel::Error, "writable " + writablePath_,
                "cannot create the writable directory \"" + writablePath_ + "\": " + reason +
                    "; player data cannot be saved");
    }
    return writablePath_;
}

void FileUtils::setAssetRoot(const std::string& dir) {
    assetRoot_ = absoluteDir(dir.empty() ? findShippedFile("assets") : dir);
}

const std::string& FileUtils::getAssetRoot() const { return assetRoot_; }

std::string FileUtils::fullPathForAsset(const std::string& relative) const {
    if (!relative.empty() && relative[0] == '/') return relative;
    // Read at the first asset, after the program has installed its identity.
    static const std::string logFile = [] {
        std::string name;
        for (char c : AppInfo::current().name) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const char* path = std::getenv((name + "_ASSET_LOG").c_str());
        return std::string(path ? path : "");
    }();
    if (!logFile.empty() && loggedAssets_.insert(relative).second) {
        if (FILE* log = std::fopen(logFile.c_str(), "a")) {
            std::fprintf(log, "%s\n", relative.c_str());
            std::fclose(log);
        }
    }
    return assetRoot_ + relative;
}

std::string FileUtils::findShippedFile(const std::string& name) const {
    const std::string dir = programDir();
    if (dir.empty()) return name;
    // Beside the program; in <prefix>/share/<program>/ when installed as <prefix>/bin/<program>; or
    // one folder up (the build tree's test and benchmark programs).
    const std::string parent = withSlash(fs::path(dir).parent_path().parent_path().string());
    // `dir` ends in '/', so the first parent_path above only drops the slash: "/opt/x/bin/" gives
    // "/opt/x/bin", then "/opt/x".
    const std::string installed = parent + "share/" + AppInfo::current().name + "/";
    for (const std::string& candidate : {dir + name, installed + name, parent + name}) {
        std::error_code ec;
        if (fs::exists(candidate, ec)) return candidate;
    }
    // Nothing was found; the caller gets the path beside the program, which does not exist.
    return dir + name;
}

bool FileUtils::assetPackArrived(const std::string& name) const {
#ifdef __EMSCRIPTEN__
    return packArrivedOnPage(name.c_str()) != 0;
#else
    (void)name;
    return true;
#endif
}

bool FileUtils::isFileExist(const std::string& path) const {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<std::vector<uint8_t>> FileUtils::readBytes(const std::string& path, std::string* error) const {
    if (error) error->clear();
    // Non-blocking, so a FIFO or a device is refused below instead of waiting at the open.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A missing file gives nullopt with `error` left empty, which lets callers such as
        // ConfigFile::load tell it from a failed read.
        if (errno != ENOENT && errno != ENOTDIR) fail(error, "cannot read \"" + path + "\": " + systemError(errno));
        return std::nullopt;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        fail(error, "cannot read \"" + path + "\": not a regular file");
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    // The size is only a hint; the loop reads to the end even if the file grows or reports 0.
    bytes.reserve(static_cast<size_t>(info.st_size));
    uint8_t buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // Saved first, since close may change errno.
            int code = errno;
            ::close(fd);
            fail(error, "cannot read \"" + path + "\": " + systemError(code));
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> FileUtils::readText(const std::string& path, std::string* error) const {
    auto bytes = readBytes(path, error);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void FileUtils::removeStaleTemporaries(const std::string& path) {
    fs::path target(linkTarget(path));
    std::string prefix = target.filename().string() + ".tmp.";
    std::error_code ec;
    fs::path parent = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    for (const auto& entry : fs::directory_iterator(parent, ec)) {
        std::string name = entry.path().filename().string();
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) fs::remove(entry.path(), ec);
    }
}

bool FileUtils::writeFile(const std::string& path, const void* data, size_t size, std::string* error, Sync sync) {
    // A FIFO, a device or a directory is not something to replace with a file.
    struct stat info;
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return fail(error, "cannot write \"" + path + "\": it is not a regular file");
    }
    // A symbolic link is written through, as SQLite writes through one: the new file replaces its
    // target, in the target's folder, and the link stays.
    const std::string target = linkTarget(path);
    std::string temp = target + ".tmp.XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return fail(error, "cannot write \"" + path + "\": " + systemError(errno));

    bool written = writeAll(fd, static_cast<const uint8_t*>(data), size) && (sync == Sync::Whole || ::fsync(fd) == 0);
    int code = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        code = errno;
    }
    if (written && ::rename(temp.c_str(), target.c_str()) != 0) {
        written = false;
        code = errno;
    }
    if (!written) {
        ::unlink(temp.c_str());
        return fail(error, "cannot write \"" + path + "\": " + systemError(code));
    }
    if (sync == Sync::Whole) return true;
    // The rename itself reaches the disk only with its directory.
    std::string parent = fs::path(target).parent_path().string();
    int dir = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    committed();
    return true;
}

#ifdef __EMSCRIPTEN__
// The page's persistData (absent under node, whose files are the real ones) syncs to IndexedDB.
EM_JS(void, persistFromPage, (), {
    if (Module['persistData']) Module['persistData']();
});
#endif

void FileUtils::committed() {
#ifdef __EMSCRIPTEN__
    persistFromPage();
#endif
}

}  // namespace eng
