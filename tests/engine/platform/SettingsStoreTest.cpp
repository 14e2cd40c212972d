/*
 * Runs the settings store against real files in a temporary directory and checks what a flush puts
 * on disk, what a reload takes back, and how the store meets damaged files, mistyped values,
 * refused keys and failed writes. The store is one object shared by the whole process, so the
 * fixture points the writable path at a new directory and reloads before each test, which drops
 * the values of the test before. Tests then set values, flush, look at the file text, and reload
 * to read the values through the getters. Messages are checked by capturing stderr around the
 * calls that cause them.
 */
#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/platform/AppInfo.h"
#include "engine/platform/FileUtils.h"
#include "support/TempDir.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { useDirectory(dir.path()); }
    // gtest runs TearDown before it destroys the fixture's members. A value still pending here
    // would otherwise be written by the next test's reload, to a directory already removed.
    void TearDown() override { store.flush(); }   // before the directory goes

    // The path has to change first, because reload reads from the writable path in force at that
    // moment. Values still pending go to the directory they came from, not to the new one.
    void useDirectory(const std::string& path) {
        FileUtils::shared().setWritablePath(path);
        store.reload();
    }
    std::string settingsPath() const { return dir.file(SettingsStore::kFileName); }
    // When there is no text to read this gives "(none)", so a search for a setting simply fails
    // and the message shows why.
    std::string fileText() const { return FileUtils::shared().readText(settingsPath()).value_or("(none)"); }
    // A fatal assertion leaves only this helper; the calling test goes on after a failure.
    void writeSettings(const std::string& text) { ASSERT_TRUE(FileUtils::shared().writeFile(settingsPath(), text)); }

    // Files beside the settings file whose names mark them as kept aside.
    std::vector<std::string> filesNamed(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            std::string name = entry.path().filename().string();
            // rfind with position 0 can match only at the very start, so this is a "starts with"
            // test. The full path is returned, since callers read the file and look for its path
            // in messages.
            if (name.rfind(std::string(SettingsStore::kFileName) + prefix, 0) == 0) names.push_back(entry.path());
        }
        return names;
    }
    std::vector<std::string> keptAside() const { return filesNamed(".bad-"); }

    TempDir dir;
    SettingsStore& store = SettingsStore::shared();
};

TEST_F(SettingsStoreTest, ValuesAreKeptInAReadableFileAndReadBack) {
    // On an absent key the getters answer the given default, and getBool without one answers
    // false.
    EXPECT_FALSE(store.getBool("isbgmmute"));
    EXPECT_TRUE(store.getBool("isbgmmute", true));
    EXPECT_EQ(store.getInt("selectstagenum", 1), 1);

    store.setBool("isbgmmute", true);
    store.setInt("selectstagenum", 21);
    store.setInt("negative", -5);
    store.flush();
    EXPECT_NE(fileText().find("isbgmmute = true\n"), std::string::npos) << fileText();
    EXPECT_NE(fileText().find("selectstagenum = 21\n"), std::string::npos) << fileText();

    // From here the values must come from the file, not from memory; -5 shows that the sign
    // survives the trip.
    store.reload();
    EXPECT_TRUE(store.getBool("isbgmmute"));
    EXPECT_EQ(store.getInt("selectstagenum"), 21);
    EXPECT_EQ(store.getInt("negative"), -5);
}

TEST_F(SettingsStoreTest, TheFileOpensWithTheProgramsBanner) {
    AppInfo info;
    info.settingsBanner = "Some Game settings";
    AppInfo::install(info);
    store.setInt("selectstagenum", 3);
    store.flush();
    // The installed info outlives this test, so a default one goes back in. That has to wait until
    // after the flush, which is when the banner is written.
    AppInfo::install(AppInfo());
    EXPECT_EQ(fileText(), "# Some Game settings: one \"key = value\" per line, true, false or a whole number.\n"
                          "selectstagenum = 3\n");
}

