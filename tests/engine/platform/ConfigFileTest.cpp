/*
 * Checks the settings reader at three levels: splitting a text into entries with line numbers,
 * reading single values, and loading a file against a schema into a map. The first two work on
 * strings in memory, the last on files written to a temporary directory. Refusals of texts and
 * files are compared by their full message, so wording, quoting and line numbers cannot change
 * without a change here. The map given to a load carries earlier values: a good file is merged
 * over them, a refused one leaves them alone.
 */
#include "engine/platform/ConfigFile.h"

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "support/TempDir.h"

using namespace eng;

namespace {

TEST(ConfigFileTest, LinesSplitIntoTrimmedPairsSkippingCommentsAndBlanks) {
    std::vector<ConfigEntry> entries;
    std::string error;
    ASSERT_TRUE(ConfigFile::parse("# heading\n\n  name =  two words  \r\nurl=https://a.example/x?y=1#z\n"
                                  "empty =\n\t# indented comment\nlast = 1",
                                  "test", entries, error))
        << error;
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].key, "name");
    // Only the ends are trimmed, carriage return included; the space between the words stays.
    EXPECT_EQ(entries[0].value, "two words");
    EXPECT_EQ(entries[0].line, 3);
    EXPECT_EQ(entries[1].value, "https://a.example/x?y=1#z");   // only the first '=' splits
    EXPECT_EQ(entries[2].value, "");
    EXPECT_EQ(entries[3].line, 7);
}

