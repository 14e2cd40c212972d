/*
 * Builds a run's physics scene and carries the run from a one-second ready phase through play to
 * its end. createScene makes the walls and adds the game node beside them; init creates the
 * managers, then the two layers that use them, and schedules the start. From then on update passes
 * each frame to the field, the interface and, in a guided run, the guidance, takes the frame off
 * the clock and tests for an end. isPlaying and isStop gate the updates and the drags, and
 * clearing isPlaying is what makes an end final.
 */
#include "run/field/scene/GameScene.h"

#include <new>

#include "engine/input/TouchListener.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "common/core/BodyMasks.h"
#include "common/core/GameData.h"
#include "common/core/NodeTags.h"
#include "common/core/PhysicsNode.h"
#include "run/field/player/PlayerManager.h"
#include "run/field/scene/BaseManager.h"
#include "run/field/scene/GameDirector.h"
#include "run/field/scene/GameLayer.h"
#include "run/field/scene/UiLayer.h"
#include "run/field/weapons/Weapon.h"
#include "run/field/weapons/WeaponManager.h"
#include "common/platform/SoundManager.h"
#include "common/platform/StaticUtils.h"
#include "common/platform/host/AnalyticsCommunicator.h"
#include "common/tutorial/RunGuide.h"

namespace {

// Set on entering and cleared on leaving or on destruction, so the pointer does not outlive its
// scene.
GameScene* runningScene = nullptr;

constexpr const char* kStartKey = "QWEWQDASZC";

// Pictures the effects use in the middle of a run, loaded before it starts.
struct PreloadSet {
    const char* prefix;
    int count;
};
// Frames are numbered from 0: the prefix effect/zoom/ with count 3 loads
// texture/gamescene/effect/zoom/0.png to 2.png. A count must match the pictures that exist.
constexpr PreloadSet kPreloads[] = {
    {"effect/rosary/rosary_skill_", 5},
    {"effect/nuclear/nuclear_effect_", 5},
    {"effect/weapon/fireshuri/", 6},
    // The zoom burst plays at every stage advance and its frames are the run's largest pictures:
    // decoded with the run, not in the frame of its first advance.
    {"effect/zoom/", 3},
};

// The switch has no default, so a compiler can warn when a new phase is left out; the last return
// only serves a value outside the enum.
const char* phaseName(GameScene::Phase phase) {
    switch (phase) {
        case GameScene::Phase::Ready: return "ready";
        case GameScene::Phase::Playing: return "playing";
        case GameScene::Phase::Over: return "over";
        case GameScene::Phase::Cleared: return "cleared";
        case GameScene::Phase::Abandoned: return "abandoned";
    }
    return "ready";
}

}  // namespace

eng::Scene* GameScene::createScene() {
    eng::PhysicsScene* scene = eng::PhysicsScene::create();
    if (!scene) return nullptr;
    scene->world()->setGravity({0, -98});

    // The edges are 200 thick inwards, so their inner faces lie on the left, right and bottom
    // borders of the visible area and 250 below its top (room for the top bar).
    eng::Size visible = eng::Director::shared().visibleSize();
    eng::PhysicsMaterial material{1.0f, 1.0f, 0.0f};
    // With a visible area of 1000 by 2000 the box is 1400 by 2150 around (500, 875), so its outer
    // faces lie at x -200 and 1200 and at y -200 and 1950. Taking 200 off each side leaves a field
    // from 0 to 1000 across and 0 to 1750 up. Size, centre and thickness have to change together.
    eng::PhysicsBody* edge =
        eng::PhysicsBody::createEdgeBox({visible.width + 400, visible.height + 150}, material, 200);
    PhysicsNode* wall = PhysicsNode::create();
    if (!edge || !wall) return nullptr;
    edge->setGravityEnable(false);
    kWallMasks.applyTo(edge);
    wall->setPosition({visible.width / 2, visible.height / 2 - 125});
    wall->setPhysicsBody(edge);
    wall->setBody(edge);
    wall->setTag(kTagWall);
    scene->addChild(wall);

    GameScene* game = GameScene::create();
    if (!game) return nullptr;
    scene->addChild(game, 0, "running_scene");
    return scene;
}

