// The brick manager on a real play field: waves and previews, the stage advance at the death of the
// wave's last brick, the slide over min(stage time, 1 s), bosses, the final stage and its part of the dump.
#include <rapidjson/document.h>

#include "content/tables/LevelDataUtil.h"
#include "run/field/bricks/BrickManager.h"
#include "run/field/bricks/BrickPatternUtil.h"
#include "run/field/bricks/GameBackGround.h"
#include "run/field/bricks/GameBackGroundManager.h"
#include "run/field/bricks/SolarSystemBrick.h"
#include "common/core/GameData.h"
#include "src/run/field/weapons/RunFieldFixture.h"
#include "common/tutorial/TutoManager.h"
#include "content/userdata/UserDataDirector.h"

namespace {

int stageNum() { return GameData::getInstance()->stageNum; }

// A preview is drawn away from its origin position and slides to it when it comes into play. The
// small tolerance absorbs float error at the end of the slide.
bool atOrigin(const Brick* brick) { return brick->getPosition().distance(brick->getOriginPos()) < 1e-3f; }

}  // namespace

// A test calls start() before the other brick helpers, since bricks is null until then and both
// previews() and clearWave() go through it.
class BrickManagerTest : public RunFieldFixture {
protected:
    void TearDown() override {
        // The flag sits in a singleton that outlives the test; left on, it would give later tests
        // the guided stages in place of ordinary ones.
        TutoManager::getInstance()->setNowFirstGame(false);
        RunFieldFixture::TearDown();
    }

    // A run from `stage`: the background and the bricks made ready as the game layer does.
    BrickManager* start(int stage) {
        // The stage is written before anything is made ready, and init() leaves it as it is: after
        // start(3) the tests still read 3.
        GameData::getInstance()->stageNum = stage;
        GameData::getInstance()->init();
        GameDirector* director = GameDirector::getInstance();
        director->getGameBackGroundMng()->gameReady();
        bricks = director->getBrickMng();
        bricks->initManager();
        bricks->gameReady();
        return bricks;
    }
    // The manager's full list holds the wave in play and the waiting one together, and the stay
    // flag tells them apart. The order of the list is kept, so the result can be compared directly
    // with getNowBrickVec() after the preview has come into play.
    std::vector<Brick*> previews() const {
        std::vector<Brick*> stay;
        for (Brick* brick : bricks->getBrickVec())
            if (brick->getIsStay()) stay.push_back(brick);
        return stay;
    }
    // Empties the wave in play in one frame of the manager.
    void clearWave(float dt = 1 / 60.0f) {
        // Setting the hit points directly goes round the stay and contact guards of damaged(). The
        // deaths are then handled together in the single update that follows.
        for (Brick* brick : bricks->getNowBrickVec()) brick->setHp(0);
        bricks->update(dt);
    }
    std::string bgPicture() const {
        return GameDirector::getInstance()->getGameBackGroundMng()->getGameBackGround()->getBgSpr()->texturePath();
    }

    BrickManager* bricks = nullptr;
};

TEST_F(BrickManagerTest, TheStageAdvancesOnlyWhenTheLastBrickOfTheWaveDies) {
    start(3);
    // Both lists are copies on purpose: the manager's own wave list changes when the stage
    // advances, and the test still needs the old wave afterwards.
    std::vector<Brick*> wave = bricks->getNowBrickVec();
    std::vector<Brick*> next = previews();
    ASSERT_GT(wave.size(), 2u);
    ASSERT_FALSE(next.empty());

    bricks->update(1 / 60.0f);      // nothing died: nothing changes
    // The bound i + 1 < size() spares the last brick, which must hold the stage at 3 by itself.
    for (size_t i = 0; i + 1 < wave.size(); ++i) wave[i]->setHp(0);
    bricks->update(1 / 60.0f);      // all but one died together
    EXPECT_EQ(stageNum(), 3);
    EXPECT_EQ(bricks->getNowBrickVec().size(), 1u);
    EXPECT_EQ(previews(), next);

    // The last brick dies by a hit instead of by setHp(), with an amount far above its hit points,
    // so the ordinary damage path leads to the stage advance as well.
    wave.back()->damaged(1e9f);
    bricks->update(1 / 60.0f);
    EXPECT_EQ(stageNum(), 4);
    EXPECT_EQ(bricks->getNowStage(), 4);
    EXPECT_EQ(bricks->getNowBrickVec(), next);  // the preview came into play
    EXPECT_FALSE(previews().empty());            // and the next one hangs above it
    EXPECT_EQ(GameData::getInstance()->newRecordCnt, 1);   // stage 3 was past the best (0)
    for (Brick* brick : wave) EXPECT_TRUE(brick->getIsIgnore());

    // One more update with the old wave already dead must not count its end a second time.
    bricks->update(1 / 60.0f);
    EXPECT_EQ(stageNum(), 4);
}

