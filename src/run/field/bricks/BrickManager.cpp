/*
 * Runs the waves: it spawns the bricks of the current stage and a preview of the next, drops the
 * dead and moves the run on when a wave is gone. Wave and preview share one list, brickVec, told
 * apart by each brick's stay flag. initManager() must come before gameReady(), which works from
 * the stage number read there. After that update() looks for deaths, and the frame that ends a
 * wave runs nextStage(), where the preview becomes the wave, the stage count rises and a new
 * preview is spawned.
 */
#include "run/field/bricks/BrickManager.h"

#include <algorithm>

#include "content/tables/LevelDataUtil.h"
#include "content/tables/StageRules.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseQuarticOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Random.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "run/field/bricks/BrickPatternUtil.h"
#include "run/field/bricks/BrickUtilStatics.h"
#include "run/field/bricks/GameBackGroundManager.h"
#include "run/field/bricks/ShapeBrick.h"
#include "run/field/bricks/SolarSystemBrick.h"
#include "common/core/BodyMasks.h"
#include "common/core/GameData.h"
#include "run/field/scene/GameDirector.h"
#include "run/field/weapons/effects/EffectManager.h"
#include "common/tutorial/RunGuide.h"
#include "content/userdata/UserDataDirector.h"

namespace {

constexpr int kBrickZOrder = 6;
// Below kBrickZOrder, so that previews are drawn behind the wave in play.
constexpr int kPreviewZOrder = 1;
constexpr float kPreviewRise = 150;         // the preview hangs this far above the shrunk layout
constexpr float kBossRise = 250;            // a boss stands this far above the screen's centre
constexpr float kFinalBossRise = 430;
constexpr float kMaxSlideTime = 1.0f;
constexpr float kContactOffShare = 0.2f;    // of the slide, before the bricks take hits
constexpr float kZoomShare = 0.65f;         // of the slide, the zoom burst

// Adds its pairs to a JSON object that the caller opens and closes.
void writePlace(eng::StateDump::Writer& writer, const Brick& brick) {
    writer.Key("type");
    writer.Int(brick.getType());
    writer.Key("hp");
    writer.Double(brick.getHp());
    writer.Key("x");
    writer.Double(brick.getPositionX());
    writer.Key("y");
    writer.Double(brick.getPositionY());
}

}  // namespace

void BrickManager::initManager() {
    skinLevel = 0;
    stageTime = 0;
    brickVec.clear();
    nowStage = GameData::getInstance()->stageNum;
}

void BrickManager::gameReady() {
    stageTime = 0;
    isClear = false;
    // Needed before setFirstStage(), whose ordinary bricks are created with this skin.
    skinLevel = LevelDataUtil::getBrickSkinLevel(nowStage);
    isFinalStage = nowStage == StageRules::kFinalStage;
    setFirstStage();
}

void BrickManager::gameOver() {
    for (const eng::RefPtr<Brick>& brick : brickVec) brick->runAction(slideOffLeft(visibleSize.width));
}

std::vector<Brick*> BrickManager::getBrickVec() const {
    // Plain pointers that hold no reference: a brick can be dropped at the next update, so callers
    // should not keep them.
    std::vector<Brick*> bricks;
    for (const eng::RefPtr<Brick>& brick : brickVec) bricks.push_back(brick.get());
    return bricks;
}

std::vector<Brick*> BrickManager::getNowBrickVec() const {
    std::vector<Brick*> bricks;
    for (const eng::RefPtr<Brick>& brick : brickVec)
        if (!brick->getIsStay()) bricks.push_back(brick.get());
    return bricks;
}

// ---- Spawning ----

void BrickManager::addBrick(Brick* brick, bool stay) {
    // The position must be set by now: entering stay records it as the place in play, from which
    // the preview's place and the slide's end are taken.
    brick->changeStayState(stay);
    if (target) target->addChild(brick, kBrickZOrder);
    brickVec.emplace_back(brick);
}

Brick* BrickManager::spawnShapeBrick(int type, int skin, double hp, eng::Vec2 position, float rotation, bool stay) {
    ShapeBrick* brick = ShapeBrick::create(type, skin);
    if (!brick) return nullptr;
    brick->setPosition(position);
    brick->setHp(hp);
    brick->setRotation(rotation);
    if (brick->getLabel()) brick->getLabel()->setRotation(-rotation);   // the number stays upright
    addBrick(brick, stay);
    return brick;
}

