/*
 * Drives the tutorial guidance through its two parts, the menu steps and the guided first run. The
 * guidance is a singleton that keeps its state in memory and saves finished steps as flags in the
 * settings store; loadData() reads them again, which is how a test imitates a restart. For the
 * run, a recorder listens to the guidance's orders while the test feeds in the stage and what is
 * in sight. Updates of the guidance and steps of the scene are separate, so a test chooses which
 * clock advances.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/tables/LevelDataUtil.h"
#include "engine/nodes/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "common/core/GameData.h"
#include "src/common/widgets/WidgetFixture.h"
#include "support/TempDir.h"
#include "common/tutorial/TutoManager.h"
#include "content/userdata/UserDataDirector.h"

namespace {

// A run that records what the guidance orders, and shows it what a test sets.
class RecordingRun {
public:
    // The slots capture this, so the recorder must keep its address while connected; the fixture
    // therefore holds it by pointer.
    explicit RecordingRun(eng::Node* node) : node(node) {
        RunGuide::Orders& orders = TutoManager::getInstance()->orders();
        connections.push_back(orders.arrowBlock.connect([this](bool block) { arrowBlock = block; }));
        connections.push_back(orders.controlBlock.connect([this](bool block) { controlBlock = block; }));
        connections.push_back(orders.tuto.connect([this](bool tuto) { isTuto = tuto; }));
        connections.push_back(orders.stop.connect([this](bool stop) { isStop = stop; }));
        connections.push_back(orders.addWeapon.connect([this](int type) { added.push_back(type); }));
    }
    // A snapshot by value: changing a flag matters only from the next update on.
    RunGuide::Sight sight() const { return {lastSticked, knifeFalling}; }

    eng::Node* node;
    // The run's own announcement of a new stage. The test emits it by hand, and atStage does not.
    eng::Signal<int> stageUps;
    std::vector<eng::Connection> connections;
    // Each holds the last order received, so they show the current state and not how often it was
    // set.
    bool arrowBlock = false, controlBlock = false, isTuto = false, isStop = false;
    bool lastSticked = false, knifeFalling = false;
    std::vector<int> added;
};

// The guidance over a real settings file and player database in a fresh writable directory.
class TutoManagerTest : public WidgetFixture {
protected:
    void SetUp() override {
        // The path comes first: the settings are then read from the empty directory and the player
        // database is created there, so nothing of an earlier test is seen.
        eng::FileUtils::shared().setWritablePath(dir.path());
        eng::SettingsStore::shared().reload();
        WidgetFixture::SetUp();
        ASSERT_TRUE(UserDataDirector::getInstance()->init());
        target = eng::Node::create();
        scene->addChild(target);
        tuto().init();
    }
    void TearDown() override {
        // The guidance outlives the test, so it has to let go of the target node before the scene
        // is torn down.
        tuto().leaveRun(target);
        WidgetFixture::TearDown();
        eng::SettingsStore::shared().flush();
    }

    static TutoManager& tuto() { return *TutoManager::getInstance(); }
    // A key that was never written reads false, the same as a step that is not done.
    static bool stored(const char* key) { return eng::SettingsStore::shared().getBool(key, false); }
    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        collect(target, found);
        return found;
    }
    static void collect(const eng::Node* node, std::vector<std::string>& found) {
        // Walks the tree depth first, so captions nested inside other nodes are found too, in
        // drawing-tree order from parent to child.
        for (const eng::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<const eng::Label*>(child)) found.push_back(label->getString());
            collect(child, found);
        }
    }
    // A guided run at `stage` with its first update done.
    void startRun() {
        run = std::make_unique<RecordingRun>(target);
        // The recorder is connected by now, so it also hears the orders given as the run starts.
        tuto().firstGameTuto(*target, run->stageUps);
    }
    void atStage(int stage) {
        GameData::getInstance()->stageNum = stage;
        // Updates the guidance once without stepping the scene, so actions and timers there do not
        // move.
        tuto().updateTuto(*target, run->sight(), 1.0f / 60);
    }
    // The extra step makes up for the cut to a whole number and for rounding, so at least the
    // asked time passes: 3.2 s runs 193 frames.
    void seconds(float s) { steps(static_cast<int>(s * 60) + 1, 1.0f / 60); }

    TempDir dir;
    eng::Node* target = nullptr;
    std::unique_ptr<RecordingRun> run;
};

TEST_F(TutoManagerTest, AMenuStepIsSavedWhenItEndsAndItsCallbackMayStartTheNext) {
    int startEnded = 0;
    // The second step is started from inside the end of the first, so the guidance must have
    // finished with the first step's state before it calls back.
    tuto().startPlayingBuyWeapon(target, 1111, [&] {
        tuto().startPlayingGameStart(target, 1111, [&] { ++startEnded; });
    });
    EXPECT_TRUE(tuto().getNowPlayingBuyWeapon());
    EXPECT_FALSE(stored("isPlayingBuyWeapon")) << "written only when the step ends";
    seconds(1);
    EXPECT_EQ(texts(), std::vector<std::string>{"UPGRADE WEAPON"});

    tuto().endPlayingBuyWeapon();
    EXPECT_TRUE(stored("isPlayingBuyWeapon"));
    EXPECT_FALSE(stored("isPlayingGameStart"));
    EXPECT_TRUE(tuto().getNowPlayingGameStart()) << "started from the ended step's callback";
    EXPECT_EQ(texts(), std::vector<std::string>{"START GAME"});

    tuto().endPlayingGameStart();
    // The second call finds no step running and must do nothing.
    tuto().endPlayingGameStart();
    EXPECT_EQ(startEnded, 1) << "a step's callback runs once";
    EXPECT_TRUE(stored("isPlayingGameStart"));
    EXPECT_TRUE(texts().empty());

    // Started again, a done step does nothing.
    tuto().loadData();
    tuto().startPlayingBuyWeapon(target, 1111, [] { ADD_FAILURE() << "a done step ended"; });
    EXPECT_FALSE(tuto().getNowPlayingBuyWeapon());
    tuto().endPlayingBuyWeapon();
}

// A settings file lost while the database kept the player's progress: the upgrade step the player
// has done already, or cannot pay for, must not lock the menu.
TEST_F(TutoManagerTest, TheUpgradeStepIsSkippedWhenDoneAlreadyOrUnaffordable) {
    struct Case {
        const char* name;
        long long level, fragments;
        bool skipped;
    };
    // Taken from the level table, so the two cases on either side of the price stay right when it
    // changes.
    const long long firstPrice = LevelDataUtil::getWeaponUpgradeFragCnt(0, 0);
    const Case cases[] = {
        {"a new player", 0, 30, false},
        {"just enough", 0, firstPrice, false},
        {"upgraded before", 3, 1000, true},
        {"cannot pay", 0, firstPrice - 1, true},
    };
    UserDataDirector* data = UserDataDirector::getInstance();
    for (const Case& c : cases) {
        // A skipped case saves the flag as true, so it is reset before each case.
        eng::SettingsStore::shared().setBool("isPlayingBuyWeapon", false);
        data->getWeaponDataMng()->getWeaponData(0)->setLevel(c.level);
        data->getPlayerDataManager()->setShurikenFragCnt(c.fragments, false);
        // The decision is made while loading, and a skip is saved at once: with one fragment less
        // than the price the step counts as done, with exactly the price it does not.
        tuto().loadData();
        EXPECT_EQ(tuto().getIsPlayingBuyWeapon(), c.skipped) << c.name;
        EXPECT_EQ(stored("isPlayingBuyWeapon"), c.skipped) << c.name;
    }
}

TEST_F(TutoManagerTest, TheGuidedRunFreezesUnderEachCaptionFromTheNextFrameAndHandsOutWeaponsAndTheBar) {
    startRun();
    EXPECT_TRUE(run->arrowBlock);
    EXPECT_TRUE(run->controlBlock);
    EXPECT_TRUE(run->isTuto);
    EXPECT_TRUE(tuto().getNowFirstGame());

    atStage(2);
    EXPECT_EQ(tuto().getCaptionText(), "BRICK IS CLEARED\nNEXT STAGE");
    EXPECT_FALSE(run->isStop) << "the freeze waits for the next frame";
    step(1.0f / 60);
    EXPECT_TRUE(run->isStop);
    atStage(2);
    // This asks for the knife caption while the brick caption is still up; it has to wait and not
    // replace it.
    run->lastSticked = true;
    atStage(2);
    EXPECT_EQ(tuto().getCaptionText(), "BRICK IS CLEARED\nNEXT STAGE") << "one caption at a time";
    // Longer than a caption stays, so the freeze is lifted and the text gone.
    seconds(3.2f);
    EXPECT_FALSE(run->isStop);
    EXPECT_TRUE(tuto().getCaptionText().empty());

    atStage(2);
    EXPECT_EQ(tuto().getCaptionText(), "KNIFE CRITICAL HIT!");
    seconds(3.2f);
    // Four weapons of type 11. The round brackets matter: in braces this would be a list of the
    // two numbers 4 and 11.
    EXPECT_EQ(run->added, std::vector<int>(4, 11));
    EXPECT_TRUE(run->controlBlock);

    run->knifeFalling = true;
    atStage(3);
    EXPECT_EQ(tuto().getCaptionText(), "Bar Move to slide\nand\nRebound Weapon");
    seconds(3.2f);
    // The four from stage 2 and five more, the last of them of type 0.
    EXPECT_EQ(run->added.size(), 9u);
    EXPECT_EQ(run->added.back(), 0);
    EXPECT_FALSE(run->controlBlock);
    EXPECT_TRUE(run->arrowBlock) << "arrows wait for stage 4";
    // The flag is still unsaved although all weapons are out: a run that ends here is guided
    // again.
    EXPECT_FALSE(stored("isFirstGame"));

    atStage(4);
    EXPECT_FALSE(run->arrowBlock);
    EXPECT_FALSE(run->isTuto);
    EXPECT_FALSE(tuto().getNowFirstGame());
    EXPECT_TRUE(stored("isFirstGame"));
    EXPECT_EQ(tuto().getCaptionText(), "PLAY FOR 30 SECONDS\nand\nGo HIGH");
    step(1.0f / 60);
    EXPECT_TRUE(run->isStop);
    seconds(3.2f);
    EXPECT_FALSE(run->isStop);
}

// A guided run that ended before stage 4 is guided again, with the bar free from its start and the
// arrows still blocked; the captions it showed are not, but what they hand out still comes.
TEST_F(TutoManagerTest, ASecondGuidedRunGetsTheSkippedCaptionsWeaponsAndBarAtOnce) {
    startRun();
    atStage(2);
    run->lastSticked = true;
    seconds(3.2f);
    atStage(2);
    seconds(3.2f);
    run->knifeFalling = true;
    atStage(3);
    seconds(3.2f);
    // Ends the run without reaching stage 4, so the flag stays unset while the captions already
    // shown are remembered.
    tuto().leaveRun(target);   // the run ended at stage 3
    tuto().loadData();
    ASSERT_FALSE(tuto().getIsFirstGame());

    startRun();
    EXPECT_FALSE(run->controlBlock);
    EXPECT_TRUE(run->arrowBlock);
    // No scene time passes between these updates, so weapons that waited for a caption to end
    // would be missing below.
    atStage(2);
    atStage(2);
    run->lastSticked = true;
    atStage(2);
    EXPECT_EQ(run->added, std::vector<int>(4, 11));
    run->knifeFalling = true;
    atStage(3);
    EXPECT_EQ(run->added.size(), 9u);
    EXPECT_FALSE(run->controlBlock);
    // A freeze takes effect one frame late, so this frame is needed before its absence means
    // anything.
    step(1.0f / 60);
    EXPECT_FALSE(run->isStop) << "nothing shown, nothing frozen";
    EXPECT_TRUE(texts().empty());
}

TEST_F(TutoManagerTest, StageThreeFreesTheBarEvenWhenNoKnifeFalls) {
    startRun();
    atStage(2);
    seconds(3.2f);
    // The stage-2 brick died before the knife stuck: its knives come at stage 3 all the same.
    atStage(3);
    EXPECT_EQ(run->added, std::vector<int>(4, 11));
    // Gives the guidance 4 s of updates with knifeFalling still false; the caption must come from
    // the waiting alone.
    for (int i = 0; i < 60 * 4; ++i) atStage(3);
    EXPECT_EQ(tuto().getCaptionText(), "Bar Move to slide\nand\nRebound Weapon");
    seconds(3.2f);
    EXPECT_FALSE(run->controlBlock);
}

TEST_F(TutoManagerTest, APlayerPastStageFourOrADoneFlagGetsNoGuidedRun) {
    UserDataDirector::getInstance()->getPlayerDataManager()->setMaxStage(4, false);
    tuto().loadData();
    startRun();
    EXPECT_FALSE(run->arrowBlock);
    EXPECT_FALSE(run->isTuto);
    // The flag is true when the guided run is over and done with, the reverse of how its name
    // reads; here it is set from the highest stage reached.
    EXPECT_TRUE(tuto().getIsFirstGame());
}

}  // namespace

// The first knife comes as the guided run's stage goes up to 2, from the run's announcement; an
// unguided run, another stage, or a run the guidance has left gets none.
TEST_F(TutoManagerTest, TheStepToStage2OfTheGuidedRunHandsOutTheFirstKnife) {
    startRun();
    // Stage 2 comes last, so a guidance that reacted to 3 or 4 would have added more than the
    // single weapon.
    for (int stage : {3, 4, 2}) run->stageUps.emit(stage);
    EXPECT_EQ(run->added, std::vector<int>{11});

    tuto().leaveRun(target);
    run->stageUps.emit(2);
    EXPECT_EQ(run->added, std::vector<int>{11});
    // Leaving the run must also disconnect from its signal, not just ignore what it sends.
    EXPECT_EQ(run->stageUps.slotCount(), 0u);

    tuto().setIsFirstGame(true);    // a player who had the guided run
    // Replaces the recorder, so its list of weapons starts empty again.
    startRun();
    run->stageUps.emit(2);
    EXPECT_TRUE(run->added.empty());
}