// What a cleared stage announces, in order: each death, then the new save point and the record for
// the stage just cleared (past the player's best only), the new stage, and a boss stage.
TEST_F(BrickManagerTest, AClearedStageAnnouncesItsDeathsRecordsNewStageAndBossInOrder) {
    // The number heard with a save point or a record is the stage just cleared, while the other
    // two carry the new stage. Clearing 19 with a best of 0 gives record 19, then stage 20 and
    // boss 20; clearing 29 with a best of 40 gives no record.
    struct Case {
        int stage, best;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {10, 0, {"savePoint 10", "record 10", "stage 11"}},
        {19, 0, {"record 19", "stage 20", "boss 20"}},
        {10, 10, {"stage 11"}},
        {29, 40, {"stage 30", "boss 30"}},
    };
    RunEvents& events = GameDirector::getInstance()->getRunEvents();
    for (const Case& c : cases) {
        UserDataDirector::getInstance()->getPlayerDataManager()->setMaxStage(c.best, false);
        start(c.stage);
        std::vector<std::string> heard;
        size_t deaths = 0;
        // Makes a handler that appends its word and the number to heard. The inner parentheses
        // matter: they build a std::string first, since a char pointer and a string literal cannot
        // be added.
        auto note = [&](const char* what) { return [&heard, what](int n) { heard.push_back(what + (" " + std::to_string(n))); }; };
        // The order of deaths is checked from inside the handler: if an announcement had already
        // been noted when a brick dies, heard would not be empty. The ignore flag must be set by
        // the time the event goes out.
        eng::Connection died = events.brickDied.connect([&](Brick& brick) {
            EXPECT_TRUE(heard.empty()) << "deaths come first";
            EXPECT_TRUE(brick.getIsIgnore());
            ++deaths;
        });
        eng::Connection savePoint = events.newSavePoint.connect(note("savePoint"));
        eng::Connection record = events.newRecord.connect(note("record"));
        eng::Connection stage = events.stageAdvanced.connect(note("stage"));
        eng::Connection boss = events.bossStage.connect(note("boss"));
        // The size is taken before clearing, because afterwards the same call returns the next
        // wave.
        const size_t wave = bricks->getNowBrickVec().size();
        clearWave();
        EXPECT_EQ(heard, c.heard) << c.stage << " best " << c.best;
        EXPECT_EQ(deaths, wave);
        // The count starts over with each run: the first two cases both set a record, and both
        // expect 1 instead of a running total.
        EXPECT_EQ(GameData::getInstance()->newRecordCnt, c.stage > c.best ? 1 : 0);
        // The bricks left over from this run are taken off the field so that they do not stand
        // among those of the next start().
        for (Brick* brick : bricks->getBrickVec()) brick->removeFromParent();
    }
    // The best stage also lives in a singleton; other tests here count on it being 0, such as the
    // one that expects a record for stage 3.
    UserDataDirector::getInstance()->getPlayerDataManager()->setMaxStage(0, false);
}

TEST_F(BrickManagerTest, AWaveDyingInOneFrameAdvancesTheStageOnce) {
    start(3);
    std::vector<Brick*> next = previews();
    // With a single brick in the wave the test would say nothing about several deaths falling in
    // one frame.
    ASSERT_GT(bricks->getNowBrickVec().size(), 1u);
    clearWave();
    EXPECT_EQ(stageNum(), 4);
    EXPECT_EQ(bricks->getNowBrickVec(), next);
    bricks->update(1 / 60.0f);
    EXPECT_EQ(stageNum(), 4);
}

