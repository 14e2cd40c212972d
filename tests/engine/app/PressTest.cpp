/*
 * Plays small scripts against a menu of three image buttons and checks which of them were pressed.
 * Each button's callback adds a word to a shared log, so the log shows both which buttons fired
 * and in what order. The scripts go through the real parser and runner, with the scene stepped
 * between the runner's two calls for a frame.
 */
#include <gtest/gtest.h>

#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "support/PictureFiles.h"
#include "support/SceneFixture.h"
#include "support/TempDir.h"

using namespace eng;

// `press NAME` reaches image buttons by picture or caption through the menus' own touch handling.
class PressTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        FileUtils::shared().setAssetRoot(dir.path());
        ASSERT_TRUE(writeSolidPicture(dir.file("start.png"), 120, 80, {255, 255, 255, 255}));
        ASSERT_TRUE(writeSolidPicture(dir.file("yes.png"), 120, 80, {255, 255, 255, 255}));
        auto* start = MenuItemImage::create("start.png", "", [this] { log += "start "; });
        start->setPosition(300, 400);
        auto* yes = MenuItemImage::create("yes.png", "", [this] { log += "yes "; });
        yes->setPosition(800, 400);
        // The caption is a label added as a child of the button, and the script finds the button
        // by that text.
        yes->addChild(Label::createWithTTF("YES", kNotoSans, 40));
        // Shares its picture with the enabled start button, so the name alone does not settle
        // which one is meant.
        off = MenuItemImage::create("start.png", "", [this] { log += "off "; });
        off->setPosition(500, 1000);
        off->setEnabled(false);
        Menu* menu = Menu::createWithArray({start, yes, off});
        menu->setPosition(0, 0);
        scene->addChild(menu);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        TextureCache::shared().removeAllTextures();
    }

    // Runs the script to its end; the error of a failed command, else "".
    std::string run(const std::string& text) {
        std::vector<ScriptCommand> commands;
        std::string error;
        if (!parseScript(text, "s.txt", commands, error)) return error;
        // The runner gets the same frame time that the loop below steps by.
        ScriptRunner runner(std::move(commands), "s.txt", 1.0f / 60);
        // The order in a frame matters: the runner acts first, the scene then advances, and the
        // runner is told of the time passed. The cap of 100 frames turns a script that never
        // finishes into an error text instead of a hang.
        for (int frame = 0; frame < 100; ++frame) {
            ScriptRunner::Status s = runner.beforeFrame(error);
            if (s == ScriptRunner::Status::Failed) return error;
            // Neither failed nor still running means the script has ended.
            if (s != ScriptRunner::Status::Running) return "";
            step(1.0f / 60);
            runner.afterFrame(1.0f / 60);
        }
        return "script did not end";
    }

    TempDir dir;
    MenuItemImage* off = nullptr;
    std::string log;
};

TEST_F(PressTest, PressesTheButtonNamedByItsPictureOrCaption) {
    EXPECT_EQ(run("press YES\npress start.png\npress YES\n"), "");
    // The second "yes" shows that a button can be pressed again within one script.
    EXPECT_EQ(log, "yes start yes ");
}

TEST_F(PressTest, ADisabledButtonCannotBePressed) {
    EXPECT_EQ(run("press start.png\n"), "");    // the enabled one of the two with that picture
    EXPECT_EQ(log, "start ");
    std::string error = run("press nothing.png\n");
    // The message has to give the script's name and line as well as the name that was not found.
    EXPECT_NE(error.find("s.txt line 1"), std::string::npos) << error;
    EXPECT_NE(error.find("nothing.png"), std::string::npos) << error;
}
