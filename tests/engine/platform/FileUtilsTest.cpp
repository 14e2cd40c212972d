#include "engine/platform/FileUtils.h"
#include "engine/platform/AppInfo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/TempDir.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one scope (nullptr removes it).
class ScopedEnv {
public:
    // Keeps the name pointer without copying the text, so the name must outlive the object; the
    // callers pass literals.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        // Copied at once, because the setenv below may invalidate the pointer getenv returned.
        if (old) old_ = old;
        // Kept apart from the text so that a variable that was set but empty is not confused with
        // one that was unset.
        had_ = old != nullptr;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

class FileUtilsTest : public ::testing::Test {
protected:
    void TearDown() override { files.setAssetRoot(""); }
    TempDir dir;
    FileUtils& files = FileUtils::shared();
};

TEST_F(FileUtilsTest, TheDefaultWritableDirectoryFollowsXdgThenHomeAndIsCreated) {
    // The directory's name is the program's, from its AppInfo.
    AppInfo info;
    info.dataDirName = "some-game";
    AppInfo::install(info);
    // The temporary directory's path ends in a slash, so names are appended directly.
    std::string home = dir.path() + "home";
    std::string fromHome = home + "/.local/share/some-game/";
    struct Case {
        const char* xdg;            // nullptr: unset
        std::string expected;
    } cases[] = {
        {nullptr, fromHome},
        {"", fromHome},
        {"relative/is/ignored", fromHome},
    };
    // Points HOME into the temporary directory, so the user's real home is not touched. The folder
    // does not exist yet, so the whole chain down to some-game has to be created.
    ScopedEnv homeEnv("HOME", home.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        // Ends with each round, giving back the earlier value before the next case sets its own.
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg);
        files.setWritablePath("");
        EXPECT_EQ(files.getWritablePath(), c.expected);
        EXPECT_TRUE(files.isDirectoryExist(c.expected));
    }
    std::string xdg = dir.path() + "xdg";
    ScopedEnv xdgEnv("XDG_DATA_HOME", xdg.c_str());
    files.setWritablePath("");
    EXPECT_EQ(files.getWritablePath(), xdg + "/some-game/");
    EXPECT_TRUE(files.isDirectoryExist(xdg + "/some-game"));
    AppInfo::install(AppInfo());
}

TEST_F(FileUtilsTest, AGivenWritableDirectoryIsMadeAbsoluteAndEndsWithASlash) {
    std::error_code ec;
    fs::path before = fs::current_path();
    fs::current_path(dir.path(), ec);
    ASSERT_FALSE(ec);
    files.setWritablePath("data/nested");
    // Going back before the path is read shows that it was made absolute when it was set; resolved
    // later, it would lie under the old folder.
    fs::current_path(before, ec);
    EXPECT_EQ(files.getWritablePath(), dir.path() + "data/nested/");
    EXPECT_TRUE(files.isDirectoryExist(dir.path() + "data/nested"));
}

TEST_F(FileUtilsTest, AWritableDirectoryThatCannotBeCreatedIsReportedOnceByName) {
    ASSERT_TRUE(files.writeFile(dir.file("plainfile"), "x"));
    // A regular file stands where a parent directory is needed, so creating anything below it must
    // fail.
    std::string wanted = dir.path() + "plainfile/data/";
    files.setWritablePath(wanted);

    testing::internal::CaptureStderr();
    EXPECT_EQ(files.getWritablePath(), wanted);
    files.setWritablePath(wanted);
    files.getWritablePath();
    std::string messages = testing::internal::GetCapturedStderr();

    EXPECT_NE(messages.find("cannot create the writable directory \"" + wanted + "\""), std::string::npos)
        << messages;
    // The first and the last occurrence are the same place only if the message was printed once,
    // although the path was read twice and set again in between.
    EXPECT_EQ(messages.find("cannot create"), messages.rfind("cannot create")) << "reported twice: " << messages;
}

TEST_F(FileUtilsTest, AssetPathsAreUnderTheAssetRoot) {
    files.setAssetRoot("");
    EXPECT_EQ(files.getAssetRoot(), std::string(SKIRMORA_BUILD_DIR) + "/assets/");

    files.setAssetRoot(dir.path() + "assets");
    EXPECT_EQ(files.getAssetRoot(), dir.path() + "assets/");
    EXPECT_EQ(files.fullPathForAsset("texture/share/pixel.png"), dir.path() + "assets/texture/share/pixel.png");
    EXPECT_EQ(files.fullPathForAsset("/etc/absolute.txt"), "/etc/absolute.txt");
}

