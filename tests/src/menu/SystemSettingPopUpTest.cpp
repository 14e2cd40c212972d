/*
 * Taps the buttons of the settings pop-up and reads the outcome from the system data manager, the
 * audio recorder, the host calls and the node tree. The mute toggles are also followed through a
 * simulated restart, after which a second pop-up must show the stored state. For the privacy
 * button a test binds its own consent module and opens a new pop-up under it.
 */
#include <gtest/gtest.h>

#include "engine/nodes/MenuItemImage.h"
#include "MenuScreenFixture.h"
#include "common/platform/PrivacySettings.h"
#include "menu/CreditLayer.h"
#include "menu/SystemSettingPopUp.h"

namespace {

class SystemSettingPopUpTest : public MenuScreenFixture {
protected:
    // Asks the director on each call instead of keeping a reference, so after restart() the tests
    // read the managers as they were loaded again.
    SystemUserDataManager& system() { return *UserDataDirector::getInstance()->getSystemDataMng(); }
    SystemSettingPopUp* open() {
        SystemSettingPopUp* popUp = SystemSettingPopUp::create();
        scene->addChild(popUp, 4321);
        step(0.5f);
        return popUp;
    }
    void press(eng::MenuItemImage* button) {
        step(SoundManager::kThrottleWindow);
        tap(centreInWorld(button));
    }
    // What a new launch reads: the settings file again and the managers loaded from it.
    void restart() {
        // The flush has to come before the reload, which reads the file: a value held only in
        // memory would be lost.
        eng::SettingsStore::shared().flush();
        eng::SettingsStore::shared().reload();
        ASSERT_TRUE(UserDataDirector::getInstance()->init());
    }
};

TEST_F(SystemSettingPopUpTest, TogglesShowTheStoredStateSaveAtOnceAndSurviveARestart) {
    SoundManager::playBgm("sound/bgm.mp3", true);   // the menu's music
    SystemSettingPopUp* popUp = open();
    EXPECT_EQ(popUp->getBgmBtn()->normalImage(), "texture/gamescene/ui/pause/bgmbtn.png");
    EXPECT_EQ(popUp->getSfxBtn()->normalImage(), "texture/gamescene/ui/pause/sfxbtn.png");

    press(popUp->getBgmBtn());
    EXPECT_TRUE(system().getIsBgmMute());
    EXPECT_EQ(popUp->getBgmBtn()->normalImage(), "texture/gamescene/ui/pause/bgmbtn_s.png");
    EXPECT_FALSE(eng::Audio::shared().isMusicPlaying()) << "muting stops the music at once";
    press(popUp->getSfxBtn());
    EXPECT_EQ(system().getIsSfxMute(), 1);
    // Effects are muted at this point. The next press unmutes and sounds, the one after mutes
    // again in silence, so the count grows by one and the state ends at 1.
    const int clicks = effects("sound/click.wav");
    press(popUp->getSfxBtn());
    press(popUp->getSfxBtn());
    EXPECT_EQ(effects("sound/click.wav"), clicks + 1) << "the click that unmutes sounds, the one that mutes not";
    EXPECT_EQ(system().getIsSfxMute(), 1);

    step(0);   // the settings file is written at the start of a frame
    restart();
    EXPECT_TRUE(system().getIsBgmMute());
    EXPECT_EQ(system().getIsSfxMute(), 1);
    // The first pop-up goes away, so the images checked next come from one built after the
    // restart.
    popUp->removeFromParent();
    SystemSettingPopUp* again = open();
    EXPECT_EQ(again->getBgmBtn()->normalImage(), "texture/gamescene/ui/pause/bgmbtn_s.png");
    EXPECT_EQ(again->getSfxBtn()->normalImage(), "texture/gamescene/ui/pause/sfxbtn_s.png");

    // Music muted: nothing plays; tapping the toggle starts the menu music and switches the look.
    eng::Audio::shared().useRecorder();
    // The new recorder has counted nothing yet, so the music and clicks from earlier in the test
    // do not enter the counts below. This request is made while music is muted and must not be
    // played.
    SoundManager::playBgm("sound/bgm.mp3", true);
    EXPECT_EQ(played(eng::AudioEvent::Kind::PlayMusic, "sound/bgm.mp3"), 0);
    press(again->getBgmBtn());
    EXPECT_EQ(played(eng::AudioEvent::Kind::PlayMusic, "sound/bgm.mp3"), 1);
    EXPECT_EQ(again->getBgmBtn()->normalImage(), "texture/gamescene/ui/pause/bgmbtn.png");
    press(again->getBgmBtn());
    EXPECT_FALSE(eng::Audio::shared().isMusicPlaying());
    EXPECT_EQ(effects("sound/click.wav"), 0) << "effects stay muted";
}

TEST_F(SystemSettingPopUpTest, TheLeaderboardAndTheCreditsOpenFromTheirButtons) {
    SystemSettingPopUp* popUp = open();
    press(popUp->getRankBtn());
    EXPECT_EQ(hostCallsWith("\"openLeaderBoard\""), 1);

    press(popUp->getCreditBtn());
    std::vector<eng::Node*> credits = findAll("CreditLayer");
    ASSERT_EQ(credits.size(), 1u);
    // The credits hang on the scene and not on the pop-up, which is why closing them can leave the
    // settings open.
    EXPECT_EQ(credits[0]->getParent(), scene);
    EXPECT_EQ(credits[0]->getLocalZOrder(), SystemSettingPopUp::kCreditZ);
    tap({1200, 40});   // any corner of the picture
    EXPECT_TRUE(findAll("CreditLayer").empty());
    EXPECT_EQ(popUp->getParent(), scene) << "the settings stay open beneath";
    // The tap that closes the credits must be used up by them and not reach what lies below.
    EXPECT_EQ(touchesBeneath, 0);
}

// A consent module that asks for the button, as the real one will where the country requires it.
class AskingConsent : public PrivacySettings {
public:
    bool isCountryState() override { return true; }
    // Only records the call: the target is kept for comparison, and of the callback only whether
    // one was given. It is not run.
    void openPrivacyGuide(eng::Node* target, std::function<void()> ended) override {
        targets.push_back(target);
        hasEnded = static_cast<bool>(ended);
    }
    std::vector<eng::Node*> targets;
    bool hasEnded = false;
};

TEST_F(SystemSettingPopUpTest, ThePrivacyButtonShowsOnlyWhereTheConsentModuleAsksForIt) {
    SystemSettingPopUp* popUp = open();
    EXPECT_FALSE(popUp->getPrivacyPolicyBtn()->isVisible());
    // Being hidden is not enough; the button must also be disabled so that it cannot be pressed
    // unseen.
    EXPECT_FALSE(popUp->getPrivacyPolicyBtn()->isEnabled());
    popUp->removeFromParent();

    AskingConsent consent;
    // Bound before the second pop-up opens, because the first one was built without a module and
    // shows no button.
    PrivacySettings::bind(&consent);
    popUp = open();
    EXPECT_TRUE(popUp->getPrivacyPolicyBtn()->isVisible());
    const int clicks = effects("sound/click.wav");
    press(popUp->getPrivacyPolicyBtn());
    // Unbound before the assertion: a failing ASSERT leaves the test at once, and the binding
    // would then point at a destroyed local.
    PrivacySettings::bind(nullptr);
    ASSERT_EQ(consent.targets.size(), 1u);
    EXPECT_EQ(consent.targets[0], popUp);
    EXPECT_TRUE(consent.hasEnded);
    EXPECT_EQ(effects("sound/click.wav"), clicks) << "no click of its own";
}

}  // namespace
