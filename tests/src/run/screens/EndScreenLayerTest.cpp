// The end screens, the pause screen and the counter in a real run scene with the player data in a
// real SQLite file: what is paid, saved and restored when taps and ends come twice or a write fails.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/nodes/Label.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Director.h"
#include "common/core/GameData.h"
#include "run/field/scene/GameDirector.h"
#include "run/field/scene/GameLayer.h"
#include "run/field/scene/GameScene.h"
#include "run/field/scene/UiLayer.h"
#include "common/platform/SoundManager.h"
#include "support/RunSceneFixture.h"
#include "run/screens/ClearLayer.h"
#include "run/screens/EndScreenReport.h"
#include "run/screens/GetItemPlusLabel.h"
#include "run/screens/PauseLayer.h"
#include "run/screens/ResultLayer.h"
#include "run/screens/TopBar.h"
#include "run/screens/UiManager.h"
#include "common/style/UiStyle.h"
#include "common/widgets/SortIconLabel.h"
#include "content/userdata/PlayerDataManager.h"
#include "content/userdata/UserData.h"
#include "content/userdata/UserDataDirector.h"

namespace {

class EndScreenLayerTest : public RunSceneFixture {
protected:
    GameScene* startRun(int stage) { return RunSceneFixture::startRun(stage, 61); }
    static PlayerDataManager* player() { return UserDataDirector::getInstance()->getPlayerDataManager(); }

    template <typename T>
    static std::vector<T*> under(eng::Node* node) {
        std::vector<T*> found;
        for (eng::Node* child : node->getChildren())
            if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
        return found;
    }

