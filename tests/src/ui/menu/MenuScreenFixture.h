#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/input/TouchListener.h"
#include "engine/nodes/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "platform/SoundManager.h"
#include "support/SceneFixture.h"
#include "support/TempDir.h"
#include "ui/menu/MenuSceneManager.h"
#include "ui/widgets/YesNoConfirmUi.h"
#include "userdata/UserDataDirector.h"

// A running scene over a real player database and settings file in a fresh writable directory, with
// the generated pictures, recorded audio and the desktop host's call log; a touch catcher lies
// beneath everything the test adds. The menu manager is empty: the screens run on their own.
class MenuScreenFixture : public SceneFixture {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        eng::FileUtils::shared().setAssetRoot(SKIRMORA_BUILD_DIR "/assets");
        eng::FileUtils::shared().setWritablePath(dir.path());
        eng::SettingsStore::shared().reload();
        ASSERT_TRUE(UserDataDirector::getInstance()->init());
        MenuSceneManager::getInstance()->init();
        SceneFixture::SetUp();
        eng::Audio::shared().useRecorder();
        SoundManager::effectSound(SoundManager::kSentinel, false);

        screenBeneath = eng::Node::create();
        scene->addChild(screenBeneath);
        auto* listener = eng::TouchListener::create();
        listener->onTouchBegan = [this](eng::Touch&) { ++touchesBeneath; return true; };
        eng::Director::shared().touchDispatcher().addListener(listener, screenBeneath);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        MenuSceneManager::getInstance()->init();
        eng::SettingsStore::shared().flush();
        eng::FileUtils::shared().setAssetRoot("");
    }

    PlayerDataManager& player() { return *UserDataDirector::getInstance()->getPlayerDataManager(); }
    WeaponDataManager& weapons() { return *UserDataDirector::getInstance()->getWeaponDataMng(); }
    // The player's money, as memory holds it and as the database file holds it.
    void setMoney(long long shuriken, long long knife, long long gems) {
        player().setShurikenFragCnt(shuriken, true);
        player().setKnifeFragCnt(knife, true);
        player().setGemCnt(gems, true);
    }

    void tap(eng::Vec2 at) { tapTimes(at, 1); }
    // `count` taps at one point, all delivered in the same frame.
    void tapTimes(eng::Vec2 at, int count) {
        auto& touches = eng::Director::shared().touchDispatcher();
        for (int i = 0; i < count; ++i) {
            touches.queueBegan(at);
            touches.queueEnded(at);
        }
        step(0);
    }
    static eng::Vec2 centreInWorld(const eng::Node* node) {
        eng::Rect box = node->getWorldBoundingBox();
        return {box.midX(), box.midY()};
    }

    // Every node of the scene of that class, in drawing order.
    std::vector<eng::Node*> findAll(const std::string& className) {
        std::vector<eng::Node*> found;
        collect(scene, className, found);
        return found;
    }
    YesNoConfirmUi* dialog() {
        auto all = findAll("YesNoConfirmUi");
        return all.empty() ? nullptr : static_cast<YesNoConfirmUi*>(all.back());
    }
    // The texts of every floating notice (label) in the scene.
    bool anyLabelReads(const std::string& text) {
        for (eng::Node* node : findAll("Label"))
            if (static_cast<eng::Label*>(node)->getString() == text) return true;
        return false;
    }

    int played(eng::AudioEvent::Kind kind, const std::string& path) const {
        int count = 0;
        for (const eng::AudioEvent& e : *eng::Audio::shared().recording()) count += e.kind == kind && e.path == path;
        return count;
    }
    int effects(const std::string& path) const { return played(eng::AudioEvent::Kind::PlayEffect, path); }

    // The host calls logged so far ("host-calls.jsonl"), one JSON object a line.
    std::string hostCalls() const {
        std::ifstream in(dir.file("host-calls.jsonl"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void clearHostCalls() { std::ofstream(dir.file("host-calls.jsonl"), std::ios::trunc); }
    int hostCallsWith(const std::string& text) const {
        const std::string log = hostCalls();
        int count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
        return count;
    }

    TempDir dir;
    eng::Node* screenBeneath = nullptr;
    int touchesBeneath = 0;

private:
    static void collect(eng::Node* node, const std::string& className, std::vector<eng::Node*>& found) {
        node->sortChildren();
        if (className == node->className()) found.push_back(node);
        for (eng::Node* child : node->getChildren()) collect(child, className, found);
    }
};
