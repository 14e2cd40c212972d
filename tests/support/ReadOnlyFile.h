/*
 * Removes write access to a file through its mode bits and, if the process can still write,
 * through the inode's immutable flag, which the destructor clears.
 */
#pragma once
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// Makes the file unwritable even for root (the immutable flag), or says why it cannot.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string& path) : path_(path) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
        // Mode bits stop an ordinary user; root normally passes this check and needs the flag.
        if (access(path.c_str(), W_OK) != 0) return;
        immutable_ = setImmutable(true);
    }
    ~ReadOnlyFile() {
        // An immutable file cannot be deleted, even by root, so a leftover flag would block
        // directory cleanup.
        if (immutable_) setImmutable(false);
    }
    bool ok() const { return access(path_.c_str(), W_OK) != 0 || immutable_; }

private:
    bool setImmutable(bool on) {
        const int fd = open(path_.c_str(), O_RDONLY);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        // FS_IOC_SETFLAGS takes the whole set, so the other flags are carried over.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        close(fd);
        return done;
    }

    std::string path_;
    bool immutable_ = false;
};