// The preview takes its place over as long as the stage took, at most one second, and takes no hit
// during the first fifth of the way.
TEST_F(BrickManagerTest, ThePreviewSlidesInOverTheStageTimeAtMostOneSecond) {
    struct Case {
        float stageTime, slide;
    };
    for (const Case c : {Case{0.3f, 0.3f}, Case{5.0f, 1.0f}}) {
        start(3);
        // One long update sets the stage clock to the wanted time at a stroke, which the assertion
        // below confirms before the slide is measured.
        bricks->update(c.stageTime);
        ASSERT_FLOAT_EQ(bricks->getStageTime(), c.stageTime);
        // The wave is cleared with a time step of 0, so the clearing frame adds nothing to the
        // stage time and the slide lasts exactly c.slide.
        clearWave(0);
        std::vector<Brick*> wave = bricks->getNowBrickVec();
        ASSERT_FALSE(wave.empty());
        EXPECT_EQ(bricks->getStageTime(), 0);
        for (Brick* brick : wave) {
            EXPECT_FALSE(brick->getIsContactOn());
            // Contact is off in two places during the first part of the slide: the brick's own
            // flag, and the body's masks, which are zeroed and must come back as kBrickMasks
            // together with the flag.
            EXPECT_EQ(brick->getBody()->getContactTestBitmask(), 0);
            EXPECT_EQ(brick->getBody()->getCollisionBitmask(), 0);
            EXPECT_FALSE(atOrigin(brick));
        }
        // Adding 0.5 rounds to whole frames, giving 18 for 0.3 s and 60 for 1 s. The checks then
        // fall at frame 2 and 4 of 18, or 11 and 13 of 60, on either side of the first fifth (3.6
        // and 12 frames).
        const int frames60 = static_cast<int>(c.slide * 60 + 0.5f);
        frames(frames60 / 5 - 1);
        EXPECT_FALSE(wave[0]->getIsContactOn()) << c.stageTime;
        frames(2);
        EXPECT_TRUE(wave[0]->getIsContactOn()) << c.stageTime;
        EXPECT_EQ(wave[0]->getBody()->getContactTestBitmask(), kBrickMasks.contactTest);
        EXPECT_EQ(wave[0]->getBody()->getCollisionBitmask(), kBrickMasks.collision);
        // This brings the total to half the slide, frame 9 or 30, where the brick must still be on
        // its way.
        frames(frames60 / 2 - frames60 / 5 - 1);
        EXPECT_FALSE(atOrigin(wave[0])) << c.stageTime;
        // The total is now one frame past the end, 19 or 61, which leaves room for rounding in the
        // summed time steps.
        frames(frames60 - frames60 / 2 + 1);
        for (Brick* brick : wave) {
            EXPECT_TRUE(atOrigin(brick)) << c.stageTime;
            EXPECT_FLOAT_EQ(brick->getScale(), 1);
            EXPECT_EQ(brick->getSpr()->getOpacity(), 255);
        }
        for (Brick* brick : bricks->getBrickVec()) brick->removeFromParent();
    }
}

TEST_F(BrickManagerTest, TheFirstStageIsOrdinaryAndEveryLaterTenthStageIsABoss) {
    // Stage 10 would be a boss if reached from 9, but as the opening stage of a run it is not; the
    // preview of stage 11 in the same list is ordinary too.
    start(10);
    for (Brick* brick : bricks->getBrickVec()) EXPECT_FALSE(brick->getIsBoss());
    for (Brick* brick : bricks->getBrickVec()) brick->removeFromParent();

    start(9);
    std::vector<Brick*> boss = previews();
    ASSERT_EQ(boss.size(), 1u);
    EXPECT_TRUE(boss[0]->getIsBoss());
    EXPECT_GE(boss[0]->getType(), 16);
    EXPECT_LE(boss[0]->getType(), 25);
    // The origin is the place in play, y 1354. While waiting, the brick keeps 0.8 of its 250 above
    // 1104, which is 200, and is raised by 150, so it hangs at 1454.
    EXPECT_EQ(boss[0]->getOriginPos(), (eng::Vec2{621, 1104 + 250}));
    // The preview hangs shrunk towards the centre and raised by 150.
    EXPECT_EQ(boss[0]->getPosition(), (eng::Vec2{621, 1104 + 250 * 0.8f + 150}));
    EXPECT_FLOAT_EQ(boss[0]->getScale(), 0.8f);
    EXPECT_EQ(boss[0]->getLocalZOrder(), 1);
    clearWave();
    EXPECT_EQ(stageNum(), 10);
    EXPECT_EQ(bricks->getNowBrickVec(), boss);
    // Coming into play also lifts the drawing order from 1 to 6, so the wave in play is drawn over
    // the waiting bricks.
    EXPECT_EQ(boss[0]->getLocalZOrder(), 6);
    for (Brick* brick : previews()) EXPECT_FALSE(brick->getIsBoss());   // stage 11
}

TEST_F(BrickManagerTest, ARunFromTheFinalStageMustBreakAllNinePagesOfTheBossAlone) {
    start(5001);
    ASSERT_EQ(bricks->getBrickVec().size(), 1u);
    auto* boss = dynamic_cast<SolarSystemBrick*>(bricks->getBrickVec()[0]);
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->getIsStay());
    EXPECT_TRUE(boss->getIsBoss());
    EXPECT_TRUE(bricks->getIsFinalStage());
    EXPECT_EQ(bgPicture(), "texture/gamescene/bg/bg_solarsystem.png");
    // Its first page is as hard as the boss of stage 5000, the last stage before it.
    ASSERT_NE(LevelDataUtil::getBrickBossHp(1, 5000), LevelDataUtil::getBrickBossHp(1, 5001));
    // The assertion above makes sure that stages 5000 and 5001 differ in hit points; without that,
    // equality here would not show which of the two was used.
    EXPECT_DOUBLE_EQ(boss->getHp(), LevelDataUtil::getBrickBossHp(1, 5000));

    // Each update with empty hit points turns one page and refills them, so they have to be
    // emptied again in every round. Eight rounds leave the run uncleared, and the ninth emptying,
    // after the loop, clears it.
    for (int page = 1; page < SolarSystemBrick::kPageCnt; ++page) {
        boss->setHp(0);
        bricks->update(1 / 60.0f);
        EXPECT_FALSE(bricks->getIsClear()) << page;
    }
    boss->setHp(0);
    bricks->update(1 / 60.0f);
    EXPECT_TRUE(bricks->getIsClear());
    EXPECT_TRUE(bricks->getBrickVec().empty());
    // Clearing the final stage ends the run without an advance, so the number stays at 5001.
    EXPECT_EQ(stageNum(), 5001);
}