void BrickManager::spawnRandomBricks(bool stay) {
    double hp = LevelDataUtil::getBrickHp(1, nowStage);
    // The guided stages below replace this draw. Stage 1 keeps the hit points from the table,
    // while stages 2 and 3 set their own.
    std::vector<BrickSpawnInfo> layout = BrickPatternUtil::getNormalPattern(
        eng::Random::shared().intRange(0, BrickPatternUtil::kNormalPatternCnt - 1));
    // The guided first run opens with three easy stages of its own.
    if (RunGuide::shared()->getNowFirstGame()) {
        if (nowStage == 1) {
            layout = BrickPatternUtil::getTutoStage_1();
        } else if (nowStage == 2) {
            layout = BrickPatternUtil::getTutoStage_2();
            hp = 5.0;
        } else if (nowStage == 3) {
            layout = BrickPatternUtil::getTutoStage_3();
            hp = 1.0;
        }
    }
    for (const BrickSpawnInfo& info : layout) spawnShapeBrick(info.type, skinLevel, hp, info.position, 0, stay);
}

void BrickManager::spawnBossBricks(bool stay) {
    const double hp = LevelDataUtil::getBrickBossHp(1, nowStage);
    const int type = eng::Random::shared().intRange(BrickUtilStatics::kFirstBossType, BrickUtilStatics::kLastBossType);
    Brick* boss = spawnShapeBrick(type, skinLevel, hp, {visibleSize.width / 2, visibleSize.height / 2 + kBossRise}, 0, stay);
    // dataInit() clears this flag during creation, so a boss can only be marked afterwards.
    if (boss) boss->setIsBoss(true);
}

void BrickManager::spawnFinalStage(bool stay) {
    SolarSystemBrick* boss = SolarSystemBrick::create(SolarSystemBrick::kType, 1);
    if (!boss) return;
    boss->setPosition(visibleSize.width / 2, visibleSize.height / 2 + kFinalBossRise);
    boss->setHp(LevelDataUtil::getBrickBossHp(1, StageRules::kFinalStage - 1));
    addBrick(boss, stay);
    boss->setIsBoss(true);
    // The background changes as soon as the boss is spawned, even when it is only the preview.
    if (GameBackGroundManager* bg = GameDirector::getInstance()->getGameBackGroundMng()) bg->changeSolarSystemBg();
}

void BrickManager::setFirstStage() {
    if (nowStage == StageRules::kFinalStage) {
        spawnFinalStage(false);
        return;
    }
    spawnRandomBricks(false);   // the run's first stage is an ordinary wave, even a tenth one
    spawnNextBricks();
}

// The preview of the next stage: numbers and the tutorial test use that stage.
void BrickManager::spawnNextBricks() {
    // Raised only for the calls below and put back at the end, since the stage in play has not
    // changed. With stage 9 in play it is 10 here, and a boss is previewed.
    ++nowStage;
    if (nowStage == StageRules::kFinalStage) {
        // Set while the wave before the final stage is still in play, so clearing that wave makes
        // nextStage() end the run.
        isFinalStage = true;
        spawnFinalStage(true);      // the final boss waits where it will stand
    } else {
        if (StageRules::isBossStage(nowStage)) spawnBossBricks(true);
        else spawnRandomBricks(true);
        renewStayBricks();
    }
    --nowStage;
}

void BrickManager::renewStayBricks() {
    const eng::Vec2 centre{visibleSize.width / 2, visibleSize.height / 2};
    for (const eng::RefPtr<Brick>& brick : brickVec) {
        if (!brick->getIsStay()) continue;
        const eng::Vec2 origin = brick->getOriginPos();
        // Shrinks the layout towards the centre, then lifts it: a brick 100 right of the centre
        // and 200 above it goes to 80 right and 200 * 0.8 + 150 = 310 above. Working from the
        // recorded place keeps a repeated call from shrinking it twice.
        brick->setPosition(centre + (origin - centre) * kPreviewScale + eng::Vec2{0, kPreviewRise});
        brick->setScale(kPreviewScale);
        brick->setLocalZOrder(kPreviewZOrder);
    }
}

// ---- Stage flow ----

void BrickManager::update(float dt) {
    stageTime += dt;
    updateBrickDie();
    // checkNextLevel() is also true for an empty list, so a death in this frame is required;
    // otherwise nextStage() would run again on every frame without a brick in play.
    if (isBrickDie && checkNextLevel()) nextStage();
}