    long long stored(const char* name) {
        sqlite3* db = nullptr;
        long long value = -1;
        if (sqlite3_open((dataDir.path() + "UserData.sqlite").c_str(), &db) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, "SELECT DATA FROM PLAYERDATATABLE WHERE NAME = ?", -1, &stmt, nullptr);
            sqlite3_bind_text(stmt, 1, name, -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int64(stmt, 0);
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return value;
    }
    void execute(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dataDir.path() + "UserData.sqlite").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
};

// Every path to the end (a game over, a clear, the interface's own call) opens one screen, which
// pays once.
TEST_F(EndScreenLayerTest, ASecondEndOpensNoSecondScreenAndPaysNothingMore) {
    GameScene* run = startRun(21);
    ASSERT_NE(run, nullptr);
    GameData::getInstance()->stageNum = 26;        // stages 21-25 cleared
    const int opened = EndScreenReport::shared().screensOpened;
    const long long knivesBefore = player()->knifeFragCnt.getData();
    run->gameOver();
    UiManager* ui = UiManager::ofRun();
    ui->gameOver(false);
    ui->gameOver(true);
    run->gameClear();
    frames(2);

    EXPECT_EQ(under<ResultLayer>(run->getUiLayer()).size(), 1u);
    EXPECT_TRUE(under<ClearLayer>(run->getUiLayer()).empty());
    EXPECT_EQ(EndScreenReport::shared().screensOpened, opened + 1);
    const long long paid = 5 * 3;      // stages 21-25 pay 21 / 10 + 1 = 3 knife fragments each
    EXPECT_EQ(player()->knifeFragCnt.getData(), knivesBefore + paid);
    EXPECT_EQ(stored("KNIFEFRAGCNT"), knivesBefore + paid);
    EXPECT_EQ(stored("PLAYERMAXSTAGE"), 25);
    EXPECT_EQ(eng::SettingsStore::shared().getInt("selectstagenum", -1), 21);
}

// A new best stores the first stage of its block of ten as the save point, a tenth stage too; a run
// that only ties the best stores no best and leaves the save point as it was. The run's reward is paid
// either way.
TEST_F(EndScreenLayerTest, ANewBestStoresItsBlocksSavePointAndATieLeavesTheBestAndSavePointAlone) {
    struct Case {
        int start, reached;
        long long bestBefore, bestAfter;
        int savePoint;
    };
    const Case cases[] = {
        {11, 20, 5, 19, 11},    // a best of 19 reached on stage 20, the block's last
        {21, 25, 24, 24, 7},    // 24 again: a tie
        {21, 25, 10, 24, 21},
    };
    for (const Case& c : cases) {
        player()->setMaxStage(c.bestBefore, true);
        eng::SettingsStore::shared().setInt("selectstagenum", 7);
        eng::SettingsStore::shared().flush();
        const long long shuriken = stored("PLAYERSHURIKENFRAGCNT");
        GameScene* run = startRun(c.start);
        ASSERT_NE(run, nullptr);
        GameData::getInstance()->stageNum = c.reached;
        run->gameOver();
        const EndScreenReport& report = EndScreenReport::shared();
        EXPECT_EQ(stored("PLAYERMAXSTAGE"), c.bestAfter) << c.reached;
        EXPECT_EQ(report.bestSaved, c.bestAfter != c.bestBefore) << c.reached;
        EXPECT_EQ(report.selectStageNum, c.bestAfter != c.bestBefore ? c.savePoint : -1) << c.reached;
        eng::SettingsStore::shared().reload();      // what the file holds
        EXPECT_EQ(eng::SettingsStore::shared().getInt("selectstagenum", -1), c.savePoint) << c.reached;
        EXPECT_GT(stored("PLAYERSHURIKENFRAGCNT"), shuriken) << "the reward of stages " << c.start << "-" << c.reached - 1;
        eng::Director::shared().reset();
    }
}

// The screens' own bonus offer, reached from outside.
template <typename Screen>
class BonusOffer : public Screen {
public:
    static BonusOffer* create() { return eng::Node::finishCreate(new BonusOffer(), true); }
    using EndScreenLayer::setMultipleBonus;
};

// A seed whose first roll of 1-100 is `roll`.
uint32_t seedRolling(int roll) {
    for (uint32_t seed = 1;; ++seed) {
        eng::Random::shared().seed(seed);
        if (eng::Random::shared().intRange(1, 100) == roll) return seed;
    }
}

template <typename Screen>
void expectOfferAround(int threshold) {
    for (int roll : {threshold, threshold + 1}) {
        auto* screen = BonusOffer<Screen>::create();
        eng::Random::shared().seed(seedRolling(roll));
        screen->setMultipleBonus();
        const int high = std::max(screen->getShurikenMultiple(), screen->getKnifeMultiple());
        const int low = std::min(screen->getShurikenMultiple(), screen->getKnifeMultiple());
        if (roll == threshold) {
            EXPECT_EQ(high, 5) << screen->className() << " roll " << roll;
            EXPECT_GE(low, 2) << screen->className() << " roll " << roll;
        } else {
            EXPECT_LE(high, 4) << screen->className() << " roll " << roll;
            EXPECT_GE(low, 3) << screen->className() << " roll " << roll;
        }
    }
}

// A roll up to the threshold offers 5 on one kind; one above it offers 3 or 4 on both.
TEST_F(EndScreenLayerTest, TheBonusOffersFiveUpToItsThresholdAndTheEvenOfferAboveIt) {
    expectOfferAround<ResultLayer>(92);
    expectOfferAround<ClearLayer>(82);
}

// Taps that come together (two in one frame, then the other kind) add one bonus.
TEST_F(EndScreenLayerTest, TheBonusPaysOnceWhateverTapsFollowInTheSameFrame) {
    GameScene* run = startRun(11);
    GameData::getInstance()->stageNum = 14;
    run->gameOver();
    std::vector<ResultLayer*> screens = under<ResultLayer>(run->getUiLayer());
    ASSERT_EQ(screens.size(), 1u);
    ResultLayer* screen = screens.front();
    const long long shuriken = stored("PLAYERSHURIKENFRAGCNT"), knife = stored("KNIFEFRAGCNT");
    ASSERT_EQ(screen->getShurikenReward(), 3 * 2);

    screen->onAdsBtn(0);
    screen->onAdsBtn(0);
    screen->onAdsBtn(1);
    frames(1);
    screen->onAdsBtn(1);
    EXPECT_EQ(stored("PLAYERSHURIKENFRAGCNT"), shuriken + screen->getShurikenReward() * screen->getShurikenMultiple());
    EXPECT_EQ(stored("KNIFEFRAGCNT"), knife);
    EXPECT_EQ(EndScreenReport::shared().bonusKind, 0);
}

// A write that fails pays nothing: memory goes back to what is stored, and the screen says so.
TEST_F(EndScreenLayerTest, APayThatCannotBeSavedIsTakenBackAndShown) {
    GameScene* run = startRun(31);
    GameData::getInstance()->stageNum = 35;
    const long long shuriken = player()->shurikenFragCnt.getData(), best = player()->maxStage.getData();
    const long long storedShuriken = stored("PLAYERSHURIKENFRAGCNT");
    execute("CREATE TRIGGER refuse BEFORE UPDATE ON PLAYERDATATABLE BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    run->gameOver();

    EXPECT_FALSE(EndScreenReport::shared().reward.saved);
    EXPECT_FALSE(EndScreenReport::shared().bestSaved);
    EXPECT_EQ(EndScreenReport::shared().selectStageNum, -1);
    EXPECT_EQ(player()->shurikenFragCnt.getData(), shuriken);
    EXPECT_EQ(player()->maxStage.getData(), best);
    EXPECT_EQ(stored("PLAYERSHURIKENFRAGCNT"), storedShuriken);
    ResultLayer* screen = under<ResultLayer>(run->getUiLayer()).front();
    int notices = 0;
    for (eng::Label* label : under<eng::Label>(screen)) notices += label->getString() == "NOT SAVED";
    EXPECT_GE(notices, 1);
}

// The menu button ends the managers; nothing scheduled under the field may run after that.
TEST_F(EndScreenLayerTest, TheMenuButtonStopsTheFieldsTimersBeforeTheManagersEnd) {
    GameScene* run = startRun(5001);
    bool fired = false;
    run->getGameLayer()->scheduleOnce([&fired](float) { fired = true; }, 0.5f, "probe");
    run->gameClear();
    std::vector<ClearLayer*> screens = under<ClearLayer>(run->getUiLayer());
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_TRUE(screens.front()->getIsFirstClear());
    screens.front()->onReplayBtn();
    screens.front()->onReplayBtn();
    EXPECT_EQ(GameDirector::getInstance()->getUiMng(), nullptr);
    frames(60);
    EXPECT_FALSE(fired);
    EXPECT_EQ(stored("PLAYERMAXSTAGE"), 5010);
}

// Resume puts the run back as the pause found it: a run frozen by a lesson stays frozen.
TEST_F(EndScreenLayerTest, ResumeRestoresThePhysicsThePauseFound) {
    for (bool lesson : {false, true}) {
        GameScene* run = startRun(3);
        auto* scene = dynamic_cast<eng::PhysicsScene*>(run->getScene());
        ASSERT_NE(scene, nullptr);
        run->setIsStop(lesson);
        TopBar* bar = UiManager::ofRun()->getTopBar();
        bar->onPauseBtn();
        EXPECT_TRUE(eng::Director::shared().isPaused());
        EXPECT_FALSE(scene->world()->isAutoStep());
        std::vector<PauseLayer*> pauses = under<PauseLayer>(run->getUiLayer());
        ASSERT_EQ(pauses.size(), 1u) << lesson;
        pauses.front()->onResumeBtn();
        EXPECT_FALSE(eng::Director::shared().isPaused());
        EXPECT_EQ(scene->world()->isAutoStep(), !lesson) << lesson;
        EXPECT_TRUE(under<PauseLayer>(run->getUiLayer()).empty());
        eng::Director::shared().reset();
    }
}

// A burst of effects just before the pause must not silence the pause screen's buttons.
TEST_F(EndScreenLayerTest, ThePauseScreensButtonsSoundAfterABurstOfEffects) {
    GameScene* run = startRun(3);
    eng::Audio::shared().useRecorder();
    for (int i = 0; i < 4; ++i) SoundManager::effectSound(UiStyle::clickSound);
    UiManager::ofRun()->getTopBar()->onPauseBtn();
    PauseLayer* pause = under<PauseLayer>(run->getUiLayer()).front();
    frames(7);
    const size_t before = eng::Audio::shared().recording()->size();
    pause->onSfxBtn();
    pause->onSfxBtn();
    std::vector<std::string> played;
    for (size_t i = before; i < eng::Audio::shared().recording()->size(); ++i)
        if ((*eng::Audio::shared().recording())[i].kind == eng::AudioEvent::Kind::PlayEffect)
            played.push_back((*eng::Audio::shared().recording())[i].path);
    // The first press mutes effects, so its click is silent; the second unmutes and is heard.
    EXPECT_EQ(played, std::vector<std::string>{"sound/click.wav"});
}

struct CountCase {
    int maxNum;
    int framesToEnd;    // frames of 1/60 s until the counter shows its maximum
};

class GetItemPlusLabelTest : public EndScreenLayerTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(GetItemPlusLabelTest, CountsUpToItsMaximumInAboutTheGivenTimeAndStops) {
    const CountCase c = GetParam();
    startRun(1);
    GetItemPlusLabel* counter = GetItemPlusLabel::create("texture/share/icon/knifefragment.png");
    ASSERT_NE(counter, nullptr);
    GameScene::running()->getUiLayer()->addChild(counter);
    counter->setMaxNum(c.maxNum);
    counter->runCountAction(0.48f);
    int shown = 0;
    for (int f = 0; f < c.framesToEnd + 30; ++f) {
        if (counter->getCurrentNum() == c.maxNum && !counter->getIsCounting()) break;
        EXPECT_LE(counter->getCurrentNum(), c.maxNum);
        frames(1);
        ++shown;
    }
    EXPECT_EQ(counter->getCurrentNum(), c.maxNum);
    EXPECT_FALSE(counter->getIsCounting());
    EXPECT_LE(shown, c.framesToEnd);
    EXPECT_EQ(counter->getIconLabel()->getLabel()->getString(), c.maxNum == 5011 ? "5,011" : std::to_string(c.maxNum));
}

INSTANTIATE_TEST_SUITE_P(Counts, GetItemPlusLabelTest,
                         ::testing::Values(CountCase{0, 0}, CountCase{13, 30}, CountCase{5011, 30}));

}  // namespace
