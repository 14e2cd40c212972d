/*
 * Tests the shared Audio object with both of its back ends, and the resampling behind pitched
 * effects. The fixture writes two short WAV files into a temporary asset root and selects the
 * recorder, which logs requests for the tests to compare. One test switches to the SDL mixer on a
 * dummy device and counts the playing channels instead. As the Audio object is shared, each test
 * has to leave the recorder selected for the next.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <stdlib.h>

#include <cmath>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/audio/sdl/MixerAudio.h"
#include "engine/platform/FileUtils.h"
#include "support/TempDir.h"

using namespace eng;

namespace {

// A mono 16-bit PCM WAV of a sine tone.
void writeWav(const std::string& path, int frames, int rate = 22050) {
    std::ofstream out(path, std::ios::binary);
    // The bytes go out in the machine's own order, which suits WAV on a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of header and 2 per sample, so 2000
    // frames give 4036.
    u32(36 + frames * 2);
    out << "WAVEfmt ";
    // The format block: its length of 16, PCM, one channel, the sample rate, bytes per second, 2
    // bytes per frame and 16 bits per sample.
    u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    out << "data";
    u32(frames * 2);
    for (int i = 0; i < frames; ++i) u16(uint16_t(int16_t(8000 * std::sin(i * 0.05))));
}

}  // namespace

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::shared().setAssetRoot(dir.path());
        std::filesystem::create_directories(dir.file("sound"));
        writeWav(dir.file("sound/click.wav"), 2000);
        writeWav(dir.file("sound/bgm.wav"), 22050 * 3);
        Audio::shared().useRecorder();
    }
    // Runs after a failed check too, so the mixer does not stay selected for later tests.
    void TearDown() override { Audio::shared().useRecorder(); }
    TempDir dir;
};

TEST_F(AudioTest, TheRecorderKeepsWhatWasPlayedInOrder) {
    Audio& audio = Audio::shared();
    audio.playMusic("sound/bgm.wav", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    int a = audio.playEffect("sound/click.wav");
    int b = audio.playEffect("sound/click.wav", true, 1.5f, -3, 2);     // pan and gain held in range
    audio.stopEffect(a);
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_GT(b, a);

    const auto* played = audio.recording();
    ASSERT_TRUE(played);
    ASSERT_EQ(played->size(), 5u);
    using K = AudioEvent::Kind;
    EXPECT_EQ((*played)[0].kind, K::PlayMusic);
    EXPECT_TRUE((*played)[0].loop);
    EXPECT_EQ((*played)[1].kind, K::PlayEffect);
    EXPECT_EQ((*played)[1].pitch, 1);
    const AudioEvent& looped = (*played)[2];
    EXPECT_EQ(looped.path, "sound/click.wav");
    EXPECT_TRUE(looped.loop);
    EXPECT_EQ(looped.pitch, 1.5f);
    EXPECT_EQ(looped.pan, -1);
    EXPECT_EQ(looped.gain, 1);
    EXPECT_EQ(looped.id, b);
    EXPECT_EQ((*played)[3].kind, K::StopEffect);
    EXPECT_EQ((*played)[3].id, a);
    EXPECT_EQ((*played)[4].kind, K::StopMusic);
}

TEST_F(AudioTest, AMissingSoundIsReportedOnceWithItsPath) {
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) Audio::shared().playEffect("sound/none.wav");
    std::string log = testing::internal::GetCapturedStderr();
    const std::string line = "missing sound \"sound/none.wav\"";
    EXPECT_NE(log.find(line), std::string::npos) << log;
    // The first and last match being the same place means a single report. Both would also be npos
    // with no report at all, which the line above rules out.
    EXPECT_EQ(log.find(line), log.rfind(line)) << log;
    EXPECT_EQ(Audio::shared().recording()->size(), 3u);     // still asked for, three times
}

TEST_F(AudioTest, TheMixerPlaysLoopsAndStopsOnARealDevice) {
    // Must come before useMixer, which opens the device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    ASSERT_TRUE(Audio::shared().useMixer(error)) << error;
    Audio& audio = Audio::shared();
    EXPECT_FALSE(audio.recording());
    audio.playMusic("sound/bgm.wav", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("sound/bgm.wav", false);    // kept loaded: plays again at once
    EXPECT_TRUE(audio.isMusicPlaying());

    // A click lasts 2000 / 22050, about 0.09 seconds. Both effects loop so that neither can end by
    // itself and upset the channel counts below.
    int looped = audio.playEffect("sound/click.wav", true, 1, 0.5f, 0.5f);
    int pitched = audio.playEffect("sound/click.wav", true, 2);
    // -1 counts all the effect channels. Music does not play on a channel, so the tune still
    // running is not included.
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio.stopEffect(looped);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.stopEffect(looped);                   // twice: nothing else stops
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.stopEffect(pitched);
    EXPECT_EQ(Mix_Playing(-1), 0);

    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
    // before the file is played.
    std::ofstream(dir.file("sound/broken.wav")) << "RIFF nonsense";
    testing::internal::CaptureStderr();
    audio.playEffect("sound/broken.wav");
    audio.playMusic("sound/broken.wav", true);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("corrupt sound \"sound/broken.wav\""), std::string::npos) << log;
}

TEST(PitchTest, ResamplingChangesLengthByThePitchAndInterpolates) {
    std::vector<int16_t> stereo = {0, 100, 1000, 1100, 2000, 2100, 3000, 3100};     // four frames
    EXPECT_EQ(resampleForPitch(stereo.data(), 4, 2, 1), stereo);
    // Pitch 2 steps two frames at a time and keeps frames 0 and 2 with their left and right
    // samples together.
    auto up = resampleForPitch(stereo.data(), 4, 2, 2);
    EXPECT_EQ(up, (std::vector<int16_t>{0, 100, 2000, 2100}));
    auto down = resampleForPitch(stereo.data(), 4, 2, 0.5f);
    // 4 / 0.5 gives 8 frames of 2 samples. Output frame 1 lies at source position 0.5, so left is
    // (0 + 1000) / 2 and right is (100 + 1100) / 2.
    ASSERT_EQ(down.size(), 16u);
    EXPECT_EQ(down[2], 500);                    // halfway between the first two frames
    EXPECT_EQ(down[3], 600);
    EXPECT_TRUE(resampleForPitch(stereo.data(), 0, 2, 2).empty());
}