TEST_F(BrickManagerTest, ClearingStage5000WithTheFinalBossWaitingClearsTheRun) {
    start(5000);
    std::vector<Brick*> next = previews();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_NE(dynamic_cast<SolarSystemBrick*>(next[0]), nullptr);
    EXPECT_DOUBLE_EQ(next[0]->getHp(), LevelDataUtil::getBrickBossHp(1, 5000));
    // The rule for other previews would put it at 1104 + 430 * 0.8 + 150 = 1598 instead of its own
    // 1534.
    EXPECT_EQ(next[0]->getPosition(), (eng::Vec2{621, 1104 + 430}));   // not moved like other previews
    EXPECT_TRUE(bricks->getIsFinalStage());
    EXPECT_EQ(bgPicture(), "texture/gamescene/bg/bg_solarsystem.png");
    // This empties the wave of stage 5000 and leaves the waiting boss untouched; the run counts as
    // cleared without a fight against it.
    clearWave();
    EXPECT_TRUE(bricks->getIsClear());
}

TEST_F(BrickManagerTest, TheGuidedFirstRunOpensWithItsOwnStages) {
    // The flag must be set before start(), which is where the first wave and its preview are laid
    // out.
    TutoManager::getInstance()->setNowFirstGame(true);
    start(1);
    const size_t tutoStage1 = BrickPatternUtil::getTutoStage_1().size();
    EXPECT_EQ(bricks->getNowBrickVec().size(), tutoStage1);
    std::vector<Brick*> next = previews();
    ASSERT_EQ(next.size(), BrickPatternUtil::getTutoStage_2().size());
    EXPECT_DOUBLE_EQ(next[0]->getHp(), 5.0);
    clearWave();
    EXPECT_EQ(stageNum(), 2);
    // The previews are now those of the third guided stage, with 1 hit point each against the 5 of
    // the second.
    for (Brick* brick : previews()) EXPECT_DOUBLE_EQ(brick->getHp(), 1.0);
}

TEST_F(BrickManagerTest, WritesTheWaveAndThePreviewIntoTheDump) {
    start(150);
    rapidjson::StringBuffer buffer;
    eng::StateDump::Writer writer(buffer);
    // writeState() adds its members to an object that is already open, so the caller has to open
    // and close it to get a document that parses.
    writer.StartObject();
    bricks->writeState(writer);
    writer.EndObject();
    rapidjson::Document dump;
    dump.Parse(buffer.GetString());
    // Stops the test here if the text did not parse, since looking up a member by name needs an
    // object.
    ASSERT_TRUE(dump.IsObject()) << buffer.GetString();
    const rapidjson::Value& wave = dump["bricks"];
    ASSERT_EQ(wave.Size(), bricks->getNowBrickVec().size());
    const Brick* first = bricks->getNowBrickVec()[0];
    // Entries stand in the order of getNowBrickVec(), so index 0 in the dump is the first brick of
    // the wave.
    EXPECT_EQ(wave[0]["type"].GetInt(), first->getType());
    EXPECT_DOUBLE_EQ(wave[0]["hp"].GetDouble(), first->getHp());
    EXPECT_DOUBLE_EQ(wave[0]["x"].GetDouble(), first->getPositionX());
    EXPECT_DOUBLE_EQ(wave[0]["y"].GetDouble(), first->getPositionY());
    EXPECT_FALSE(wave[0]["cursed"].GetBool());
    EXPECT_EQ(wave[0]["stuckKnives"].GetInt(), 0);
    EXPECT_EQ(wave[0]["stuckArrows"].GetInt(), 0);
    EXPECT_TRUE(wave[0]["contactOn"].GetBool());
    ASSERT_EQ(dump["preview"].Size(), previews().size());
    EXPECT_TRUE(dump["preview"][0].HasMember("hp"));
    // HasMember() is used because rapidjson's [] asserts on a missing key. A waiting brick is
    // written without the contact flag that a brick in play has.
    EXPECT_FALSE(dump["preview"][0].HasMember("contactOn"));
}