TEST(ConfigFileTest, MalformedLinesAreRefusedWithTheirLine) {
    struct Case {
        const char* text;
        // Unprintable bytes appear in the message as \x and two hex digits. The E of the last text
        // is itself written \x45, because a hex escape swallows every hex digit that follows it,
        // and \x7fE would be read as one escape.
        const char* message;
    } cases[] = {
        {"a = 1\nno equals sign\n", "test line 2: expected \"key = value\", found \"no equals sign\""},
        {"= value\n", "test line 1: bad key \"\""},
        {"two words = 1\n", "test line 1: bad key \"two words\""},
        {"a = 1\nb = 2\na = 3\n", "test line 3: \"a\" is given again (first on line 1)"},
        {"a = x\x01y\n", "test line 1: the value of \"a\" holds a control character: \"x\\x01y\""},
        {"\x7f\x45LF\x02\n", "test line 1: expected \"key = value\", found \"\\x7fELF\\x02\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<ConfigEntry> entries;
        std::string error;
        EXPECT_FALSE(ConfigFile::parse(c.text, "test", entries, error));
        EXPECT_EQ(error, c.message);
    }
}

// A file past the size bound is refused before any line is looked at; below it, a key given twice
// is still found however many keys come first (the check is linear: see bench/engine_platform.cpp).
TEST(ConfigFileTest, ATextOverTheSizeBoundIsRefusedUnreadAndDuplicatesAmongManyKeysAreFound) {
    std::string many;
    // Stops within a line's length of 100 bytes below the bound, which leaves room for the 9 bytes
    // of the repeated key7 line, so that text is refused for the duplicate and not for its size.
    for (int i = 0; many.size() < ConfigFile::kMaxBytes - 100; ++i) many += "key" + std::to_string(i) + " = 1\n";
    std::vector<ConfigEntry> entries;
    std::string error;
    ASSERT_TRUE(ConfigFile::parse(many, "test", entries, error)) << error;
    const size_t count = entries.size();
    EXPECT_FALSE(ConfigFile::parse(many + "key7 = 2\n", "test", entries, error));
    EXPECT_EQ(error, "test line " + std::to_string(count + 1) + ": \"key7\" is given again (first on line 8)");

    // At least kMaxBytes - 100 bytes plus 201 more is past the bound whatever the exact length of
    // the generated text.
    const std::string tooLarge = many + std::string(200, '#') + "\n";
    EXPECT_FALSE(ConfigFile::parse(tooLarge, "test", entries, error));
    EXPECT_EQ(error, "test is " + std::to_string(tooLarge.size()) + " bytes long; a settings file holds at most 1048576");
    // The first parse filled this vector, so a refusal has to empty it as well as report the
    // error.
    EXPECT_TRUE(entries.empty());
}

TEST(ConfigFileTest, ValueReadersAcceptExactlyTheirForm) {
    EXPECT_EQ(ConfigFile::toInt("-2147483648"), -2147483648LL);
    EXPECT_EQ(ConfigFile::toInt("21"), 21);
    // The range is that of a 32-bit integer: -2147483648 is accepted above, while 2147483648 is
    // one more than the largest value.
    for (const char* bad : {"", "2147483648", "1.5", "21x", "+3", " 4", "0x10"}) {
        EXPECT_FALSE(ConfigFile::toInt(bad)) << bad;
    }
    EXPECT_EQ(ConfigFile::toBool("true"), true);
    EXPECT_EQ(ConfigFile::toBool("false"), false);
    for (const char* bad : {"True", "1", "yes", ""}) EXPECT_FALSE(ConfigFile::toBool(bad)) << bad;

    for (const char* good : {"https://policy.tarvolk.example/v3/privacyPolicy/", "http://127.0.0.1:8080",
                             "https://[::1]:9/x"}) {
        EXPECT_TRUE(ConfigFile::isUrl(good)) << good;
    }
    // Three slashes in a row leave the host empty, and the last address has a byte outside ASCII
    // in its host.
    for (const char* bad : {"ftp://a.example", "https://", "https:///path", "https://a b.example/",
                            "https://a.example/with space", "policy.tarvolk.example", "https://us\xe9r.example"}) {
        EXPECT_FALSE(ConfigFile::isUrl(bad)) << bad;
    }
}

bool isTwoLetters(std::string_view value) { return value.size() == 2; }

// The two optional members are a further check on the value and the words that end its message, as
// in "is not two letters".
constexpr ConfigField kSchema[] = {
    {"name", ConfigType::Text},
    {"count", ConfigType::Integer},
    {"enabled", ConfigType::Boolean},
    {"server", ConfigType::Url},
    {"country", ConfigType::Text, isTwoLetters, "two letters"},
};

TEST(ConfigFileTest, AFileIsCheckedAgainstItsSchemaAndMergedOverEarlierValues) {
    TempDir dir;
    std::string path = dir.file("game.conf");
    ASSERT_TRUE(FileUtils::shared().writeFile(path, "count = 7\nserver = http://127.0.0.1:1234\n"));
    // Each entry shows one rule of the merge: name is not in the file and stays, count goes from 1
    // to 7, and server is new.
    std::map<std::string, std::string> values{{"name", "kept"}, {"count", "1"}};
    std::string error;
    ASSERT_TRUE(ConfigFile::load(path, kSchema, values, error)) << error;
    EXPECT_EQ(values, (std::map<std::string, std::string>{
                          {"name", "kept"}, {"count", "7"}, {"server", "http://127.0.0.1:1234"}}));
}

TEST(ConfigFileTest, UnknownKeysAndValuesOfTheWrongTypeAreRefusedNamingFileAndLine) {
    TempDir dir;
    std::string path = dir.file("game.conf");
    std::string at = "settings file " + path + " line 2: ";
    struct Case {
        const char* secondLine;
        std::string message;
    } cases[] = {
        {"colour = red", at + "unknown key \"colour\""},
        {"count = many", at + "\"count\" = \"many\" is not a whole number"},
        {"enabled = yes", at + "\"enabled\" = \"yes\" is not true or false"},
        {"server = policy.example", at + "\"server\" = \"policy.example\" is not an http or https address"},
        {"country = FRA", at + "\"country\" = \"FRA\" is not two letters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondLine);
        // The good first line would already have changed name to "new" if values were stored
        // before the whole file had been checked.
        ASSERT_TRUE(FileUtils::shared().writeFile(path, std::string("name = new\n") + c.secondLine + "\n"));
        std::map<std::string, std::string> values{{"name", "old"}};
        std::string error;
        EXPECT_FALSE(ConfigFile::load(path, kSchema, values, error));
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(values, (std::map<std::string, std::string>{{"name", "old"}})) << "a refused file changes nothing";
    }
    std::map<std::string, std::string> values;
    std::string error;
    // A missing settings file is an error with a message of its own, whereas FileUtils::readBytes
    // leaves the error text empty for a missing file.
    EXPECT_FALSE(ConfigFile::load(dir.file("absent.conf"), kSchema, values, error));
    EXPECT_EQ(error, "cannot read settings file " + dir.file("absent.conf") + ": no such file");
}

}  // namespace