TEST_F(SettingsStoreTest, AFrameStartWritesWhatChangedAndNothingElse) {
    store.setInt("selectstagenum", 21);
    EXPECT_FALSE(FileUtils::shared().isFileExist(settingsPath())) << "a set alone only changes memory";
    store.flushIfDirty();
    EXPECT_NE(fileText().find("selectstagenum = 21"), std::string::npos);

    // With the file gone, any write at all would show by bringing it back.
    fs::remove(settingsPath());
    store.flushIfDirty();
    store.setInt("selectstagenum", 21);      // the same value is no change
    store.flushIfDirty();
    EXPECT_FALSE(FileUtils::shared().isFileExist(settingsPath()));

    // A real change writes the whole set, so selectstagenum returns to the file although it has
    // not changed since the file was removed.
    store.setBool("rateUs", true);
    store.flushIfDirty();
    EXPECT_NE(fileText().find("rateUs = true"), std::string::npos);
    EXPECT_NE(fileText().find("selectstagenum = 21"), std::string::npos);
}

TEST_F(SettingsStoreTest, ReloadSavesPendingValuesToTheDirectoryTheyCameFrom) {
    // Not flushed here, so only the reload inside useDirectory can save it.
    store.setBool("issfxmute", true);
    TempDir other;
    useDirectory(other.path());
    EXPECT_FALSE(store.getBool("issfxmute"));
    useDirectory(dir.path());
    EXPECT_TRUE(store.getBool("issfxmute"));
}

