// The generated tree as a whole: sounds are what the audio library plays (16-bit PCM effects, music
// loops of at least 30 s without a click at the loop point), the manifest lists every file, and the
// generator writes the same bytes every time.
#include "AssetTestSupport.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Paths are relative to dir so that lists from two trees can be compared, and sorted because
// directory iteration has no fixed order.
std::vector<fs::path> filesUnder(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), dir));
    std::sort(files.begin(), files.end());
    return files;
}

TEST(GeneratedTree, EffectsArePcm16AndShortAndDistinct) {
    std::set<std::string> bodies;
    int count = 0;
    for (const fs::path& rel : filesUnder(assets::root())) {
        if (rel.extension() != ".wav") continue;
        ++count;
        const std::string b = assets::readBytes(assets::root() / rel);
        // Stops here on a short file, since the header reads below index up to byte 35 and the
        // samples start at byte 44.
        ASSERT_GE(b.size(), 44u) << rel;
        const auto u16 = [&](size_t at) { return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8; };
        EXPECT_EQ(u16(20), 1) << rel << ": not PCM";
        EXPECT_EQ(u16(34), 16) << rel << ": not 16-bit";
        // Two bytes per sample at 44100 Hz, divided by the channel count at offset 22: a mono file
        // of 88244 bytes has 88200 bytes of samples and lasts 1 s.
        const double seconds = (b.size() - 44) / 2.0 / 44100 / u16(22);
        EXPECT_GT(seconds, 0.03) << rel;
        EXPECT_LT(seconds, 2.5) << rel << ": an effect should be short";
        int peak = 0;   // audible, and not clipped flat
        // The cast restores the sign before abs, which works on int, so -32768 gives 32768 and
        // counts as clipped too.
        for (size_t at = 44; at + 1 < b.size(); at += 2) peak = std::max(peak, std::abs(static_cast<int16_t>(u16(at))));
        EXPECT_GT(peak, 8000) << rel << ": too quiet";
        EXPECT_LT(peak, 32767) << rel << ": clipped";
        // Only the samples go in, without the header. Equal sounds collapse into one entry, which
        // leaves the set smaller than count.
        bodies.insert(b.substr(44));
    }
    // Matches the Wav rows of kSounds in AssetTable.cpp; adding or removing an effect there means
    // changing this number.
    EXPECT_EQ(count, 24);
    EXPECT_EQ(bodies.size(), static_cast<size_t>(count)) << "two events share one sound";
}

// Gives the length the manifest states for path, or -1 when the manifest doesn't parse or has no
// such entry with "seconds". No decoded length comes near -1, so the caller's comparison then
// fails.
double manifestSeconds(const std::string& path) {
    const std::string text = assets::readBytes(assets::root() / "manifest.json");
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    if (doc.HasParseError() || !doc.HasMember("assets")) return -1;
    for (const auto& a : doc["assets"].GetArray())
        if (path == a["path"].GetString() && a.HasMember("seconds")) return a["seconds"].GetDouble();
    return -1;
}