// Found from where the program itself lies (this test program sits one folder below the build
// tree's shipped files); a missing one is named beside the program, never in a fixed tree.
TEST_F(FileUtilsTest, AShippedFileIsFoundBesideTheProgramOrOneFolderUp) {
    // On Linux this link leads to the running executable, whatever the current directory is.
    const std::string program = fs::read_symlink("/proc/self/exe").parent_path().string() + "/";
    EXPECT_EQ(files.findShippedFile("no-such-file.conf"), program + "no-such-file.conf");
    // The path found one folder up may be spelled differently, so both sides are normalised before
    // they are compared.
    EXPECT_EQ(fs::path(files.findShippedFile("assets")).lexically_normal(),
              fs::path(std::string(SKIRMORA_BUILD_DIR) + "/assets").lexically_normal());
    ASSERT_TRUE(files.writeFile(program + "beside.conf", "x"));
    EXPECT_EQ(files.findShippedFile("beside.conf"), program + "beside.conf");
    // This file lies in the build tree, which the temporary directory's clean-up does not cover.
    fs::remove(program + "beside.conf");
}

// A FIFO (or a device) would block a read at its open and be replaced by a write's rename.
TEST_F(FileUtilsTest, WhatIsNotARegularFileIsRefusedWithoutBlocking) {
    const std::string fifo = dir.file("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string error;
    EXPECT_FALSE(files.readBytes(fifo, &error));
    EXPECT_EQ(error, "cannot read \"" + fifo + "\": not a regular file");
    EXPECT_FALSE(files.writeFile(fifo, "x", &error));
    EXPECT_EQ(error, "cannot write \"" + fifo + "\": it is not a regular file");
    EXPECT_FALSE(files.writeFile(dir.path(), "x", &error));
    struct stat info;
    ASSERT_EQ(stat(fifo.c_str(), &info), 0);
    // The refused write must leave the pipe itself in place, and the count below shows that no
    // temporary file stayed beside it.
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST_F(FileUtilsTest, WritingReplacesTheWholeFileAndReadsBackByteForByte) {
    // Zero bytes, 255 and a newline would reveal any handling that stops at a terminator or
    // converts text.
    const uint8_t binary[] = {0, 1, 2, 255, '\n', 0, 'z'};
    // Flushed to disk or not, a write replaces the file whole and leaves nothing beside it.
    for (FileUtils::Sync sync : {FileUtils::Sync::Durable, FileUtils::Sync::Whole}) {
        SCOPED_TRACE(sync == FileUtils::Sync::Durable ? "durable" : "whole");
        std::string path = dir.file("data.bin");
        // The long first content matters: writing 7 bytes over 10000 in place would leave a tail
        // of L's.
        ASSERT_TRUE(files.writeFile(path, std::string(10000, 'L'), nullptr, sync));
        ASSERT_TRUE(files.writeFile(path, binary, sizeof binary, nullptr, sync));

        auto bytes = files.readBytes(path);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(*bytes, std::vector<uint8_t>(binary, binary + sizeof binary));
        EXPECT_EQ(*files.readText(path), std::string(reinterpret_cast<const char*>(binary), sizeof binary));

        // Writing nothing still has to leave a file, and an empty one.
        ASSERT_TRUE(files.writeFile(path, "", 0, nullptr, sync));
        EXPECT_EQ(*files.readText(path), "");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }
}

// A settings file kept elsewhere through a symbolic link (a synced folder, say) stays there: the write
// replaces the link's target in the target's folder, the link stays a link, and no temporary is left
// in either folder. A link to a file not written yet makes that file.
TEST_F(FileUtilsTest, WritingThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
    TempDir elsewhere;
    fs::create_symlink(elsewhere.file("kept.conf"), dir.file("settings.conf"));
    for (const char* text : {"first\n", "second\n"}) {
        ASSERT_TRUE(files.writeFile(dir.file("settings.conf"), text));
        EXPECT_TRUE(fs::is_symlink(dir.file("settings.conf")));
        EXPECT_EQ(*files.readText(elsewhere.file("kept.conf")), text);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
        EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path()), fs::directory_iterator()), 1);
    }
    // A temporary a killed write left beside the target is found through the link.
    std::ofstream(elsewhere.file("kept.conf.tmp.AbC123")) << "half";
    files.removeStaleTemporaries(dir.file("settings.conf"));
    EXPECT_FALSE(fs::exists(elsewhere.file("kept.conf.tmp.AbC123")));
}

TEST_F(FileUtilsTest, FailuresNameTheFileAndWhy) {
    // Starts with text in it to show that the reader clears it. A false result with an empty error
    // means the file is missing; any other failure fills it in.
    std::string error = "stale";
    EXPECT_FALSE(files.readBytes(dir.file("missing.txt"), &error));
    EXPECT_EQ(error, "") << "a missing file is not an error";

    EXPECT_FALSE(files.readText(dir.path(), &error));
    EXPECT_NE(error.find(dir.path()), std::string::npos) << error;

    std::string inMissingDir = dir.file("no/such/dir/file.txt");
    EXPECT_FALSE(files.writeFile(inMissingDir, "x", &error));
    EXPECT_NE(error.find("cannot write \"" + inMissingDir + "\""), std::string::npos) << error;

    EXPECT_FALSE(files.isFileExist(dir.file("missing.txt")));
    EXPECT_FALSE(files.isFileExist(dir.path()));
    EXPECT_TRUE(files.isDirectoryExist(dir.path()));
}

}  // namespace