TEST_F(SettingsStoreTest, ADamagedFileIsKeptAsideReportedOnceAndDefaultsUsed) {
    std::string name = "settings file " + settingsPath();
    // A text without a final newline counts as cut short even if its last line could be parsed:
    // "selectstagenum = 2" may be the beginning of 21. The last case ends in a newline, so it
    // fails on its first line instead, and its explicit length of 17 keeps the zero bytes at which
    // a plain C string would end.
    struct Case {
        std::string text;
        std::string problem;
    } cases[] = {
        {"isbgmmute = true\nselectstagenum = 2", name + " is cut short"},
        {"isbgmmute = true\nisbgmm", name + " is cut short"},
        {"isbgmmute = true\nsomething odd\n", name + " line 2: expected \"key = value\""},
        {"isbgmmute = true\nisbgmmute = false\n", name + " line 2: \"isbgmmute\" is given again"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\n", 17), name + " line 1: expected \"key = value\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // Removes what the case before left, so that exactly one kept file can be expected below.
        // Nothing is pending in the store at this point, so the coming reload does not save over
        // the text written here.
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        writeSettings(c.text);

        testing::internal::CaptureStderr();
        store.reload();
        EXPECT_TRUE(store.getBool("isbgmmute", true)) << "the default, not the damaged file's value";
        // The second reload must neither report the problem again nor set another copy aside.
        store.reload();
        std::string messages = testing::internal::GetCapturedStderr();

        std::vector<std::string> aside = keptAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(FileUtils::shared().readText(aside[0]), c.text) << "kept byte for byte";
        EXPECT_NE(messages.find(c.problem), std::string::npos) << messages;
        EXPECT_NE(messages.find("kept it as \"" + aside[0] + "\""), std::string::npos) << messages;
        // The first and the last occurrence at one position mean that there is just one.
        EXPECT_EQ(messages.find(c.problem), messages.rfind(c.problem)) << "reported more than once";

        store.setInt("selectstagenum", 3);
        store.flush();
        store.reload();
        EXPECT_EQ(store.getInt("selectstagenum"), 3) << "a fresh file replaces the damaged one";
        EXPECT_EQ(keptAside().size(), 1u);
    }
}

TEST_F(SettingsStoreTest, AValueOfTheWrongTypeAnswersTheDefaultAndStaysInTheFile) {
    // Each line has the form key = value, so the file counts as sound and is not set aside. Only
    // the typed getters object to the values.
    writeSettings("isbgmmute = 7\nselectstagenum = true\nrateUs = yes\n");
    store.reload();

    testing::internal::CaptureStderr();
    EXPECT_TRUE(store.getBool("isbgmmute", true));
    // Asking with both defaults shows that the answer follows the default and is not made from the
    // 7. The repeated call must not repeat the message either.
    EXPECT_FALSE(store.getBool("isbgmmute", false));
    EXPECT_EQ(store.getInt("selectstagenum", 11), 11);
    EXPECT_FALSE(store.getBool("rateUs"));
    std::string messages = testing::internal::GetCapturedStderr();

    std::string name = "settings file " + settingsPath();
    EXPECT_NE(messages.find(name + ": \"isbgmmute\" = \"7\" is not true or false"), std::string::npos) << messages;
    EXPECT_NE(messages.find(name + ": \"selectstagenum\" = \"true\" is not a whole number"), std::string::npos)
        << messages;
    EXPECT_NE(messages.find("\"rateUs\" = \"yes\""), std::string::npos) << messages;
    EXPECT_EQ(messages.find("\"isbgmmute\""), messages.rfind("\"isbgmmute\"")) << "reported more than once";

    // Changing another key forces the file to be rewritten, and the mistyped values must come out
    // as they were read.
    store.setInt("other", 1);
    store.flush();
    EXPECT_NE(fileText().find("isbgmmute = 7\n"), std::string::npos) << fileText();
    EXPECT_NE(fileText().find("rateUs = yes\n"), std::string::npos) << fileText();
    EXPECT_TRUE(keptAside().empty());

    store.setBool("isbgmmute", true);
    EXPECT_TRUE(store.getBool("isbgmmute"));
}

TEST_F(SettingsStoreTest, AnUnwritableDirectoryIsReportedAndValuesStayInMemory) {
    ASSERT_TRUE(FileUtils::shared().writeFile(dir.file("plainfile"), "x"));
    // Nothing can be created below a regular file, even by a user whom permission bits would not
    // stop. The plain join relies on dir.path() ending in a slash.
    std::string unusable = dir.path() + "plainfile/data/";

    testing::internal::CaptureStderr();
    // Capturing starts before this call because the directory failure is reported while the path
    // is being changed.
    useDirectory(unusable);
    store.setBool("isbgmmute", true);
    store.setInt("selectstagenum", 42);
    store.flushIfDirty();
    store.flush();
    store.flushIfDirty();
    std::string messages = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(store.getBool("isbgmmute"));
    EXPECT_EQ(store.getInt("selectstagenum"), 42);
    EXPECT_NE(messages.find("cannot create the writable directory \"" + unusable + "\""), std::string::npos)
        << messages;
    std::string failure = "cannot write \"" + unusable + SettingsStore::kFileName + "\"";
    EXPECT_NE(messages.find(failure), std::string::npos) << messages;
    EXPECT_NE(messages.find("kept in memory"), std::string::npos) << messages;
    EXPECT_EQ(messages.find(failure), messages.rfind(failure)) << "a repeated failure is reported once";

    useDirectory(dir.path());                // leaves the unusable directory for the next test
}

// A mute toggled while the disk would take nothing (here a directory stands where the file goes) is not
// written again every frame, but the flush at quit tries once more and keeps it once the disk is back.
TEST_F(SettingsStoreTest, TheFlushAtQuitRetriesAWriteThatFailedAtAFrameStart) {
    store.setBool("isbgmmute", false);
    store.flushIfDirty();
    fs::remove(settingsPath());
    // A directory at this path cannot be opened as a file for writing, and the entry inside keeps
    // it from being removed as an empty one.
    fs::create_directories(settingsPath() + "/in-the-way");

    testing::internal::CaptureStderr();
    // The value must differ from the false set above; an equal one would count as no change and no
    // write would be tried.
    store.setBool("isbgmmute", true);
    store.flushIfDirty();                   // the frame start's write fails
    std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("cannot write \"" + settingsPath() + "\""), std::string::npos) << messages;

    fs::remove_all(settingsPath());
    store.flushIfDirty();                   // nothing changed since that attempt
    EXPECT_FALSE(fs::exists(settingsPath()));
    store.flush();                          // the quit
    EXPECT_NE(fileText().find("isbgmmute = true\n"), std::string::npos) << fileText();
    store.reload();
    EXPECT_TRUE(store.getBool("isbgmmute"));
}