// A scene whose init fails is deleted here, so the destructor must cope with a run that never got
// its layers or its guidance.
GameScene* GameScene::create() {
    auto* scene = new (std::nothrow) GameScene();
    if (scene && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

GameScene* GameScene::running() { return runningScene; }

GameScene::GameScene() : visibleSize(eng::Director::shared().visibleSize()) {}

GameScene::~GameScene() {
    // The comparison keeps a newer scene registered when an older one is destroyed after the newer
    // has entered.
    if (runningScene == this) runningScene = nullptr;
    leaveGuide();
}

bool GameScene::init() {
    AnalyticsCommunicator::callAnalytics("PLAYING");
    SoundManager::effectSound(SoundManager::kSentinel);
    SoundManager::stopBgm();
    SoundManager::playBgm("sound/battle_bgm.mp3", true);
    for (const PreloadSet& set : kPreloads)
        for (int i = 0; i < set.count; ++i)
            eng::TextureCache::shared().addImage("texture/gamescene/" + std::string(set.prefix) +
                                                 std::to_string(i) + ".png");
    // The managers must exist before the layers: UiLayer's init fetches the interface manager from
    // the director and fails without it. Both layers must exist before gameReady, which calls them
    // unchecked.
    initData();
    generateGameLayer();
    generateUiLayer();
    if (!gameLayer || !uiLayer) return false;
    // Placed after the last failure return, so a scene that could not be built is never connected
    // to the guidance.
    firstGameTuto();
    gameReady();
    // The frame update is scheduled only in gameStart, so the clock stays at its full 30 s during
    // this second.
    scheduleOnce([this](float) { gameStart(); }, kStartDelay, kStartKey);
    registerDumpSection();
    return true;
}

void GameScene::initData() {
    leftTime = kRunSeconds;
    isPlaying = false;
    isStop = false;
    isTuto = false;
    phase = Phase::Ready;
    GameData::getInstance()->init();
    GameDirector::getInstance()->createManagers();
    GameDirector::getInstance()->initManagers();
}

void GameScene::generateGameLayer() {
    gameLayer = GameLayer::create();
    if (gameLayer) addChild(gameLayer);
}

void GameScene::generateUiLayer() {
    uiLayer = UiLayer::create();
    if (uiLayer) addChild(uiLayer);
}

// A guided first run starts with the bar fixed and no arrows; the guidance unblocks them. Its orders
// are connected before it starts, since the start gives the first of them.
void GameScene::firstGameTuto() {
    RunGuide* guide = RunGuide::shared();
    RunGuide::Orders& orders = guide->orders();
    // The callbacks below capture this, so the connections must be dropped before the scene goes;
    // leaveGuide does so from the destructor at the latest.
    guideOrders.clear();
    guideOrders.push_back(orders.arrowBlock.connect([this](bool block) { setArrowBlock(block); }));
    guideOrders.push_back(orders.controlBlock.connect([this](bool block) { setControlBlock(block); }));
    guideOrders.push_back(orders.tuto.connect([this](bool tuto) { setIsTuto(tuto); }));
    guideOrders.push_back(orders.stop.connect([this](bool stop) { setIsStop(stop); }));
    guideOrders.push_back(orders.addWeapon.connect([this](int type) { addTutoWeapon(type); }));
    guide->firstGameTuto(*this, GameDirector::getInstance()->getRunEvents().stageAdvanced);
}

void GameScene::updateTuto(float dt) {
    RunGuide::Sight sight;
    sight.lastWeaponSticked = isLastWeaponSticked();
    sight.knifeFalling = isWeaponFalling(RunGuide::kTutoKnifeType);
    RunGuide::shared()->updateTuto(*this, sight, dt);
}

// Runs on abandon and again from the destructor, even for a scene whose init failed, so both steps
// have to bear being repeated.
void GameScene::leaveGuide() {
    guideOrders.clear();
    RunGuide::shared()->leaveRun(this);
}

void GameScene::setArrowBlock(bool block) {
    if (PlayerManager* player = GameDirector::getInstance()->getPlayerMng()) player->setArrowBlock(block);
}

void GameScene::setControlBlock(bool block) {
    if (PlayerManager* player = GameDirector::getInstance()->getPlayerMng()) player->setControlBlock(block);
}

void GameScene::addTutoWeapon(int type) {
    if (WeaponManager* weapons = GameDirector::getInstance()->getWeaponMng()) weapons->addTutoWeapon(type);
}

// Looks at the last record alone; if that copy has not been thrown yet its weapon is null and the
// answer is false. getIsOut is tested too because Weapon::out also sets the stuck flag.
bool GameScene::isLastWeaponSticked() const {
    const WeaponManager* weapons = GameDirector::getInstance()->getWeaponMng();
    if (!weapons) return false;
    const std::vector<UserWeapon> list = weapons->getUserWeaponVec();
    if (list.empty()) return false;
    const Weapon* last = list.back().weapon;
    // Still true while it falls from the brick it killed (a knife's hit may kill at once).
    return last && last->getIsSticked() && !last->getIsOut();
}

bool GameScene::isWeaponFalling(int type) const {
    const WeaponManager* weapons = GameDirector::getInstance()->getWeaponMng();
    if (!weapons) return false;
    for (const UserWeapon& record : weapons->getUserWeaponVec())
        if (record.weapon && record.type == type && record.weapon->getIsFalling() && !record.weapon->getIsOut())
            return true;
    return false;
}

void GameScene::gameReady() {
    initContact();
    gameLayer->gameReady();
    uiLayer->gameReady();
    generateTouch();
}

void GameScene::generateTouch() {
    eng::TouchListener* listener = eng::TouchListener::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](eng::Touch& touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](eng::Touch& touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](eng::Touch& touch) { onTouchEnded(touch); };
    eng::Director::shared().touchDispatcher().addListener(listener, this);
}

void GameScene::gameStart() {
    isPlaying = true;
    phase = Phase::Playing;
    gameLayer->gameStart();
    uiLayer->gameStart();
    scheduleUpdate();
}

void GameScene::update(float dt) {
    // A freeze skips the clock as well as the layers, so a lesson costs no playing time.
    if (isStop || !isPlaying) return;
    gameLayer->update(dt);
    uiLayer->update(dt, leftTime);
    if (isTuto) updateTuto(dt);
    // Clamped at zero: with 0.01 s left and a frame of 0.016 s the clock becomes 0, not -0.006,
    // and checkGameOver then sees it run out.
    leftTime = leftTime - dt > 0 ? leftTime - dt : 0;

    // A run ends once. When the clock runs out in the frame the final stage is cleared, the clear wins.
    if (checkGameClear()) {
        gameClear();
    } else if (checkGameOver()) {
        // The interface was last given the time before this frame was taken off, so it is told
        // once more and can show the final value, 0 when the time ran out.
        uiLayer->update(dt, leftTime);
        gameOver();
    }
}

bool GameScene::checkGameOver() const { return gameLayer->checkGameOver() || leftTime <= 0; }

bool GameScene::checkGameClear() const { return gameLayer->checkGameClear(); }

void GameScene::gameOver() {
    isPlaying = false;
    phase = Phase::Over;
    // Done before the field's own gameOver, so that schedules started by that phase are not
    // stopped along with the rest.
    StaticUtils::stopSchesuleAllChild(gameLayer);
    gameLayer->gameOver();
    uiLayer->gameOver(false);
    unscheduleUpdate();
    setPhysicsStepping(false);
}

// Unlike game over, the schedules under the field keep running.
void GameScene::gameClear() {
    isPlaying = false;
    phase = Phase::Cleared;
    gameLayer->gameOver();
    uiLayer->gameOver(true);
    unscheduleUpdate();
    setPhysicsStepping(false);
}

void GameScene::abandon() {
    // With isPlaying false, a later unfreeze order cannot restart the physics, and touches no
    // longer reach the layers.
    isPlaying = false;
    phase = Phase::Abandoned;
    unscheduleUpdate();
    StaticUtils::stopSchesuleAllChild(this);
    setPhysicsStepping(false);
    leaveGuide();   // an unfinished guided run ends here, not with the scene
}

void GameScene::setIsStop(bool stop) {
    isStop = stop;
    // A lesson that fades after the run ended must not set the field moving again.
    setPhysicsStepping(!stop && isPlaying);
}

// Does nothing while the node is outside a physics scene, as during init, when createScene has not
// added it yet.
void GameScene::setPhysicsStepping(bool on) {
    if (auto* scene = dynamic_cast<eng::PhysicsScene*>(getScene())) scene->world()->setAutoStep(on);
}

bool GameScene::onTouchBegan(eng::Touch& touch) {
    // A touch that begins in the ready second is claimed but sets neither flag, so dragging it on
    // into play moves nothing until another touch begins.
    if (!isPlaying) return true;
    isGameTouch = false;
    isUiTouch = false;
    isGameTouch = gameLayer->onTouchBegan(touch);
    isUiTouch = uiLayer->onTouchBegan(touch);
    // The interface always answers true, so in effect the field decides whether the touch is
    // claimed.
    return isGameTouch && isUiTouch;
}

void GameScene::onTouchMoved(eng::Touch& touch) {
    if (!isPlaying || isStop) return;   // a frozen run stands still, the bar too
    if (isGameTouch) gameLayer->onTouchMoved(touch);
    if (isUiTouch) uiLayer->onTouchMoved(touch);
}

// Passed to both layers whatever the flags say, and during a freeze too, so the end of a drag is
// not missed while a lesson shows.
void GameScene::onTouchEnded(eng::Touch& touch) {
    if (!isPlaying) return;
    gameLayer->onTouchEnded(touch);
    uiLayer->onTouchEnded(touch);
}

void GameScene::onEnter() {
    PhysicsContactListener::onEnter();
    runningScene = this;
}

void GameScene::onExit() {
    if (runningScene == this) runningScene = nullptr;
    PhysicsContactListener::onExit();
}

// The dump's "run" object: the scene writes the clock and the stage, each manager its own part.
void GameScene::registerDumpSection() {
    // The lambda captures nothing and looks the scene up at each dump, so it stays valid after
    // this scene is gone. It returns false when no run is on screen.
    eng::StateDump::registerSection("run", [](eng::StateDump::Writer& w) {
        const GameScene* scene = GameScene::running();
        if (!scene) return false;
        const GameData* data = GameData::getInstance();
        w.StartObject();
        w.Key("phase");
        w.String(phaseName(scene->phase));
        w.Key("leftTime");
        w.Double(scene->leftTime);
        w.Key("isStop");
        w.Bool(scene->isStop);
        w.Key("stage");
        w.Int(data->stageNum);
        w.Key("startStage");
        w.Int(data->startStageNum);
        w.Key("newRecordCnt");
        w.Int(data->newRecordCnt);
        const GameDirector* director = GameDirector::getInstance();
        // Empty slots are skipped. The managers write into the object still open here, so their
        // keys must differ from those above.
        for (int i = 0; i < GameDirector::kSlotCnt; ++i)
            if (const BaseManager* mng = director->slot(i)) mng->writeState(w);
        w.EndObject();
        return true;
    });
}
