/*
 * Checks SoundManager's effect throttle, its mute settings and its music control through the audio
 * recorder, which keeps a list of events to inspect. Four effects may start within a window of 0.1
 * s; further requests are dropped, and room returns as simulated time passes. A sentinel name
 * passed as an effect clears the throttle without a sound. Recorder, settings and throttle outlive
 * a single test, so the fixture sets them up afresh each time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "common/platform/SoundManager.h"
#include "common/style/UiStyle.h"
#include "support/SceneFixture.h"
#include "content/userdata/UserDataDirector.h"

namespace {

class SoundManagerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        eng::Audio::shared().useRecorder();
        auto system = std::make_unique<SystemUserDataManager>();
        // A borrowed pointer, taken before ownership moves to the director; it is valid until
        // TearDown replaces the manager with null.
        settings = system.get();
        UserDataDirector::getInstance()->setSystemDataMng(std::move(system));
        SoundManager::effectSound(SoundManager::kSentinel, false);   // the throttle is process-wide
    }
    void TearDown() override {
        UserDataDirector::getInstance()->setSystemDataMng(nullptr);
        SceneFixture::TearDown();
    }

    // Copies the recorded events of one kind in the order they occurred.
    std::vector<eng::AudioEvent> events(eng::AudioEvent::Kind kind) const {
        std::vector<eng::AudioEvent> out;
        for (const eng::AudioEvent& e : *eng::Audio::shared().recording())
            if (e.kind == kind) out.push_back(e);
        return out;
    }
    size_t effectsPlayed() const { return events(eng::AudioEvent::Kind::PlayEffect).size(); }
    void request(int count) {
        for (int i = 0; i < count; ++i) SoundManager::effectSound(UiStyle::clickSound, false);
    }

    SystemUserDataManager* settings = nullptr;
};

TEST_F(SoundManagerTest, FiveEffectsInOneFramePlayFourUntilTheWindowPasses) {
    request(5);
    EXPECT_EQ(effectsPlayed(), 4u);

    // 0.05 s is inside the window; the further 0.06 s brings the total to 0.11 s, just beyond it.
    step(0.05f);
    request(1);
    EXPECT_EQ(effectsPlayed(), 4u) << "still inside the 0.1 s window";

    step(0.06f);
    request(5);
    // Of the five new requests four play, so the total goes from 4 to 8.
    EXPECT_EQ(effectsPlayed(), 8u) << "the window has passed: four more";
}

TEST_F(SoundManagerTest, EffectsPlayAsRequestedAtNeutralPitchPanAndGain) {
    SoundManager::effectSound(UiStyle::clickSound, false);
    SoundManager::effectSound("sound/ingame/weapon_electronic.wav", true);
    std::vector<eng::AudioEvent> played = events(eng::AudioEvent::Kind::PlayEffect);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].path, UiStyle::clickSound);
    EXPECT_FALSE(played[0].loop);
    EXPECT_EQ(played[1].path, "sound/ingame/weapon_electronic.wav");
    EXPECT_TRUE(played[1].loop);
    for (const eng::AudioEvent& e : played) {
        EXPECT_EQ(e.pitch, 1.0f);
        EXPECT_EQ(e.pan, 0.0f);
        EXPECT_EQ(e.gain, 1.0f);
    }
}

TEST_F(SoundManagerTest, MutedEffectsNeitherPlayNorCount) {
    settings->setIsSfxMute(1);
    // Six requests are more than a window holds; had they counted while muted, the four below
    // would have been dropped.
    request(6);
    EXPECT_EQ(effectsPlayed(), 0u);

    settings->setIsSfxMute(0);
    request(4);
    EXPECT_EQ(effectsPlayed(), 4u) << "the muted requests took no room in the window";
}

TEST_F(SoundManagerTest, TheSentinelResetsTheThrottleAndPlaysNothing) {
    request(5);
    ASSERT_EQ(effectsPlayed(), 4u);
    // The name is spelled out here, so a change to the constant's value makes this test fail.
    SoundManager::effectSound("pelvaro", false);
    EXPECT_EQ(effectsPlayed(), 4u);
    request(1);
    // Without the reset this request would be the sixth in the same window and would be dropped.
    EXPECT_EQ(effectsPlayed(), 5u);
}

// The pause screen's buttons must sound after a burst of effects: the window passes on frames that
// run while the director is paused, and on a new scene whose sentinel has not played yet.
TEST_F(SoundManagerTest, TheWindowPassesWhileTheDirectorIsPausedAndAcrossASceneChange) {
    request(4);
    eng::Director::shared().pause();
    request(1);
    EXPECT_EQ(effectsPlayed(), 4u);
    // Seven frames of 1/60 s make about 0.117 s, just over the window.
    steps(7, 1.0f / 60);
    request(1);
    EXPECT_EQ(effectsPlayed(), 5u) << "a paused director still lets the window pass";
    eng::Director::shared().resume();

    // One effect has already played in this window, so three more fill it and bring the total to
    // 8.
    request(3);
    ASSERT_EQ(effectsPlayed(), 8u);
    eng::Director::shared().replaceScene(eng::Scene::create());
    steps(7, 1.0f / 60);
    request(1);
    EXPECT_EQ(effectsPlayed(), 9u);
}

// The two early effects would give back their room at 0.10 s, but the sentinel at 0.05 s starts a
// new count. The four that follow hold their room until 0.15 s. At 0.11 s the window is therefore
// still full, and the total stays at 2 + 4 = 6; a stale release would let a seventh play.
TEST_F(SoundManagerTest, ReleasesFromBeforeASentinelDoNotOpenRoomInTheNewWindow) {
    request(2);
    step(0.05f);
    SoundManager::effectSound(SoundManager::kSentinel, false);
    request(4);                     // a full window of its own
    step(0.06f);                    // the two old releases fall due here
    request(1);
    EXPECT_EQ(effectsPlayed(), 6u);
}

TEST_F(SoundManagerTest, MutedMusicLeavesTheMusicAsItWas) {
    SoundManager::playBgm("sound/bgm.mp3", true);
    ASSERT_TRUE(SoundManager::isPlayBgm());

    settings->setIsBgmMute(true);
    SoundManager::playBgm("sound/battle_bgm.mp3", true);
    std::vector<eng::AudioEvent> started = events(eng::AudioEvent::Kind::PlayMusic);
    // The muted request is dropped whole: it neither starts the new track nor stops the one
    // playing.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].path, "sound/bgm.mp3");
    EXPECT_TRUE(SoundManager::isPlayBgm());

    // Stopping works while muted; only starting is held back.
    SoundManager::stopBgm();
    SoundManager::playBgm("sound/battle_bgm.mp3", true);
    EXPECT_FALSE(SoundManager::isPlayBgm()) << "a scene's stop followed by a muted start is silence";
}

TEST_F(SoundManagerTest, StoppingMusicThatIsNotPlayingDoesNothing) {
    SoundManager::stopBgm();
    // A stop with no music playing must leave no event, so the single one counted below belongs to
    // the real stop.
    EXPECT_TRUE(events(eng::AudioEvent::Kind::StopMusic).empty());
    SoundManager::playBgm("sound/bgm.mp3", false);
    SoundManager::stopBgm();
    EXPECT_EQ(events(eng::AudioEvent::Kind::StopMusic).size(), 1u);
    EXPECT_FALSE(events(eng::AudioEvent::Kind::PlayMusic)[0].loop);
}

}  // namespace
