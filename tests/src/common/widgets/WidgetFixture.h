/*
 * Gives widget tests a common screen to work on, with a counter for touches that get through a
 * widget and a way to count click sounds. SetUp must run before the helpers: tap needs the running
 * scene and clicksPlayed reads the recorder started there. A derived fixture that overrides SetUp
 * has to call this one first.
 */
#pragma once
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/input/TouchListener.h"
#include "engine/platform/FileUtils.h"
#include "common/platform/SoundManager.h"
#include "common/style/UiStyle.h"
#include "support/SceneFixture.h"
#include "content/userdata/UserDataDirector.h"

// A running scene with the generated pictures, recorded audio, default sound settings and a touch
// catcher beneath everything the test adds, standing for the screen under a widget.
class WidgetFixture : public SceneFixture {
protected:
    void SetUp() override {
        eng::FileUtils::shared().setAssetRoot(SKIRMORA_BUILD_DIR "/assets");
        SceneFixture::SetUp();
        eng::Audio::shared().useRecorder();
        UserDataDirector::getInstance()->setSystemDataMng(std::make_unique<SystemUserDataManager>());
        SoundManager::effectSound(SoundManager::kSentinel, false);

        screenBeneath = eng::Node::create();
        scene->addChild(screenBeneath);
        auto* listener = eng::TouchListener::create();
        // Only beginnings are counted, so a drag adds one however many moves it has. Returning
        // true claims the touch.
        listener->onTouchBegan = [this](eng::Touch&) { ++touchesBeneath; return true; };
        eng::Director::shared().touchDispatcher().addListener(listener, screenBeneath);
    }
    void TearDown() override {
        UserDataDirector::getInstance()->setSystemDataMng(nullptr);
        SceneFixture::TearDown();
        eng::FileUtils::shared().setAssetRoot("");
    }

    // Both events arrive in one frame of zero length, so a tap never advances a running animation.
    void tap(eng::Vec2 at) {
        auto& touches = eng::Director::shared().touchDispatcher();
        touches.queueBegan(at);
        touches.queueEnded(at);
        step(0);
    }
    // Counts from the start of the recording, so a test with several taps compares the values
    // before and after.
    int clicksPlayed() const {
        int count = 0;
        for (const eng::AudioEvent& e : *eng::Audio::shared().recording())
            count += e.kind == eng::AudioEvent::Kind::PlayEffect && e.path == UiStyle::clickSound;
        return count;
    }
    // Uses the world box and not the node's position, so the anchor point and the parents' offsets
    // and scales do not matter.
    static eng::Vec2 centreInWorld(const eng::Node* node) {
        eng::Rect box = node->getWorldBoundingBox();
        return {box.midX(), box.midY()};
    }

    eng::Node* screenBeneath = nullptr;
    int touchesBeneath = 0;
};
