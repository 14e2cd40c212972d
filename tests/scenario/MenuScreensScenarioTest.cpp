#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "content/tables/LevelDataUtil.h"
#include "content/tables/WeaponStaticUtils.h"
#include "common/platform/StaticUtils.h"
#include "support/MenuScenario.h"

// The weapon reveals, the settings and pictures of the store and the reset, driven through the real
// game. Their payments are in MenuScenarioTest's table of every payment kind.
namespace {

using testing::HasSubstr;

constexpr const char* kShopBtn = "texture/menuscene/shopbtn.png";
constexpr const char* kResetBtn = "texture/menuscene/resetbtn.png";
constexpr const char* kSettingBtn = "texture/menuscene/btn_setting.png";
constexpr const char* kOkBtn = "texture/share/btn/okbtn.png";
constexpr const char* kBgmBtn = "texture/gamescene/ui/pause/bgmbtn";    // + ".png", muted + "_s.png"
constexpr const char* kSfxBtn = "texture/gamescene/ui/pause/sfxbtn";
constexpr const char* kXBtn = "texture/share/popup/xbtn.png";

std::string shot(const std::string& name) {
    std::filesystem::create_directories(SKIRMORA_BUILD_DIR "/screenshots");
    return "screenshot " SKIRMORA_BUILD_DIR "/screenshots/" + name + "\n";
}

rapidjson::Document readDump(const std::string& path) {
    rapidjson::Document doc;
    doc.Parse(readWholeFile(path).c_str());
    return doc;
}

// The weapon thumbnails shown by reveals, in drawing order.
std::vector<std::string> revealedThumbnails(const rapidjson::Value& scene) {
    std::vector<std::string> pictures;
    std::function<void(const rapidjson::Value&, bool)> visit = [&](const rapidjson::Value& node, bool inReveal) {
        const bool reveal = inReveal || std::string(node["class"].GetString()) == "GetNewWeaponUi";
        if (reveal && node.HasMember("picture")) {
            const std::string picture = node["picture"].GetString();
            if (picture.find("listboard/thumnail/") != std::string::npos) pictures.push_back(picture);
        }
        for (const auto& child : node["children"].GetArray()) visit(child, reveal);
    };
    visit(scene, false);
    return pictures;
}

// A player at `maxStage` who has seen the reveals and the rating prompt that stage brings, so the
// menu opens ready for taps.
void presetPlayer(MenuScenario& game, long long maxStage) {
    { std::ofstream(game.data.file("usersettings.conf"), std::ios::app) << "rateUs = true\n"; }
    game.firstLaunch();
    game.setPlayer("PLAYERMAXSTAGE", maxStage);
    for (int type = 1; type < WeaponStaticUtils::kOwnedWeaponTypeCnt; ++type)
        if (LevelDataUtil::getWeaponUnlockWave(type) <= maxStage)
            game.exec("update WEAPONDATATABLE set unlock = 1 where ID = " + std::to_string(type));
}

// A best stage of 40 unlocks four weapons at once: one reveal each, in list order, each after the
// previous one's OK; then the menu is free again.
TEST(MenuScreensScenario, NewlyUnlockedWeaponsAreRevealedOneAtATimeInListOrder) {
    MenuScenario game;
    { std::ofstream(game.data.file("usersettings.conf"), std::ios::app) << "rateUs = true\n"; }
    game.firstLaunch();
    game.setPlayer("PLAYERMAXSTAGE", 40);
    std::string script = "wait 2\n" + shot("menu_reveal.png");
    for (int i = 0; i < 5; ++i) script += "wait 2\ndump " + game.file("reveal" + std::to_string(i) + ".json") + "\npress " +
                                          kOkBtn + "\n";
    GameRun run = game.play(script + "quit\n");
    EXPECT_EQ(run.status, 1) << "a fifth OK is not there to press";
    EXPECT_THAT(run.err, HasSubstr("no visible, enabled button \"texture/share/btn/okbtn.png\""));
    const char* expected[] = {"thumnail_fireshuriken.png", "thumnail_fastshuriken.png", "thumnail_knife.png",
                              "thumnail_fireknife.png"};
    for (int i = 0; i < 4; ++i) {
        rapidjson::Document dump = readDump(game.file("reveal" + std::to_string(i) + ".json"));
        ASSERT_TRUE(dump.IsObject()) << i;
        std::vector<std::string> shown = revealedThumbnails(dump["scene"]);
        ASSERT_EQ(shown.size(), 1u) << "one reveal at a time (" << i << ")";
        EXPECT_THAT(shown[0], HasSubstr(expected[i]));
        EXPECT_STREQ(dump["state"]["menu"]["open"].GetString(), "GetNewWeaponUi");
    }
    rapidjson::Document after = readDump(game.file("reveal4.json"));
    EXPECT_TRUE(revealedThumbnails(after["scene"]).empty());
    EXPECT_EQ(game.sql("select group_concat(ID, ',') from WEAPONDATATABLE where unlock = 1"), "0,1,2,11,12");
    run = game.play("dump " + game.file("again.json") + "\nquit\n");
    EXPECT_TRUE(revealedThumbnails(readDump(game.file("again.json"))["scene"]).empty()) << "never revealed twice";
}

// The reveal's turned light is drawn the same in every launch: two players in the same state get the
// same picture, byte for byte (the light once sampled stray memory, a few pixels different each run).
TEST(MenuScreensScenario, TheRevealScreenshotIsTheSameInEveryLaunch) {
    std::vector<std::string> pictures;
    for (int launch = 0; launch < 2; ++launch) {
        MenuScenario game;
        { std::ofstream(game.data.file("usersettings.conf"), std::ios::app) << "rateUs = true\n"; }
        game.firstLaunch();
        game.setPlayer("PLAYERMAXSTAGE", 40);
        const std::string png = game.file("reveal.png");
        const GameRun run = game.play("wait 2\nscreenshot " + png + "\nquit\n");
        ASSERT_EQ(run.status, 0) << run.err;
        pictures.push_back(readWholeFile(png));
        ASSERT_FALSE(pictures.back().empty());
    }
    EXPECT_TRUE(pictures[0] == pictures[1]) << "two launches drew the reveal differently";
}

bool hasText(const rapidjson::Value& node, const std::string& text) {
    if (node.HasMember("text") && text == node["text"].GetString()) return true;
    for (const auto& child : node["children"].GetArray())
        if (hasText(child, text)) return true;
    return false;
}

// A run that passes best 20 and an unlock stage at once brings the reveal and the rating prompt to the
// same menu: they come one after the other, the reveal first, never one over the other.
TEST(MenuScreensScenario, TheRevealAndTheRatingPromptComeOneAfterTheOther) {
    MenuScenario game;
    game.firstLaunch();
    game.setPlayer("PLAYERMAXSTAGE", 26);
    for (int type = 1; type < WeaponStaticUtils::kOwnedWeaponTypeCnt; ++type)
        if (type != 2 && LevelDataUtil::getWeaponUnlockWave(type) <= 26)
            game.exec("update WEAPONDATATABLE set unlock = 1 where ID = " + std::to_string(type));
    const GameRun run = game.play("wait 2\ndump " + game.file("reveal.json") + "\n" + shot("menu_reveal_before_rating.png") +
                                  "press " + kOkBtn + "\nwait 2\ndump " + game.file("rating.json") + "\n" +
                                  shot("menu_rating_after_reveal.png") + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    rapidjson::Document dump = readDump(game.file("reveal.json"));
    EXPECT_STREQ(dump["state"]["menu"]["open"].GetString(), "GetNewWeaponUi");
    EXPECT_EQ(revealedThumbnails(dump["scene"]).size(), 1u);
    EXPECT_FALSE(hasText(dump["scene"], "Rate Us ?")) << "the prompt waits for the reveal";
    EXPECT_TRUE(hasText(dump["scene"], "BEST STAGE 26")) << "the menu shows the best stage reached";
    dump = readDump(game.file("rating.json"));
    EXPECT_STREQ(dump["state"]["menu"]["open"].GetString(), "YesNoConfirmUi");
    EXPECT_TRUE(hasText(dump["scene"], "Rate Us ?"));
    EXPECT_TRUE(revealedThumbnails(dump["scene"]).empty());
    EXPECT_THAT(game.settingsFile(), HasSubstr("rateUs = true"));
}

// Muting music and effects in the settings is kept across a restart and honoured at once: no menu
// music and no clicks while muted, the music back when it is switched on again.
TEST(MenuScreensScenario, SettingsTogglesSurviveARestartAndTheMusicAndEffectsHonourThem) {
    MenuScenario game;
    game.firstLaunch();
    GameRun run = game.play(std::string("press ") + kSettingBtn + "\nwait 1\n" + shot("menu_settings.png") + "press " +
                            kBgmBtn + ".png\npress " + kSfxBtn + ".png\nwait 0.2\ndump " + game.file("muted.json") + "\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(readDump(game.file("muted.json"))["state"]["sound"]["music"].IsNull());
    EXPECT_THAT(game.settingsFile(), HasSubstr("isbgmmute = true"));
    EXPECT_THAT(game.settingsFile(), HasSubstr("issfxmute = true"));

    run = game.play(std::string("dump ") + game.file("restart.json") + "\npress " + kSettingBtn + "\nwait 1\n" +
                    "dump " + game.file("settings.json") + "\npress " + kBgmBtn + "_s.png\nwait 0.2\ndump " +
                    game.file("music.json") + "\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    rapidjson::Document restart = readDump(game.file("restart.json"));
    EXPECT_TRUE(restart["state"]["sound"]["music"].IsNull()) << "no menu music while muted";
    EXPECT_TRUE(restart["state"]["system"]["isBgmMute"].GetBool());
    // The toggles show their muted look ("_s"); the clicks of settings and toggle stayed silent.
    const std::string settings = readWholeFile(game.file("settings.json"));
    EXPECT_THAT(settings, HasSubstr(std::string("\"picture\": \"") + kBgmBtn + "_s.png\""));
    EXPECT_THAT(settings, HasSubstr(std::string("\"picture\": \"") + kSfxBtn + "_s.png\""));
    rapidjson::Document music = readDump(game.file("music.json"));
    EXPECT_STREQ(music["state"]["sound"]["music"].GetString(), "sound/bgm.mp3");
    EXPECT_EQ(music["state"]["sound"]["effectsPlayed"].GetInt64(), 0);
    EXPECT_THAT(game.settingsFile(), HasSubstr("isbgmmute = false"));
}

// The pictures people look at (in <build>/screenshots): the store and the reset of a player well on
// the way, after the reveal and the settings above. The store slides in over the menu and out again.
TEST(MenuScreensScenario, TheStoreSlidesInAndOutAndTheResetOpensOverTheMenu) {
    MenuScenario game;
    presetPlayer(game, 120);
    game.exec("update WEAPONDATATABLE set level = 7 where ID in (0, 1, 2); update WEAPONDATATABLE set level = 4 "
              "where ID in (11, 12)");
    game.setPlayer("GEMCNT", 1500);
    auto dump = [&](const char* name) { return "dump " + game.file(name) + "\n"; };
    GameRun run = game.play(std::string("press ") + kShopBtn + "\nwait 1\n" + shot("menu_store.png") + dump("store.json") +
                            "press texture/menuscene/store/btn_back.png\nwait 1\n" + dump("back.json") + "press " +
                            kResetBtn + "\nwait 1\n" + shot("menu_reset.png") + dump("reset.json") + "press " + kXBtn +
                            "\nwait 1\n" + dump("closed.json") + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(assetProblems(run.err).empty()) << run.err;
    const struct { const char* dump; const char* open; bool storeOpen; } states[] = {
        {"store.json", "StoreLayer", true}, {"back.json", "menu", false},
        {"reset.json", "ResetWeaponUpgradePopUp", false}, {"closed.json", "menu", false}};
    for (const auto& s : states) {
        rapidjson::Document d = readDump(game.file(s.dump));
        ASSERT_TRUE(d.IsObject()) << s.dump;
        EXPECT_STREQ(d["state"]["menu"]["open"].GetString(), s.open) << s.dump;
        EXPECT_EQ(d["state"]["menu"]["storeOpen"].GetBool(), s.storeOpen) << s.dump;
    }
    // The reset shows what the upgrades cost, as the balance table prices them: all of it for 30 gems
    // and 90 % of it (in single precision, truncated) for free.
    auto spent = [](std::initializer_list<int> types, int levels) {
        long long total = 0;
        for (int type : types)
            for (int level = 0; level < levels; ++level) total += LevelDataUtil::getWeaponUpgradeFragCnt(type, level);
        return total;
    };
    const long long shuriken = spent({0, 1, 2}, 7), knife = spent({11, 12}, 4);
    const std::string reset = readWholeFile(game.file("reset.json"));
    for (long long amount : {shuriken, knife, static_cast<long long>(static_cast<float>(shuriken) * 0.9f),
                             static_cast<long long>(static_cast<float>(knife) * 0.9f)}) {
        EXPECT_THAT(reset, HasSubstr("\"text\": \"" + StaticUtils::numCovertDotString(amount) + "\"")) << amount;
    }
}

}  // namespace