TEST(GeneratedTree, MusicLoopsLastThirtySecondsAndLoopWithoutAClick) {
    for (const char* music : {"sound/bgm.mp3", "sound/battle_bgm.mp3"}) {
        SCOPED_TRACE(music);
        std::string error;
        const std::vector<int16_t> pcm = assets::decodeSound(assets::root() / music, error);
        ASSERT_FALSE(pcm.empty()) << error;
        EXPECT_GE(pcm.size() / 44100.0, 30.0);
        // The encoder's delay and padding are trimmed on decoding: the loop plays at its true length.
        EXPECT_NEAR(pcm.size() / 44100.0, manifestSeconds(music), 64 / 44100.0);
        // A click is a jump at the loop point far above the music's usual step from sample to sample.
        double meanStep = 0;
        // The samples widen to int before the subtraction, so a full-scale jump can't overflow.
        for (size_t k = 1; k < pcm.size(); ++k) meanStep += std::abs(pcm[k] - pcm[k - 1]);
        // n samples have n - 1 steps between them.
        meanStep /= pcm.size() - 1;
        const double seam = std::abs(pcm.front() - pcm.back());
        // The limit scales with the music, and the 64 leaves room for very quiet tracks: a mean
        // step of 100 allows a jump of up to 664.
        EXPECT_LT(seam, 6 * meanStep + 64) << "jump " << seam << " at the loop point, usual step " << meanStep;
        // And no gap of silence at either end, which a loop would also play as a drop-out.
        auto loudness = [&](size_t from, size_t n) {
            // Mean absolute amplitude of n samples; from + n must stay within pcm.
            double sum = 0;
            for (size_t k = from; k < from + n; ++k) sum += std::abs(pcm[k]);
            return sum / n;
        };
        // One second from the middle serves as the reference. Each end is measured over 441
        // samples, or 10 ms, and needs only a twentieth of that level, so a soft start or finish
        // still passes.
        const double body = loudness(pcm.size() / 2, 44100);
        EXPECT_GT(loudness(0, 441), body * 0.05) << "silence at the start";
        EXPECT_GT(loudness(pcm.size() - 441, 441), body * 0.05) << "silence at the end";
    }
}

// Checks both directions: each entry must agree with the file it names, and the set of names must
// equal the set of files on disk.
TEST(GeneratedTree, ManifestListsEveryFileWithItsKindAndSize) {
    const std::string text = assets::readBytes(assets::root() / "manifest.json");
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    ASSERT_FALSE(doc.HasParseError());
    ASSERT_TRUE(doc.HasMember("assets") && doc["assets"].IsArray());
    std::set<std::string> listed;
    for (const auto& a : doc["assets"].GetArray()) {
        const std::string path = a["path"].GetString();
        listed.insert(path);
        const std::optional<assets::Kind> kind = gen::kindNamed(a["kind"].GetString());
        ASSERT_TRUE(kind) << path << ": " << a["kind"].GetString();
        // A missing or unrecognised file sniffs as an empty optional, which never equals the kind
        // found above.
        EXPECT_EQ(assets::sniff(assets::root() / path), kind) << path;
        EXPECT_EQ(a["bytes"].GetUint64(), fs::file_size(assets::root() / path)) << path;
        if (*kind == assets::Kind::Png) {
            const auto size = assets::pngSize(assets::root() / path);
            ASSERT_TRUE(size) << path;
            EXPECT_EQ(a["width"].GetInt(), size->w) << path;
            EXPECT_EQ(a["height"].GetInt(), size->h) << path;
        }
    }
    std::set<std::string> present;
    // The manifest doesn't list itself, so it is left out. generic_string gives forward slashes on
    // every platform, as the manifest's paths have.
    for (const fs::path& rel : filesUnder(assets::root()))
        if (rel != "manifest.json") present.insert(rel.generic_string());
    EXPECT_EQ(listed, present);
}

// Runs the built generator again into a scratch directory and compares the result with the tree
// the build made. The process id in the name keeps test processes running at the same time apart.
TEST(GeneratedTree, GeneratorWritesTheSameBytesEveryTime) {
    const fs::path generator = fs::path(SKIRMORA_BUILD_DIR) / "tools/assetgen/assetgen";
    const fs::path out = fs::temp_directory_path() / ("assetgen-test-" + std::to_string(::getpid()));
    // Files left under a reused process id would otherwise show up as extra output.
    fs::remove_all(out);
    const std::string command = generator.string() + " --out " + out.string() + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::vector<fs::path> files = filesUnder(out);
    // Comparing the lists first catches files present in only one tree; the loop below then
    // compares contents.
    EXPECT_EQ(files, filesUnder(assets::root()));
    for (const fs::path& rel : files)
        EXPECT_EQ(assets::readBytes(out / rel), assets::readBytes(assets::root() / rel)) << rel << " differs between runs";
    fs::remove_all(out);
}

}  // namespace