TEST_F(SettingsStoreTest, KeysThatWouldBreakTheFileAreRefused) {
    testing::internal::CaptureStderr();
    store.setBool("two words", true);
    // Written out as it is, this key would make two lines, "key = 1" and "evil = 3", so one call
    // would add a setting under another name.
    store.setInt("key = 1\nevil", 3);
    std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(store.getBool("two words"));
    EXPECT_NE(messages.find("settings key \"two words\" is not stored"), std::string::npos) << messages;
    store.flush();
    EXPECT_EQ(fileText().find("evil"), std::string::npos);
}

// A child process writes the store in a tight loop and is killed at a random moment, hundreds of
// times. After every kill the file must read back whole, holding the last value the child reported
// as written or the one it was writing.
TEST_F(SettingsStoreTest, AKilledWriterAlwaysLeavesTheOldOrTheNewFileWhole) {
    // The fixed seed gives the same pauses on each run, from 0 to 1500 microseconds, though the
    // point the child has reached still varies with scheduling.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> pause(0, 1500);
    int previous = 0;
    for (int round = 0; round < 300; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            store.reload();
            int value = store.getInt("counter", 0);
            for (;;) {
                ++value;
                store.setInt("counter", value);
                // mirror and odd are derived from counter, so a file mixing two writes would show
                // up as values that disagree.
                store.setInt("mirror", -value);
                store.setBool("odd", value % 2 == 1);
                store.flushIfDirty();
                // Reported only after the flush has returned, so a number the parent receives was
                // already written. _exit skips the exit handlers and buffered output copied from
                // the parent.
                if (write(pipeFds[1], &value, sizeof value) != sizeof value) _exit(1);
            }
        }
        // While the parent holds this end open, the reading loop below would never see the end of
        // the pipe and would hang.
        close(pipeFds[1]);
        int written = 0;
        // Waits for the first report, so the kill comes after at least one write. If the child
        // dies earlier, the read returns 0 and started is false.
        bool started = read(pipeFds[0], &written, sizeof written) == sizeof written;
        usleep(static_cast<useconds_t>(pause(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped it can no longer touch the file, so the reload below sees its
        // final state.
        waitpid(child, &status, 0);
        // Drains the reports still in the pipe and keeps the last one; the loop ends when the pipe
        // is empty and has no writer left.
        int more = 0;
        while (read(pipeFds[0], &more, sizeof more) == sizeof more) written = more;
        close(pipeFds[0]);
        ASSERT_TRUE(started) << "round " << round << ": the writer died before writing";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;

        store.reload();
        int counter = store.getInt("counter", -1);
        // If 41 was the last report, the file holds 41 when the kill came before the next write
        // took effect, or 42 when it came between that write and its report.
        ASSERT_TRUE(counter == written || counter == written + 1)
            << "round " << round << ": file holds " << counter << ", last written " << written;
        ASSERT_GT(counter, previous) << "round " << round;
        ASSERT_EQ(store.getInt("mirror", 0), -counter) << "round " << round;
        // The default is the wrong answer on purpose: for counter 7 it is false where true is
        // expected, so a missing key fails too.
        ASSERT_EQ(store.getBool("odd", counter % 2 == 0), counter % 2 == 1) << "round " << round;
        // A kill in the middle of a write may leave such a file behind; the reload above must have
        // cleared it.
        ASSERT_TRUE(filesNamed(".tmp.").empty()) << "round " << round << ": a killed write's temporary file is left";
        previous = counter;
    }
    EXPECT_TRUE(keptAside().empty());
}

}  // namespace
