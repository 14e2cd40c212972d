/*
 * Moves the stage wheel of the start pop-up the way a finger would and checks which stages it
 * offers, which it shows locked and which one it stores. Most tests set a best stage, open the
 * pop-up in the fixture's scene, drag the wheel or hold an arrow, let frames pass for the snap,
 * and then read the selected stage and the key in the settings store. The first two tests call the
 * static stage rules directly, without a pop-up. Scene changes go to a counting flow bound for the
 * length of each test, so starting a run only raises a number.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "MenuScreenFixture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemImage.h"
#include "common/core/GameData.h"
#include "common/core/SceneFlow.h"
#include "menu/StageSelectBoard.h"
#include "menu/StartPopUp.h"
#include "menu/StartPopUpProgress.h"
#include "common/style/UiStyle.h"

namespace {

// Counts the runs the pop-up starts instead of changing scene.
class CountingFlow : public SceneFlow {
public:
    void showGame() override { ++games; }
    void showMenu() override {}
    int games = 0;
};

class StageSelectBoardTest : public MenuScreenFixture {
protected:
    void SetUp() override {
        MenuScreenFixture::SetUp();
        SceneFlow::bind(&flow);
    }
    void TearDown() override {
        // Unbound before the base tear-down, so nothing that runs there can still reach flow,
        // which dies with this fixture.
        SceneFlow::bind(nullptr);
        MenuScreenFixture::TearDown();
    }
    // The best stage is set before the pop-up is created, because the wheel is built from it. The
    // thirty frames make half a second, after which positions and the selected stage can be read.
    StartPopUp* open(long long best) {
        player().setMaxStage(best, true);
        popUp = StartPopUp::create();
        scene->addChild(popUp, 4321);
        steps(30, 1.0f / 60);   // slid in and snapped
        return popUp;
    }
    StageSelectBoard* board() { return popUp->getStageSelectBoard(); }
    // Drags the wheel a little past whole slots, in finger-sized moves, and lets it snap; returns the
    // stage it settled on.
    int turn(int slots) {
        // A slot is 200 units and the extra 20 carry the drag just past the last one. turn(1) aims
        // at 220 and sends eight moves of 30, 240 in all; turn(3) aims at 620 and sends 21 moves,
        // 630 in all. Positive slots lead to higher stages.
        const float distance = std::abs(slots) * 200.0f + 20, move = 30;
        for (float done = 0; done < distance; done += move) board()->scroll(slots > 0 ? move : -move);
        board()->scrollEnd();
        steps(10, 1.0f / 60);
        return board()->getSelectStage();
    }
    // The stages the wheel shows, with whether each is shown locked.
    std::map<int, bool> shown() {
        // Keyed by stage, so a comparison does not depend on which slot holds which stage. The
        // lock is read from the label colour, and hidden labels are left out.
        std::map<int, bool> stages;
        for (int i = 0; i < 7; ++i) {
            eng::Label* label = board()->getSlotLabels()[i];
            if (label->isVisible()) stages[board()->getSlotStages()[i]] = label->getColor() == UiStyle::gemRed;
        }
        return stages;
    }

    CountingFlow flow;
    StartPopUp* popUp = nullptr;
};

TEST_F(StageSelectBoardTest, TheTopStageIsTheSavePointOfTheBestStagesBlock) {
    struct Case { long long best; int top; };
    // The top is the first stage of the best's block of ten: 24 gives 20 + 1 = 21, and 10 already
    // opens 11. The result stays between 1 and 5001, as -5 and 5010 show.
    for (Case c : {Case{0, 1}, Case{9, 1}, Case{10, 11}, Case{24, 21}, Case{4999, 4991}, Case{5000, 5001},
                   Case{5010, 5001}, Case{-5, 1}})
        EXPECT_EQ(StageSelectBoard::topStage(c.best), c.top) << c.best;
}

TEST_F(StageSelectBoardTest, TheStoredStageIsBroughtDownToASavePointWithinTheTopStage) {
    struct Case { long long best; int stored; int selected; };
    const Case cases[] = {
        {24, 0, 21},        // nothing stored: the top save point, not best + 1
        {24, 11, 11},
        {24, 15, 11},       // between save points: down to one
        {24, 25, 21},       // beyond the top stage
        {5010, 5011, 5001}, // never past the final stage
        {5010, 99999, 5001},
        {24, -3, 21},
        {0, 7, 1},
    };
    for (const Case& c : cases) {
        player().setMaxStage(c.best, false);
        if (c.stored == 0) eng::SettingsStore::shared().reload();
        // A stored 0 and a stored -3 both lead to the top save point, so a value below 1 counts as
        // no choice at all.
        eng::SettingsStore::shared().setInt(StageSelectBoard::kSelectKey, c.stored);
        EXPECT_EQ(StageSelectBoard::loadSelectStage(), c.selected) << c.best << " " << c.stored;
    }
}

TEST_F(StageSelectBoardTest, ANewPlayerHasOnlyStageOneWithStageElevenShownLocked) {
    open(0);
    EXPECT_EQ(board()->getSelectStage(), 1);
    EXPECT_EQ(eng::SettingsStore::shared().getInt(StageSelectBoard::kSelectKey, 0), 1) << "written when absent";
    EXPECT_EQ(shown(), (std::map<int, bool>{{1, false}, {11, true}}));
    // Stage 11 is visible but cannot be chosen: a drag towards it, like one below stage 1, settles
    // back on 1.
    EXPECT_EQ(turn(3), 1);
    EXPECT_EQ(turn(-3), 1);
}

TEST_F(StageSelectBoardTest, TheWheelOffersExactlyTheSavePointsUpToTheBestsBlock) {
    open(24);
    EXPECT_EQ(board()->getSelectStage(), 21);
    EXPECT_EQ(shown(), (std::map<int, bool>{{1, false}, {11, false}, {21, false}, {31, true}}));
    std::set<int> offered{board()->getSelectStage()};
    // Four turns are more than the wheel has room for. From 21 they settle on 11, 1, 1, 1, and the
    // next loop climbs 11, 21, 21, 21, so both ends are pushed against and the wheel finishes on
    // 21 again.
    for (int i = 0; i < 4; ++i) offered.insert(turn(-1));
    for (int i = 0; i < 4; ++i) offered.insert(turn(1));
    EXPECT_EQ(offered, (std::set<int>{1, 11, 21}));
    EXPECT_EQ(turn(-1), 11);
    EXPECT_EQ(eng::SettingsStore::shared().getInt(StageSelectBoard::kSelectKey, 0), 11) << "saved at the snap";

    // The chosen stage starts, once however often start is tapped in that frame; "firststart11" once.
    tapTimes(centreInWorld(popUp->getStartBtn()), 2);
    EXPECT_EQ(flow.games, 1);
    EXPECT_EQ(GameData::getInstance()->stageNum, 11);
    EXPECT_TRUE(eng::SettingsStore::shared().getBool("firststart11", false));
    // The quotes are part of the searched text, so a longer name that merely begins with start_11
    // does not count.
    EXPECT_EQ(hostCallsWith("\"start_11\""), 1);
    EXPECT_EQ(hostCallsWith("\"startfirst_11\""), 1);
}

// One drag step longer than the wheel itself, past the top stage and back past stage 1: the labels
// wrap several slots in that step, and the wheel still stops at its ends.
TEST_F(StageSelectBoardTest, OneLargeDragStepStopsAtTheTopStageAndAtStageOne) {
    open(24);
    const std::map<int, bool> atTop = shown();
    // 3000 units are fifteen slots of 200, against seven labels.
    board()->scroll(3000);
    board()->scrollEnd();
    steps(10, 1.0f / 60);
    EXPECT_EQ(board()->getSelectStage(), 21);
    // Comparing the whole picture, not just the selection, shows that the wrapped labels got their
    // stages and lock colours back.
    EXPECT_EQ(shown(), atTop);
    board()->scroll(-3000);
    board()->scrollEnd();
    steps(10, 1.0f / 60);
    EXPECT_EQ(board()->getSelectStage(), 1);
    EXPECT_EQ(eng::SettingsStore::shared().getInt(StageSelectBoard::kSelectKey, 0), 1);
}

TEST_F(StageSelectBoardTest, AFinishedGameEndsTheWheelAtTheFinalStageAndReadsClear) {
    open(5010);
    EXPECT_EQ(board()->getSelectStage(), 5001);
    std::map<int, bool> stages = shown();
    // Has to come before stages[5011], because the map's index operator would insert a missing
    // stage and so also satisfy the check that 5011 is the highest one.
    ASSERT_EQ(stages.count(5011), 1u);
    EXPECT_TRUE(stages[5011]) << "COMING SOON, locked";
    EXPECT_EQ(stages.rbegin()->first, 5011) << "nothing beyond";
    // Slot stages and slot labels share their index, so the stage at i tells which text the label
    // at i must carry.
    for (int i = 0; i < 7; ++i) {
        const int stage = board()->getSlotStages()[i];
        if (stage == 5001) {
            EXPECT_EQ(board()->getSlotLabels()[i]->getString(), "FINAL STAGE");
        }
        if (stage == 5011) {
            EXPECT_EQ(board()->getSlotLabels()[i]->getString(), "COMING SOON");
        }
    }
    EXPECT_EQ(turn(2), 5001);
    EXPECT_EQ(popUp->getProgress()->getRateLabel()->getString(), "CLEAR!");
}

TEST_F(StageSelectBoardTest, ProgressShowsTheWholePercentOfTheGameDone) {
    open(2500);
    // 2500 of 5001 stages is 49.99 percent. The label drops the fraction, while rounding would
    // read 50%.
    EXPECT_EQ(popUp->getProgress()->getRateLabel()->getString(), "49%");
    EXPECT_NEAR(popUp->getProgress()->getProgress(), 49.99f, 0.01f);
}

TEST_F(StageSelectBoardTest, HoldingAnArrowScrollsFasterAndReleasingSnapsToASavePoint) {
    open(200);
    const int start = board()->getSelectStage();
    eng::MenuItemImage* up = board()->getUpArrow();
    // The button is put into its selected state directly, without a touch. The frames that follow
    // do the scrolling, and unselected() lets the wheel snap.
    up->selected();
    steps(20, 1.0f / 60);   // 10 + 11 + ... + 29 units: more than one slot
    up->unselected();
    steps(12, 1.0f / 60);
    const int stage = board()->getSelectStage();
    EXPECT_LT(stage, start) << "the up arrow brings lower stages to the middle";
    // The hold covers 390 units, a little under two slots of 200, so the test asks only for a
    // lower save point and not for a particular one.
    EXPECT_EQ((stage - 1) % 10, 0);
    EXPECT_EQ(eng::SettingsStore::shared().getInt(StageSelectBoard::kSelectKey, 0), stage);
}

}  // namespace