void BrickManager::updateBrickDie() {
    isBrickDie = false;
    for (size_t i = 0; i < brickVec.size();) {
        // This reference keeps the brick alive through the event and past the erase, which drops
        // the manager's own.
        eng::RefPtr<Brick> brick = brickVec[i];
        if (!brick->checkDie()) {
            ++i;
            continue;
        }
        isBrickDie = true;
        brick->die();
        brick->setIsIgnore(true);
        // Listeners get the brick after die(), with its body off and its knives and arrows let go.
        GameDirector::getInstance()->getRunEvents().brickDied.emit(*brick);
        // The index stays: the next brick has moved into this slot.
        brickVec.erase(brickVec.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The wave is gone when only previews are left (or nothing).
bool BrickManager::checkNextLevel() const {
    return std::all_of(brickVec.begin(), brickVec.end(), [](const eng::RefPtr<Brick>& b) { return b->getIsStay(); });
}

void BrickManager::nextStage() {
    if (isFinalStage) {
        isClear = true;     // the game scene ends the run as cleared
        return;
    }
    skinLevel = LevelDataUtil::getBrickSkinLevel(nowStage + 1);
    // checkNextLevel() has just found that only previews are left, so the whole list joins the
    // wave.
    for (const eng::RefPtr<Brick>& brick : brickVec) {
        brick->changeStayState(false);
        brick->setLocalZOrder(kBrickZOrder);
    }
    // A wave cleared in 0.4 s brings the next one in over 0.4 s, with contact off for 0.08 s and a
    // zoom of 0.26 s. One that took 30 s gives 1 s, 0.2 s and 0.65 s.
    const float slide = std::min(stageTime, kMaxSlideTime);
    // The order matters: the record is judged by the stage just cleared, before stageUp() raises
    // the number, and the new preview comes after it, being built for nowStage + 1.
    recordClearedStage();
    stageUp();
    moveFrontBricks(slide);
    spawnNextBricks();
    GameDirector* director = GameDirector::getInstance();
    if (GameBackGroundManager* bg = director->getGameBackGroundMng()) bg->nextStage();
    if (EffectManager* effects = director->getEffectMng()) effects->zoomEffect(slide * kZoomShare);
    if (StageRules::isBossStage(nowStage)) director->getRunEvents().bossStage.emit(nowStage);
    stageTime = 0;
}

// A stage past the player's best counts as a new record (the end screens pay gems by them); a tenth
// one is also a new save point.
void BrickManager::recordClearedStage() {
    const PlayerDataManager* player = UserDataDirector::getInstance()->getPlayerDataManager();
    // With a best of 19, clearing stage 20 announces a save point and a record, while clearing
    // stage 12 stops here.
    if (!player || player->maxStage.getData() >= nowStage) return;
    RunEvents& events = GameDirector::getInstance()->getRunEvents();
    if (StageRules::isBossStage(nowStage)) events.newSavePoint.emit(nowStage);
    events.newRecord.emit(nowStage);
    GameData::getInstance()->newRecordCnt += 1;
}

void BrickManager::stageUp() {
    GameData* data = GameData::getInstance();
    data->stageNum += 1;
    // nowStage follows the count in GameData, and both are raised before listeners hear of the new
    // stage.
    nowStage = data->stageNum;
    GameDirector::getInstance()->getRunEvents().stageAdvanced.emit(nowStage);
}

// The bricks in play take their places; weapons pass through them for the first fifth of the way.
void BrickManager::moveFrontBricks(float duration) {
    for (const eng::RefPtr<Brick>& ref : brickVec) {
        Brick* brick = ref.get();
        if (brick->getIsStay()) continue;
        if (brick->getBody()) kSlidingBrickMasks.applyTo(brick->getBody());
        brick->setIsContactOn(false);
        brick->runAction(eng::Spawn::create(eng::EaseQuarticOut::create(eng::ScaleTo::create(duration, 1)),
                                            eng::EaseQuarticOut::create(eng::MoveTo::create(duration, brick->getOriginPos()))));
        // Runs beside the slide, since contact must return before the slide ends.
        brick->runAction(eng::Sequence::create(eng::DelayTime::create(kContactOffShare * duration), eng::CallFunc::create([brick] {
            if (brick->getBody()) kBrickMasks.applyTo(brick->getBody());
            brick->setIsContactOn(true);
        })));
        // The fades undo the preview's opacities, 25 for the picture and 0 for the number.
        if (brick->getSpr()) brick->getSpr()->runAction(eng::EaseQuarticOut::create(eng::FadeIn::create(duration)));
        if (brick->getLabel()) brick->getLabel()->runAction(eng::EaseQuarticOut::create(eng::FadeIn::create(duration)));
    }
}

// ---- Dump ----

void BrickManager::writeState(eng::StateDump::Writer& writer) const {
    // Needs an open JSON object. Both arrays keep the order of brickVec, and previews carry only
    // their type, hit points and place.
    writer.Key("bricks");
    writer.StartArray();
    for (const eng::RefPtr<Brick>& brick : brickVec) {
        if (brick->getIsStay()) continue;
        writer.StartObject();
        writePlace(writer, *brick);
        writer.Key("cursed");
        writer.Bool(brick->getIsCurseState());
        writer.Key("stuckKnives");
        writer.Uint64(brick->getStickedWeaponCnt());
        writer.Key("stuckArrows");
        writer.Uint64(brick->getStickedArrowCnt());
        writer.Key("contactOn");
        writer.Bool(brick->getIsContactOn());
        writer.EndObject();
    }
    writer.EndArray();
    writer.Key("preview");
    writer.StartArray();
    for (const eng::RefPtr<Brick>& brick : brickVec) {
        if (!brick->getIsStay()) continue;
        writer.StartObject();
        writePlace(writer, *brick);
        writer.EndObject();
    }
    writer.EndArray();
}
