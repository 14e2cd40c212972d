#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/nodes/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "src/common/widgets/WidgetFixture.h"
#include "support/TempDir.h"
#include "common/tutorial/MenuGuide.h"
#include "menu/MenuSceneManager.h"
#include "common/widgets/YesNoConfirmUi.h"
#include "content/userdata/UserDataDirector.h"

// A player past the first-run guidance: every step done, none on screen.
class GuidanceDone : public MenuGuide {
public:
    void loadData() override {}
    bool getIsPlayingBuyWeapon() override { return true; }
    bool getNowPlayingBuyWeapon() override { return false; }
    void startPlayingBuyWeapon(eng::Node*, int, Callback) override {}
    void endPlayingBuyWeapon() override {}
    bool getIsPlayingGameStart() override { return true; }
    bool getNowPlayingGameStart() override { return false; }
    void startPlayingGameStart(eng::Node*, int, Callback) override {}
    void endPlayingGameStart() override {}
    bool getIsStageSelectAndStart() override { return true; }
    bool getNowSelectAndStart() override { return false; }
    void startStageSelectAndStart(eng::Node*, int, Callback) override {}
    void endStageSelectAndStart() override {}
};

// The widgets' scene (generated pictures, recorded audio, a touch catcher beneath) over a real player
// database and settings file in a fresh writable directory, with the desktop host's call log. The
// menu manager is empty: the screens run on their own; the player has been through the guidance.
class MenuScreenFixture : public WidgetFixture {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        eng::FileUtils::shared().setWritablePath(dir.path());
        eng::SettingsStore::shared().reload();
        WidgetFixture::SetUp();
        ASSERT_TRUE(UserDataDirector::getInstance()->init());
        MenuSceneManager::getInstance()->init();
        MenuGuide::bind(&guidanceDone);
    }
    void TearDown() override {
        MenuGuide::bind(nullptr);
        MenuSceneManager::getInstance()->init();
        WidgetFixture::TearDown();
        eng::SettingsStore::shared().flush();
    }

    GuidanceDone guidanceDone;

    PlayerDataManager& player() { return *UserDataDirector::getInstance()->getPlayerDataManager(); }
    WeaponDataManager& weapons() { return *UserDataDirector::getInstance()->getWeaponDataMng(); }
    // The player's money, in memory and in the database file.
    void setMoney(long long shuriken, long long knife, long long gems) {
        player().setShurikenFragCnt(shuriken, true);
        player().setKnifeFragCnt(knife, true);
        player().setGemCnt(gems, true);
    }
    // The first column of the first row, as text, read from the database file ("<none>", "<null>").
    std::string stored(const std::string& sql) {
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        std::string text = "<none>";
        sqlite3_open(dir.file("UserData.sqlite").c_str(), &db);
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
            const unsigned char* value = sqlite3_column_text(stmt, 0);
            text = value ? reinterpret_cast<const char*>(value) : "<null>";
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return text;
    }
    std::string storedMoney() { return stored("select group_concat(DATA, ',') from PLAYERDATATABLE where ID <= 3"); }

    // Another connection holds the database's write lock while it lives, so every save fails.
    class WriteLock {
    public:
        explicit WriteLock(const std::string& path) {
            EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        ~WriteLock() {
            sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }

    private:
        sqlite3* db = nullptr;
    };
    std::string dbPath() const { return dir.file("UserData.sqlite"); }

    // `count` taps at one point, all delivered in the same frame.
    void tapTimes(eng::Vec2 at, int count) {
        auto& touches = eng::Director::shared().touchDispatcher();
        for (int i = 0; i < count; ++i) {
            touches.queueBegan(at);
            touches.queueEnded(at);
        }
        step(0);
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

private:
    static void collect(eng::Node* node, const std::string& className, std::vector<eng::Node*>& found) {
        node->sortChildren();
        if (className == node->className()) found.push_back(node);
        for (eng::Node* child : node->getChildren()) collect(child, className, found);
    }
};
